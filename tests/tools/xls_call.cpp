// Opens or saves a workbook in a process of its own, for tests that limit that process or run it as
// another user, or that need another copy of the program beside them:
//   xls_call [--memory MB] [--no-unnamed-files] [--no-proc] open PATH        reads the workbook at PATH
//   xls_call [--memory MB] [--no-unnamed-files] [--no-proc] save PATH TEXT   reads it, writes TEXT into A1 of
//                                                                             its first sheet and saves it
//   xls_call [--no-unnamed-files] [--no-proc] save-new PATH TEXT
//                           writes a new workbook with TEXT in A1 of its first sheet to PATH, never over a
//                           file or a link
//   xls_call save-at-once PATH TEXT
//                           reads the workbook at PATH, writes TEXT into A1 of its first sheet and the line
//                           "waiting", then once its standard input ends saves it as the component saves a
//                           workbook to its own file: never over a file that changed since it was read
//   xls_call save-as-at-once PATH TEXT
//                           adds a workbook to a component of its own, fills A1:Z5000 of its first sheet,
//                           writes TEXT into A1 and the line "waiting", then once its standard input ends
//                           saves it to PATH through the component's Save As
//   xls_call hold PATH      marks the workbook at PATH in use as the program does while it has it open,
//                           writes the line "held" and keeps the mark until its standard input ends
//   xls_call hold-lock-file PATH
//                           takes the advisory lock on the lock file of the workbook at PATH as a copy of the
//                           program does, creating it empty when it has none and writing nothing into it,
//                           writes the line "held" and keeps the lock until its standard input ends
//   xls_call holder PATH    writes who marks that workbook in use: the user, the time and "ours" or "other"
//                           on lines of their own; nothing when no one does
//   xls_call remember PATH  writes the line "waiting", then once its standard input ends remembers PATH as a
//                           copy that kept a workbook's changes, as the component does
// --memory lets the address space grow by MB megabytes past what the process takes right before the call.
// --no-unnamed-files makes the system refuse unnamed files (O_TMPFILE) as a filesystem without them does.
// --no-proc runs the call where /proc is not mounted (a mount namespace of its own).
// Exit status: 0 done, 1 failure 1004 (its description on standard output), 2 another failure or a lock file
// that cannot be held, 3 anything else thrown, 4 wrong arguments or a filter or namespace the system refuses,
// 5 a name that a file has.
#include "excel/application.h"
#include "excel/format/xls_file.h"
#include "excel/instance.h"
#include "excel/lock_file.h"
#include "excel/rescue.h"

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

namespace {

constexpr rlim_t megabytes = 1024 * 1024;

// The address space the process takes now, in bytes.
rlim_t addressSpaceInUse() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toULongLong() * 1024;
    }
    return 0;
}

// Lets the address space grow by `growth` bytes from now on, as `ulimit -v` sets it.
void limitMemory(std::optional<rlim_t> growth) {
    if (!growth)
        return;
    const rlim_t limit = addressSpaceInUse() + *growth;
    const rlimit space{limit, limit};
    ::setrlimit(RLIMIT_AS, &space);
}

// The flag bit that asks open for an unnamed file (O_TMPFILE without the O_DIRECTORY it carries).
constexpr std::uint32_t unnamedFlag = O_TMPFILE & ~O_DIRECTORY;

// The offset of the low half of an open call's flags in the data a system call filter reads.
constexpr std::uint32_t flagsOffset =
    offsetof(seccomp_data, args[2]) + (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? sizeof(std::uint32_t) : 0);

// Makes every later open of an unnamed file fail with EOPNOTSUPP; false when the system refuses the filter.
bool refuseUnnamedFiles() {
    sock_filter steps[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, flagsOffset),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, unnamedFlag, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{static_cast<unsigned short>(std::size(steps)), steps};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) == 0;
}

// Runs the rest of the process in a mount namespace of its own without /proc; false when the system refuses.
bool withoutProc() {
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::umount2("/proc", MNT_DETACH) == 0;
}

// Writes `line` to the standard output, then waits until the standard input ends.
void sayAndWaitForInputEnd(const char* line) {
    std::puts(line);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}

// Runs the call the arguments name; the exit status as the usage above says.
int call(QStringList arguments) {
    std::optional<rlim_t> growth;
    if (arguments.size() >= 2 && arguments[0] == QLatin1String("--memory")) {
        growth = arguments[1].toULongLong() * megabytes;
        arguments.remove(0, 2);
    }
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("--no-unnamed-files")) {
        if (!refuseUnnamedFiles())
            return 4;
        arguments.remove(0);
    }
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("--no-proc")) {
        if (!withoutProc())
            return 4;
        arguments.remove(0);
    }
    if (arguments.size() == 2 && arguments[0] == QLatin1String("open")) {
        limitMemory(growth);
        excel::xls::load(arguments[1]);
        return 0;
    }
    if (arguments.size() == 3 && arguments[0] == QLatin1String("save")) {
        const auto book = excel::xls::load(arguments[1]);
        book->sheet(0).setValue(1, 1, arguments[2]);
        limitMemory(growth);
        excel::xls::save(*book, arguments[1]);
        return 0;
    }
    if (arguments.size() == 3 && arguments[0] == QLatin1String("save-new")) {
        excel::Book book(QStringLiteral("nový.xls"));
        book.insertSheet(0, QStringLiteral("List1")).setValue(1, 1, arguments[2]);
        return excel::xls::saveNew(book, arguments[1]) ? 0 : 5;
    }
    if (arguments.size() == 3 && arguments[0] == QLatin1String("save-at-once")) {
        const auto book = excel::xls::load(arguments[1]);
        book->sheet(0).setValue(1, 1, arguments[2]);
        sayAndWaitForInputEnd("waiting");
        excel::xls::save(*book, arguments[1], book->fileStamp());
        return 0;
    }
    if (arguments.size() == 3 && arguments[0] == QLatin1String("save-as-at-once")) {
        const excel::Application app(std::make_shared<excel::Instance>());
        const excel::Workbook book = app.workbooks().add();
        app.range(QStringLiteral("A1:Z5000")).setValue(QStringLiteral("tón"));
        app.range(QStringLiteral("A1")).setValue(arguments[2]);
        sayAndWaitForInputEnd("waiting");
        book.saveAs(arguments[1]);
        return 0;
    }
    if (arguments.size() == 2 && arguments[0] == QLatin1String("hold")) {
        const excel::LockFile lock(arguments[1]);
        sayAndWaitForInputEnd("held");
        return 0;
    }
    if (arguments.size() == 2 && arguments[0] == QLatin1String("hold-lock-file")) {
        const int file = ::open(QFile::encodeName(excel::LockFile::pathFor(arguments[1])).constData(),
                                O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (file < 0 || ::fcntl(file, F_OFD_SETLK, &whole) != 0)
            return 2;
        std::puts("held");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        return 0;
    }
    if (arguments.size() == 2 && arguments[0] == QLatin1String("holder")) {
        if (const std::optional<excel::LockHolder> holder = excel::LockFile::holder(arguments[1]))
            std::printf("%s\n%s\n%s\n", holder->user.toUtf8().constData(), holder->time.toUtf8().constData(),
                        holder->ours ? "ours" : "other");
        return 0;
    }
    if (arguments.size() == 2 && arguments[0] == QLatin1String("remember")) {
        sayAndWaitForInputEnd("waiting");
        excel::rescue::remember(arguments[1]);
        return 0;
    }
    return 4;
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    try {
        return call(arguments);
    } catch (const Failure& failure) {
        std::fputs(failure.description().toUtf8().constData(), stdout);
        return failure.number() == Failure::ApplicationDefined ? 1 : 2;
    } catch (...) {
        return 3;
    }
}
