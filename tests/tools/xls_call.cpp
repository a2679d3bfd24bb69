// Opens or saves a workbook in a process of its own, for tests that limit that process or run it as
// another user, or that need another copy of the program beside them:
//   xls_call [--memory MB] open PATH        reads the workbook at PATH
//   xls_call [--memory MB] save PATH TEXT   reads it, writes TEXT into A1 of its first sheet and saves it
//   xls_call hold PATH      marks the workbook at PATH in use as the program does while it has it open,
//                           writes the line "held" and keeps the mark until its standard input ends
//   xls_call holder PATH    writes who marks that workbook in use: the user, the time and "ours" or "other"
//                           on lines of their own; nothing when no one does
// --memory lets the address space grow by MB megabytes past what the process takes right before the call.
// Exit status: 0 done, 1 failure 1004 (its description on standard output), 2 another failure, 3 anything
// else thrown, 4 wrong arguments.
#include "excel/format/xls_file.h"
#include "excel/lock_file.h"

#include <QFile>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <sys/resource.h>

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

// Runs the call the arguments name; the exit status as the usage above says.
int call(QStringList arguments) {
    std::optional<rlim_t> growth;
    if (arguments.size() >= 2 && arguments[0] == QLatin1String("--memory")) {
        growth = arguments[1].toULongLong() * megabytes;
        arguments.remove(0, 2);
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
    if (arguments.size() == 2 && arguments[0] == QLatin1String("hold")) {
        const excel::LockFile lock(arguments[1]);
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
