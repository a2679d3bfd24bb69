#include "excel/lock_file.h"

#include "platform/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace excel {

namespace {

// How a lock writes when the workbook was marked.
const QString timeFormat = QStringLiteral("dd.MM.yyyy hh:mm");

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

// True when a lock file holding `content` that no running program holds may be taken over: a line of ours, or
// one that is not of the lock's form (a new lock left by a copy killed before its line went in).
bool isTakeable(const QByteArray& content, const Owner& owner) {
    const QStringList entry = fields(content);
    return !isLockEntry(entry) || isOurs(entry, owner);
}

// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(other.release()) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }
    // Hands the descriptor to the caller, who closes it.
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

// The whole content of an open file; empty when it cannot be read.
QByteArray contents(int file) {
    QByteArray content;
    char buffer[512];
    for (;;) {
        const ssize_t got = ::pread(file, buffer, sizeof buffer, content.size());
        if (got <= 0)
            return got == 0 ? content : QByteArray();
        content.append(buffer, got);
    }
}

// The lock file `name` in `folder` opened with `flags` when it is a plain file (a pipe in its place is never
// opened, so nothing waits on it); `status` gets what the folder tells of it, all zero when it has no such
// name. None when it is not opened.
Descriptor openLock(int folder, const QByteArray& name, int flags, struct stat& status) {
    if (::fstatat(folder, name.constData(), &status, (flags & O_NOFOLLOW) ? AT_SYMLINK_NOFOLLOW : 0) != 0)
        status = {};
    if (!S_ISREG(status.st_mode))
        return Descriptor(-1);
    return Descriptor(::openat(folder, name.constData(), flags | O_NONBLOCK | O_CLOEXEC));
}

// True when a running copy of the program (or any other process) holds an advisory lock on the open file,
// or when the file system cannot tell.
bool isHeld(int file) {
    struct flock query {};
    query.l_type = F_RDLCK;
    query.l_whence = SEEK_SET;
    return ::fcntl(file, F_OFD_GETLK, &query) != 0 || query.l_type != F_UNLCK;
}

// Takes the advisory lock that shows other copies the file held, for as long as `file` stays open; false when
// another holds it or the file system keeps no locks (errno tells which).
bool takeLock(int file) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return ::fcntl(file, F_OFD_SETLK, &whole) == 0;
}

// Makes `line` the whole content of the open file; false when it cannot. The line goes in before the rest is
// cut off, so a reader never finds the file empty.
bool rewrite(int file, const QByteArray& line) {
    return ::pwrite(file, line.constData(), size_t(line.size()), 0) == line.size() &&
           ::ftruncate(file, line.size()) == 0;
}

// True when `name` in `folder` still names the open file itself, not a link to it or a file put in its place.
bool stillNamed(int folder, const QByteArray& name, int file) {
    struct stat named {};
    struct stat opened {};
    return ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(file, &opened) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// Removes the name `name` from `folder` while it still names the open file.
void removeNamed(int folder, const QByteArray& name, int file) {
    if (stillNamed(folder, name, file))
        ::unlinkat(folder, name.constData(), 0);
}

// Creates the lock file `name` in `folder` holding `line`, unless a file of that name exists; none when it is
// not created. Its advisory lock is taken before the line goes in, so whoever reads the line finds it held
// (where the file system keeps no locks, the line still marks the workbook for other programs). None, and the
// file left as it is, when another copy took the new empty file over before it was locked.
Descriptor create(int folder, const QByteArray& name, const QByteArray& line) {
    Descriptor file(::openat(folder, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file)
        return file;
    if (!takeLock(file.get()) && (errno == EAGAIN || errno == EACCES))
        return Descriptor(-1);
    if (rewrite(file.get(), line))
        return file;
    removeNamed(folder, name, file.get());
    return Descriptor(-1);
}

// Takes over the lock file `name` in `folder` when no running program holds it and it holds a line of ours or
// none of the lock's form (one left by a copy that was killed), writing `line` into that very file: it is
// never removed, so no lock that another copy makes meanwhile is lost. None when it is not taken over.
Descriptor takeOver(int folder, const QByteArray& name, const QByteArray& line, const Owner& owner) {
    struct stat status {};
    Descriptor file = openLock(folder, name, O_RDWR | O_NOFOLLOW, status);
    const auto takeable = [&] {
        return isTakeable(contents(file.get()), owner);
    };
    // A new empty lock that its creator has not locked yet is taken over too: the creator then finds it held
    // and leaves it alone.
    if (!file || !takeable() || !takeLock(file.get()) || !takeable() ||
        !stillNamed(folder, name, file.get()) || !rewrite(file.get(), line))
        return Descriptor(-1);
    return file;
}

// Marks the workbook with `line` in the lock file `name` in `folder`: a new lock file, else one of ours taken
// over; none when another program or a running copy holds it.
Descriptor mark(int folder, const QByteArray& name, const QByteArray& line, const Owner& owner) {
    if (Descriptor created = create(folder, name, line))
        return created;
    return takeOver(folder, name, line, owner);
}

// The holder of a lock file whose line says nothing (it may not be read, or it is not of the lock's form):
// the file's owner by account name (his number when he has none) since the file's last change.
LockHolder holderOfFile(const struct stat& status) {
    const passwd* account = getpwuid(status.st_uid);
    return {account ? QString::fromLocal8Bit(account->pw_name) : QString::number(status.st_uid),
            QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec).toString(timeFormat), false};
}

} // namespace

LockFile::LockFile(const QString& workbookPath) : path_(pathFor(workbookPath)) {
    const QFileInfo info(path_);
    name_ = QFile::encodeName(info.fileName());
    Descriptor folder(
        ::open(QFile::encodeName(info.absolutePath()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return;
    const Owner owner = self();
    const QString time = QDateTime::currentDateTime().toString(timeFormat);
    const QStringList entry{QString(), escaped(owner.user), escaped(owner.host), time, escaped(owner.url)};
    const QByteArray line = (entry.join(QLatin1Char(',')) + QLatin1Char(';')).toUtf8();
    Descriptor file = mark(folder.get(), name_, line, owner);
    if (!file)
        return;
    folder_ = folder.release();
    file_ = file.release();
    line_ = line;
}

LockFile::~LockFile() {
    if (file_ < 0)
        return;
    if (contents(file_) == line_)
        removeNamed(folder_, name_, file_);
    ::close(file_);
    ::close(folder_);
}

QString LockFile::pathFor(const QString& workbookPath) {
    const QFileInfo info(endOfLinks(workbookPath));
    return info.dir().filePath(QStringLiteral(".~lock.") + info.fileName() + QLatin1Char('#'));
}

std::optional<LockHolder> LockFile::holder(const QString& workbookPath) {
    struct stat status {};
    const Descriptor file = openLock(AT_FDCWD, QFile::encodeName(pathFor(workbookPath)), O_RDONLY, status);
    if (!file) {
        if (S_ISREG(status.st_mode) && errno == EACCES)
            return holderOfFile(status);
        return std::nullopt;
    }
    const QStringList entry = fields(contents(file.get()));
    if (!isLockEntry(entry)) {
        // A lock that a running program holds marks the workbook whatever it says, even before its line goes
        // in.
        if (!isHeld(file.get()))
            return std::nullopt;
        return holderOfFile(status);
    }
    return LockHolder{entry[0].isEmpty() ? entry[1] : entry[0], entry[3],
                      isOurs(entry, self()) && !isHeld(file.get())};
}

} // namespace excel
