#include "excel/format/replace_file.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

namespace excel::files {

namespace {

// Temporary files are hidden and named after the file they replace: ".píseň.xls.a1B2c3.tmp".
const QString temporarySuffix = QStringLiteral(".tmp");
constexpr qsizetype randomLength = 6;

QString temporaryPrefix(const QFileInfo& target) {
    return QLatin1Char('.') + target.fileName() + QLatin1Char('.');
}

// The temporary files of earlier saves of `path` that are still lying beside it.
QStringList staleTemporaryFiles(const QString& path) {
    const QFileInfo target(path);
    const QString prefix = temporaryPrefix(target);
    const qsizetype length = prefix.size() + randomLength + temporarySuffix.size();
    QStringList stale;
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.size() == length && name.startsWith(prefix) && name.endsWith(temporarySuffix))
            stale.append(folder.filePath(name));
    }
    return stale;
}

} // namespace

bool replaceFile(const QString& path, QByteArrayView bytes) {
    const QFileInfo target(endOfLinks(path));
    for (const QString& stale : staleTemporaryFiles(target.absoluteFilePath()))
        QFile::remove(stale);
    QTemporaryFile file(
        target.absoluteDir().filePath(temporaryPrefix(target) + QStringLiteral("XXXXXX") + temporarySuffix));
    if (!file.open())
        return false;
    const QFileDevice::Permissions permissions =
        target.exists() ? target.permissions()
                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                              QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() ||
        ::fsync(file.handle()) != 0 || !file.setPermissions(permissions))
        return false;
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

bool isWriteProtected(const QString& path) {
    const QFileInfo target(endOfLinks(path));
    if (!target.exists())
        return false;
    constexpr QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return ::access(QFile::encodeName(target.absoluteFilePath()).constData(), W_OK) != 0 ||
           !(target.permissions() & anyWrite);
}

} // namespace excel::files
