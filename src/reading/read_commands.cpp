/*
 * Wires the push and pull read commands. Each one shows the current grip and its basses in one
 * direction through the form's displays, then returns the cursor to column B.
 */
#include "reading/read_commands.h"

#include "song/form1.h"
#include "song/grip_cursor.h"

ReadCommands::ReadCommands(Form1& form) : f(form) {
    f.cmdReadTlak.onClick = [this] {
        cmdReadTlak_Click();
    };
    f.cmdReadTah.onClick = [this] {
        cmdReadTah_Click();
    };
}

void ReadCommands::cmdReadTlak_Click() {
    f.gripDisplay.ZobrazHmat(true);
    f.bassDisplay.ZobrazBasyTlak();
    VyberSloupecB();
}

void ReadCommands::cmdReadTah_Click() {
    f.gripDisplay.ZobrazHmat(false);
    f.bassDisplay.ZobrazBasyTah();
    VyberSloupecB();
}
