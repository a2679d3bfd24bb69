#pragma once

#include <QString>

// Texts of the program that its messages name.
namespace program {
// The program's own title: caption of the main window with no song, and the title of untitled boxes.
QString title();
// How to reach the authors: ends or fills the failure messages and the About box.
QString contactText();
// The recipient of the mail command.
QString mailAddress();
} // namespace program
