#include "excel/format/replace_file.h"

#include "platform/files.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace excel::files {

namespace {

// Temporary names are hidden and named after the file they replace: ".píseň.xls.a1B2c3.tmp".
constexpr char randomCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr qsizetype randomLength = 6;
constexpr char temporarySuffix[] = ".tmp";
// The most temporary names tried before a save gives up.
constexpr int nameTries = 100;

// The mode of a file that replaces none: rw-r--r--.
constexpr mode_t newFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
// The mode of the new file while it is written: rw-------.
constexpr mode_t privateMode = S_IRUSR | S_IWUSR;

// The extended attribute that holds a file's access ACL, and the namespace of the attributes that users set.
constexpr char accessAcl[] = "system.posix_acl_access";
constexpr char userNamespace[] = "user.";

// The refusal of `step` with the error that the system call just set.
Refusal refusedAt(Step step) {
    return {step, errno};
}

// The outcome of a write that `refusal` stopped.
Outcome refused(Refusal refusal) {
    return {refusal, {}};
}

// Why the end of the links of `path` cannot be reached: the folder that it names cannot be (a link in its
// place leads nowhere), or else the links of its name lead to no file.
Refusal unreachable(const QString& path) {
    const QFileInfo given(path);
    const QByteArray folder = QFile::encodeName(given.absolutePath());
    struct stat status {};
    if (::stat(folder.constData(), &status) != 0) {
        const int error = errno;
        return {::lstat(folder.constData(), &status) == 0 ? Step::Link : Step::Folder, error};
    }
    std::ignore = ::stat(QFile::encodeName(given.absoluteFilePath()).constData(), &status);
    return refusedAt(Step::Link);
}

// True when the file or folder `path` has the append-only attribute: no name in it may then be replaced.
bool isAppendOnly(const QByteArray& path) {
    struct statx status {};
    return ::statx(AT_FDCWD, path.constData(), 0, STATX_TYPE, &status) == 0 &&
           (status.stx_attributes_mask & status.stx_attributes & STATX_ATTR_APPEND) != 0;
}

// A temporary name after the file `fileName`; its part from `fileName` is cut before a whole character where
// the whole would take more than `nameMax` bytes.
QByteArray temporaryName(const QByteArray& fileName, qsizetype nameMax) {
    QByteArray random(randomLength, Qt::Uninitialized);
    for (char& character : random)
        character = randomCharacters[QRandomGenerator::global()->bounded(int(sizeof randomCharacters) - 1)];
    const QByteArray tail = '.' + random + temporarySuffix;
    return '.' + leftOnCharacter(fileName, nameMax - 1 - tail.size()) + tail;
}

// Writes all of `bytes` to the open file `file`; false, with errno set, when the system takes no more.
bool writeAll(int file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(file, bytes.data(), static_cast<size_t>(bytes.size()));
        if (written < 0 && errno != EINTR)
            return false;
        bytes = bytes.sliced(std::max<ssize_t>(written, 0));
    }
    return true;
}

// The value of the extended attribute `name` of the file `path`; nothing, with errno set, when the file has
// no such attribute or it cannot be read.
std::optional<QByteArray> attributeOf(const QByteArray& path, const char* name) {
    const ssize_t size = ::getxattr(path.constData(), name, nullptr, 0);
    if (size < 0)
        return std::nullopt;
    QByteArray value(size, Qt::Uninitialized);
    const ssize_t got = ::getxattr(path.constData(), name, value.data(), static_cast<size_t>(value.size()));
    if (got < 0)
        return std::nullopt;
    value.truncate(got);
    return value;
}

// Gives the open file `file` the extended attributes in the user namespace of the file `old` (the desktop's
// tags, the address it came from), each that can be read there and set here; the others are left behind,
// as the song's contents matter more than its marks.
void takeUserAttributes(int file, const QByteArray& old) {
    const ssize_t size = ::listxattr(old.constData(), nullptr, 0);
    if (size <= 0)
        return;
    QByteArray names(size, Qt::Uninitialized);
    const ssize_t got = ::listxattr(old.constData(), names.data(), static_cast<size_t>(names.size()));
    for (const QByteArray& name : names.left(std::max<ssize_t>(got, 0)).split('\0')) {
        if (!name.startsWith(userNamespace))
            continue;
        if (const std::optional<QByteArray> value = attributeOf(old, name.constData()))
            std::ignore = ::fsetxattr(file, name.constData(), value->constData(),
                                      static_cast<size_t>(value->size()), 0);
    }
}

// Gives the open file `file` the access ACL of the file `old`; true when `old` has none or it is copied.
bool takeAccessAcl(int file, const QByteArray& old) {
    const std::optional<QByteArray> acl = attributeOf(old, accessAcl);
    if (!acl)
        return errno == ENODATA || errno == ENOTSUP;
    return ::fsetxattr(file, accessAcl, acl->constData(), static_cast<size_t>(acl->size()), 0) == 0;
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

// How long a replacement waits while another copy of the program replaces a file in the same folder, and how
// often it looks.
constexpr int turnWaitMs = 10000;
constexpr int turnPollMs = 2;

// A folder held by one replacement at a time among copies of the program (an advisory lock on the folder,
// released when this ends), so that a replacement compares the file with what its saver knew and puts the new
// file in its place as one step. A folder that cannot be locked (one that may not be read, a filesystem
// without such locks) is not held: the replacement goes on as it would alone.
class FolderTurn {
public:
    explicit FolderTurn(const QByteArray& folder)
        : descriptor_(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        const QDeadlineTimer deadline(turnWaitMs);
        while (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                ::close(std::exchange(descriptor_, -1));
            } else if (deadline.hasExpired()) {
                waitedOut_ = true;
                return;
            } else {
                QThread::msleep(turnPollMs);
            }
        }
    }
    ~FolderTurn() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    FolderTurn(const FolderTurn&) = delete;
    FolderTurn& operator=(const FolderTurn&) = delete;

    // True unless another copy held the folder for the whole wait.
    bool isOurs() const { return !waitedOut_; }

private:
    int descriptor_;
    bool waitedOut_ = false;
};

// True when an open of an unnamed file failed because the filesystem (or the system) makes none.
bool makesNoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// The new file of a replacement in the folder of the file it replaces: without a name where the filesystem
// allows, so that nothing is left of it when the process ends early; else under a temporary name that no
// file had. It removes the name it gave unless it was put in the file's place. Each step is false, with
// errno set, when the system refuses it.
class NewFile {
public:
    NewFile(QByteArray folder, QByteArray fileName)
        : folder_(std::move(folder)), fileName_(std::move(fileName)) {}
    ~NewFile() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!name_.isEmpty())
            std::ignore = ::unlink(name_.constData());
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int descriptor() const { return descriptor_; }

    // Makes the file, open for writing, for its owner only.
    bool create() {
        descriptor_ = ::open(folder_.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, privateMode);
        if (descriptor_ >= 0) {
            // An unnamed file is named through /proc; where that is not mounted it would never get a name.
            struct stat shown {};
            if (::lstat(procPath().constData(), &shown) == 0)
                return true;
            ::close(std::exchange(descriptor_, -1));
        } else if (!makesNoUnnamedFiles(errno)) {
            return false;
        }
        name_ = underFreeName([this](const char* name) {
            descriptor_ = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, privateMode);
            return descriptor_ >= 0;
        });
        return !name_.isEmpty();
    }

    // Gives the file a temporary name in the folder, if it has none yet.
    bool name() {
        if (!name_.isEmpty())
            return true;
        name_ = underFreeName([this](const char* name) { return linkTo(name); });
        return !name_.isEmpty();
    }

    // Puts the named file in the place of the file `target`.
    bool replace(const QByteArray& target) {
        if (std::rename(name_.constData(), target.constData()) != 0)
            return false;
        name_.clear();
        return true;
    }

    // Gives the file the name `target`, which no file or link may have (errno EEXIST when one has).
    bool placeNew(const QByteArray& target) {
        if (name_.isEmpty())
            return linkTo(target.constData());
        if (::renameat2(AT_FDCWD, name_.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) {
            name_.clear();
            return true;
        }
        // A filesystem that renames only over a name still links without replacing; the temporary name goes.
        return errno == EINVAL && ::link(name_.constData(), target.constData()) == 0;
    }

    // What the file is now.
    std::optional<FileStamp> stamp() const { return stampOf(descriptor_); }

private:
    // The name under which the system shows the unnamed file.
    QByteArray procPath() const { return "/proc/self/fd/" + QByteArray::number(descriptor_); }

    // Links the unnamed file under `name`.
    bool linkTo(const char* name) const {
        return ::linkat(AT_FDCWD, procPath().constData(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
    }

    // The path of a temporary name in the folder that `take` took: a call on the path that is false, with
    // errno EEXIST, for a name that a file has. Empty when `take` fails otherwise or every name tried is had.
    template <typename Take> QByteArray underFreeName(Take take) const {
        const qsizetype nameMax = longestName(QFile::decodeName(folder_));
        for (int tries = 0; tries < nameTries; ++tries) {
            const QByteArray path = folder_ + '/' + temporaryName(fileName_, nameMax);
            if (take(path.constData()))
                return path;
            if (errno != EEXIST)
                break;
        }
        return {};
    }

    QByteArray folder_;
    QByteArray fileName_;
    int descriptor_ = -1;
    // The name the file has in the folder while it is not in the old file's place.
    QByteArray name_;
};

// Makes the new file and writes into it `bytes`, with the access and user attributes of the file `old` (the
// mode of a new file where there is none), flushed to disk; why not when the system refuses.
std::optional<Refusal> fill(NewFile& file, QByteArrayView bytes, const QByteArray& old) {
    if (!file.create())
        return refusedAt(Step::Create);
    if (!writeAll(file.descriptor(), bytes))
        return refusedAt(Step::Write);
    // User attributes go first: a user sets them only while the mode lets him write the file.
    takeUserAttributes(file.descriptor(), old);
    if (!takeAccess(file.descriptor(), old) || ::fsync(file.descriptor()) != 0)
        return refusedAt(Step::Write);
    return std::nullopt;
}

} // namespace

Outcome replaceFile(const QString& path, QByteArrayView bytes, const std::optional<FileStamp>& known) {
    const std::optional<QString> end = reachableEnd(path);
    if (!end)
        return refused(unreachable(path));
    const QFileInfo target(*end);
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    // An append-only folder or file refuses the rename; asked first, as an append-only folder would keep the
    // new file's name for good.
    if (isAppendOnly(folder) || isAppendOnly(targetName))
        return refused(Refusal{Step::Replace, EPERM});
    NewFile file(folder, QFile::encodeName(target.fileName()));
    if (std::optional<Refusal> refusal = fill(file, bytes, targetName))
        return refused(*refusal);
    if (!file.name())
        return refused(refusedAt(Step::Create));
    {
        // Of two copies of the program saving at once, the second finds what the first put in place.
        const FolderTurn turn(folder);
        if (!turn.isOurs())
            return refused(Refusal{Step::Replace, EBUSY});
        // Asked as late as can be: what another program wrote until now is not written over.
        if (known && stampOf(targetName).value_or(*known) != *known)
            return refused(Refusal{Step::Changed, 0});
        if (!file.replace(targetName))
            return refused(refusedAt(Step::Replace));
    }
    syncFolder(folder);
    return {std::nullopt, file.stamp().value_or(FileStamp{})};
}

Outcome createFile(const QString& path, QByteArrayView bytes) {
    const QFileInfo target(path);
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    NewFile file(folder, QFile::encodeName(target.fileName()));
    if (std::optional<Refusal> refusal = fill(file, bytes, {}))
        return refused(*refusal);
    if (!file.placeNew(targetName))
        return refused(refusedAt(Step::Replace));
    syncFolder(folder);
    return {std::nullopt, file.stamp().value_or(FileStamp{})};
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
