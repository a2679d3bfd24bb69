/*
 * Connects six release buttons of the form to handlers that forward to f.instrumentView. The
 * handlers capture this, so the object has to stay alive while the buttons can be clicked.
 */
#include "recording/release_commands.h"

#include "song/form1.h"

ReleaseCommands::ReleaseCommands(Form1& form) : f(form) {
    f.cmdUvolDiskant.onClick = [this] {
        cmdUvolDiskant_Click();
    };
    f.cmdUvolBasy.onClick = [this] {
        cmdUvolBasy_Click();
    };
    f.cmdUvolKnofl.onClick = [this] {
        cmdUvolKnofl_Click();
    };
    f.cmdUvolNoty.onClick = [this] {
        cmdUvolNoty_Click();
    };
    f.cmdUvolniPultony.onClick = [this] {
        cmdUvolniPultony_Click();
    };
    f.cmdUvolOdrazky.onClick = [this] {
        cmdUvolOdrazky_Click();
    };
}

void ReleaseCommands::cmdUvolDiskant_Click() {
    f.instrumentView.UvolniDiskant();
    f.instrumentView.UvolniKlavesy();
    f.instrumentView.UvolniIntervaly();
    // Notes are released after buttons, keys and intervals, and before the flats, sharps and
    // naturals return to the palette.
    cmdUvolNoty_Click();
    f.instrumentView.VratPultony();
    f.instrumentView.VratOdrazky();
}

void ReleaseCommands::cmdUvolBasy_Click() {
    f.instrumentView.UvolniBasy();
}

void ReleaseCommands::cmdUvolKnofl_Click() {
    f.instrumentView.UvolniDiskant();
    f.instrumentView.UvolniKlavesy();
    f.instrumentView.UvolniIntervaly();
    // The basses are the only step added to cmdUvolDiskant_Click's sequence; the other steps keep
    // the same order.
    f.instrumentView.UvolniBasy();
    cmdUvolNoty_Click();
    f.instrumentView.VratPultony();
    f.instrumentView.VratOdrazky();
}

void ReleaseCommands::cmdUvolNoty_Click() {
    f.instrumentView.UvolniNoty();
}

void ReleaseCommands::cmdUvolniPultony_Click() {
    f.instrumentView.VratPultony();
}

void ReleaseCommands::cmdUvolOdrazky_Click() {
    f.instrumentView.VratOdrazky();
}
