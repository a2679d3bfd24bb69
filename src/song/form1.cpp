/*
 * Builds the main window. Once every member exists, the constructor sets the caption and client
 * size and runs the design steps. setVisible records a hide before the base class acts, and
 * designMenu sets the starting menu states.
 */
#include "song/form1.h"

#include "platform/program_info.h"

Form1::Form1() {
    setCaption(program::title());
    setClientSize(15135, 11400);
    designSongCommands();
    designReading();
    designEntry();
    designReleases();
    designStaff();
    designGripText();
    designMenu();
    designBassPools();
}

Form1::~Form1() = default;

void Form1::setVisible(bool visible) {
    hiddenForWindow_ = !visible;
    Form::setVisible(visible);
}

void Form1::designMenu() {
    mnuKonecPisne->setEnabled(false);
    mnuOtocitHmatnik->setEnabled(false);
    mnu2Rady->setChecked(true);
    mnuCislovat->setChecked(true);
}
