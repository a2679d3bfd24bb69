#pragma once

#include "excel/application.h"

#include <QString>
#include <optional>

// The state every song access shares, living as long as the program.
namespace Module1 {
// The spreadsheet component that serves the run; empty before it starts and after it ends.
extern std::optional<excel::Application> AplikaceExcel;
// The workbook name of the open song ("" when no song is open); it also names the song's window.
extern QString NazevSkladby;
// The component's default file path as it was before the program changed it.
extern QString PuvodniCesta;
// The window name that AktivujReadOnly activates.
extern QString NazevReadOnly;
} // namespace Module1

// The running component; failure 91 when there is none.
excel::Application& aplikaceExcel();

// Brings the open song's window to the front; false when it cannot (no song, the workbook or the
// component closed).
bool AktivujOknoSkladby();

// Activates the window named NazevReadOnly; false, after a message, when it cannot.
bool AktivujReadOnly();
