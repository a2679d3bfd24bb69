#include "excel/format/replace_file.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>

namespace excel::files {

namespace {

// Temporary files are hidden and named after the file they replace: ".píseň.xls.a1B2c3.tmp".
const QString temporarySuffix = QStringLiteral(".tmp");
constexpr qsizetype randomLength = 6;

// The mode of a file that replaces none: rw-r--r--.
constexpr mode_t newFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;

// The extended attribute that holds a file's access ACL.
constexpr char accessAcl[] = "system.posix_acl_access";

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

// Gives the open file `file` the access ACL of the file `old`; true when `old` has none or it is copied.
bool takeAccessAcl(int file, const QByteArray& old) {
    const ssize_t size = ::getxattr(old.constData(), accessAcl, nullptr, 0);
    if (size < 0)
        return errno == ENODATA || errno == ENOTSUP;
    QByteArray acl(size, Qt::Uninitialized);
    const ssize_t got = ::getxattr(old.constData(), accessAcl, acl.data(), acl.size());
    return got >= 0 && ::fsetxattr(file, accessAcl, acl.constData(), got, 0) == 0;
}

// Gives the open file `file` the owner, group, mode and access ACL of the file `old`, or the mode of a new
// file when there is none. An owner or group that the process may not set stays the process's own (only a
// privileged process sets another owner, another user only a group he belongs to). False when the mode or
// the ACL cannot be set.
bool takeAccess(int file, const QByteArray& old) {
    struct stat status {};
    if (::stat(old.constData(), &status) != 0)
        return ::fchmod(file, newFileMode) == 0;
    if (::fchown(file, status.st_uid, status.st_gid) != 0)
        std::ignore = ::fchown(file, static_cast<uid_t>(-1), status.st_gid);
    return ::fchmod(file, status.st_mode & 07777) == 0 && takeAccessAcl(file, old);
}

// Writes the entries of `folder` to disk, so that a rename in it outlasts a power loss. The rename has taken
// place either way, so a folder that cannot be synced changes nothing for the caller.
void syncFolder(const QByteArray& folder) {
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    std::ignore = ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

bool replaceFile(const QString& path, QByteArrayView bytes) {
    const QFileInfo target(endOfLinks(path));
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    for (const QString& stale : staleTemporaryFiles(target.absoluteFilePath()))
        QFile::remove(stale);
    QTemporaryFile file(
        target.absoluteDir().filePath(temporaryPrefix(target) + QStringLiteral("XXXXXX") + temporarySuffix));
    if (!file.open())
        return false;
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() ||
        !takeAccess(file.handle(), targetName) || ::fsync(file.handle()) != 0)
        return false;
    if (std::rename(QFile::encodeName(file.fileName()).constData(), targetName.constData()) != 0)
        return false;
    file.setAutoRemove(false);
    syncFolder(QFile::encodeName(target.absolutePath()));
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
