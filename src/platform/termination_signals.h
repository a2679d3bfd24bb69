#pragma once

#include <functional>

class QObject;

// Calls `onSignal` on the event loop, in place of the process's sudden end, when the process gets
// SIGTERM (a shutdown or logout), SIGHUP (its terminal or session gone) or SIGINT (Ctrl+C), as long as
// `owner` lives; afterwards the signals end the process again.
void callOnTerminationSignals(QObject& owner, std::function<void()> onSignal);
