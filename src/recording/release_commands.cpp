#include "recording/release_commands.h"

#include "song/form1.h"

namespace {
constexpr int paletteTop = 8400;

// Moves a picture to its palette place, the Top first.
void park(Control& picture, int top, int left) {
    picture.setTop(top);
    picture.setLeft(left);
}
} // namespace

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
    f.gripDisplay.UvolniDiskant();
    f.gripDisplay.UvolniKlavesy();
    f.intervalDisplay.UvolniIntervaly();
    cmdUvolNoty_Click();
    VratPultony();
    VratOdrazky();
}

void ReleaseCommands::cmdUvolBasy_Click() {
    f.gripDisplay.UvolniBasy();
}

void ReleaseCommands::cmdUvolKnofl_Click() {
    f.gripDisplay.UvolniDiskant();
    f.gripDisplay.UvolniKlavesy();
    f.intervalDisplay.UvolniIntervaly();
    f.gripDisplay.UvolniBasy();
    cmdUvolNoty_Click();
    VratPultony();
    VratOdrazky();
}

void ReleaseCommands::cmdUvolNoty_Click() {
    for (quint8 s = 0; s <= 2; ++s) {
        f.entryStaffSlots.UvolniKnoflikNoty(s);
        park(f.picNota(s), 8520, 1440 + 120 * s);
    }
    for (quint8 s = 3; s <= 4; ++s) {
        f.entryStaffSlots.UvolniKnoflikNoty(s);
        park(f.picNota(s), paletteTop, 1515 + 120 * (s - 3));
    }
}

void ReleaseCommands::cmdUvolniPultony_Click() {
    VratPultony();
}

void ReleaseCommands::cmdUvolOdrazky_Click() {
    VratOdrazky();
}

void ReleaseCommands::VratPultony() {
    for (int i = 0; i <= 4; ++i)
        park(f.picBecko(i), paletteTop, 1080 - 90 * i);
    for (int i = 0; i <= 4; ++i)
        park(f.picKrizek(i), paletteTop, 480 - 90 * i);
    park(f.picKrizek(5), paletteTop, 120);
    park(f.picKrizek(6), paletteTop, 210);
    park(f.picBecko(5), paletteTop, 720);
    park(f.picBecko(6), paletteTop, 810);
}

void ReleaseCommands::VratOdrazky() {
    for (int i = 0; i <= 6; ++i)
        park(f.picOdrazka(i), paletteTop, i <= 3 ? 1200 : 1280);
}

void ReleaseCommands::VratPredznamenani() {
    for (int i = 0; i <= 6; ++i) {
        park(f.picBeckoStup(i), 7560, 1080 - 90 * i);
        park(f.picKrizekStup(i), 7680, 480 - 90 * i);
    }
}
