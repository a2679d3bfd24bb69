#include "excel/lock_file.h"

#include "platform/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>
#include <QUrl>
#include <pwd.h>
#include <unistd.h>

namespace excel {

namespace {

// The fields that tell whose lock it is: user, host and home folder URL.
struct Owner {
    QString user;
    QString host;
    QString url;
};

Owner self() {
    const passwd* entry = getpwuid(getuid());
    return {entry ? QString::fromLocal8Bit(entry->pw_name) : qEnvironmentVariable("USER"),
            QSysInfo::machineHostName(), QUrl::fromLocalFile(QDir::homePath()).toString(QUrl::FullyEncoded)};
}

// A field with its separators and escape character escaped by a backslash.
QString escaped(QString field) {
    return field.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char(','), QLatin1String("\\,"))
        .replace(QLatin1Char(';'), QLatin1String("\\;"));
}

// The fields of a lock file's line, unescaped.
QStringList fields(const QByteArray& line) {
    const QString text = QString::fromUtf8(line);
    QStringList result{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size())
            result.back() += text[++i];
        else if (c == QLatin1Char(','))
            result.append(QString());
        else if (c == QLatin1Char(';'))
            break;
        else
            result.back() += c;
    }
    return result;
}

// True when the fields are those of a lock's line.
bool isLockEntry(const QStringList& entry) {
    return entry.size() == 5;
}

// True when the lock's fields were written by this program for this user on this host.
bool isOurs(const QStringList& entry, const Owner& owner) {
    return isLockEntry(entry) && entry[1] == owner.user && entry[2] == owner.host && entry[4] == owner.url;
}

// The whole content of a file; empty when it cannot be read.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the file holding `line` unless a file of that path exists; false when it is not created.
bool create(const QString& path, const QByteArray& line) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    if (file.write(line) == line.size() && file.flush())
        return true;
    file.remove();
    return false;
}

// Deletes the file while it still holds exactly `content`; false when it is left.
bool removeHolding(const QString& path, const QByteArray& content) {
    return contents(path) == content && deleteFile(path);
}

} // namespace

LockFile::LockFile(const QString& workbookPath) : path_(pathFor(workbookPath)) {
    const Owner owner = self();
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    const QStringList entry{QString(), escaped(owner.user), escaped(owner.host), time, escaped(owner.url)};
    const QByteArray line = (entry.join(QLatin1Char(',')) + QLatin1Char(';')).toUtf8();
    if (!create(path_, line)) {
        const QByteArray found = contents(path_);
        if (!isOurs(fields(found), owner) || !removeHolding(path_, found) || !create(path_, line))
            return;
    }
    line_ = line;
}

LockFile::~LockFile() {
    if (!line_.isEmpty())
        removeHolding(path_, line_);
}

QString LockFile::pathFor(const QString& workbookPath) {
    const QFileInfo info(endOfLinks(workbookPath));
    return info.dir().filePath(QStringLiteral(".~lock.") + info.fileName() + QLatin1Char('#'));
}

std::optional<LockHolder> LockFile::holder(const QString& workbookPath) {
    const QStringList entry = fields(contents(pathFor(workbookPath)));
    if (!isLockEntry(entry))
        return std::nullopt;
    return LockHolder{entry[0].isEmpty() ? entry[1] : entry[0], entry[3], isOurs(entry, self())};
}

} // namespace excel
