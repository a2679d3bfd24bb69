#include "platform/termination_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int terminationSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe that carries a signal from its handler to the event loop; -1 before it is made.
int readEnd = -1;
int writeEnd = -1;

// Hands the signal to the event loop; only async-signal-safe calls.
void relay(int signal) {
    const int saved = errno;
    const auto number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = write(writeEnd, &number, 1);
    errno = saved;
}

// Gives the signals to `handler` (a function or SIG_DFL).
void handleSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : terminationSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

void callOnTerminationSignals(QObject& owner, std::function<void()> onSignal) {
    if (readEnd < 0) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        readEnd = ends[0];
        writeEnd = ends[1];
    }
    auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, &owner);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [onSignal = std::move(onSignal)] {
        char received[16];
        while (read(readEnd, received, sizeof received) > 0) {
        }
        onSignal();
    });
    QObject::connect(notifier, &QObject::destroyed, [] { handleSignals(SIG_DFL); });
    handleSignals(relay);
}
