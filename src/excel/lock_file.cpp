#include "excel/lock_file.h"

#include "platform/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
QStringList fields(const QString& line) {
    QStringList result{QString()};
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('\\') && i + 1 < line.size())
            result.back() += line[++i];
        else if (c == QLatin1Char(','))
            result.append(QString());
        else if (c == QLatin1Char(';'))
            break;
        else
            result.back() += c;
    }
    return result;
}

// True when the lock file was written by this program for this user on this host.
bool isOurs(const QString& lockPath, const Owner& owner) {
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QStringList entry = fields(QString::fromUtf8(file.readAll()));
    return entry.size() == 5 && entry[1] == owner.user && entry[2] == owner.host && entry[4] == owner.url;
}

} // namespace

LockFile::LockFile(const QString& workbookPath) : workbookPath_(workbookPath) {
    const QString lockPath = pathFor(workbookPath);
    const Owner owner = self();
    if (QFileInfo::exists(lockPath) && !isOurs(lockPath, owner))
        return;
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    const QStringList entry{QString(), escaped(owner.user), escaped(owner.host), time, escaped(owner.url)};
    QFile file(lockPath);
    held_ = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (held_)
        file.write((entry.join(QLatin1Char(',')) + QLatin1Char(';')).toUtf8());
}

LockFile::~LockFile() {
    if (held_)
        deleteFile(pathFor(workbookPath_));
}

QString LockFile::pathFor(const QString& workbookPath) {
    const QFileInfo info(workbookPath);
    return info.dir().filePath(QStringLiteral(".~lock.") + info.fileName() + QLatin1Char('#'));
}

} // namespace excel
