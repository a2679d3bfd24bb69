/*
 * Runs the xls_call program in a child process, directly or through setpriv as another account,
 * and turns how it ended into an Ending. callXls waits at most two minutes and kills a child that
 * overruns, reading its standard output as the description. Exit codes 0, 1, 2 and 5 map to Done,
 * Failure1004, OtherFailure and NameTaken; an abnormal exit or any other code counts as Crash.
 */
#include "xls_process.h"

namespace {

// Long enough for any call of a test; a process still running then counts as crashed.
constexpr int finishMilliseconds = 120'000;

} // namespace

void startXls(QProcess& process, const QStringList& arguments, const Account* account) {
    const QString program = QStringLiteral(TONARKA_XLS_CALL);
    if (account) {
        process.setProgram(QStringLiteral("setpriv"));
        // setpriv takes the account's names and runs the program after "--"; groups
        // {"users","audio"} become --groups=users,audio.
        process.setArguments(QStringList{QStringLiteral("--reuid=") + account->user,
                                         QStringLiteral("--regid=") + account->group,
                                         QStringLiteral("--groups=") + account->groups.join(QLatin1Char(',')),
                                         QStringLiteral("--"), program} +
                             arguments);
    } else {
        process.setProgram(program);
        process.setArguments(arguments);
    }
    process.start();
}

Called callXls(const QStringList& arguments, const Account* account) {
    QProcess process;
    startXls(process, arguments, account);
    if (!process.waitForFinished(finishMilliseconds)) {
        process.kill();
        // Waits after the kill so the child has ended before QProcess goes out of scope.
        process.waitForFinished();
        return {Ending::Crash, {}};
    }
    const QString description = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit)
        return {Ending::Crash, description};
    switch (process.exitCode()) {
    case 0:
        return {Ending::Done, description};
    case 1:
        return {Ending::Failure1004, description};
    case 2:
        return {Ending::OtherFailure, description};
    case 5:
        return {Ending::NameTaken, description};
    default:
        return {Ending::Crash, description};
    }
}
