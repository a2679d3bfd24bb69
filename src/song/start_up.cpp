/*
 * Starts the spreadsheet component and prepares the main window when it loads, and ends the
 * component when the window unloads. Form_Load runs SpustExcel first and calls PripravOkno only
 * when that succeeds. PripravOkno sets the fixed pictures, then reads the stored display options
 * and lays out the basses; a Failure on the way is reported and ends the setup there.
 */
#include "song/start_up.h"

#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "song/excel_session.h"
#include "song/form1.h"
#include "song/stored_settings.h"

StartUp::StartUp(Form1& form) : f(form) {
    f.onUnload = [this] {
        Form_Unload();
    };
}

bool StartUp::Form_Load() {
    f.setTopmost(true);
    if (!SpustExcel())
        return false;
    PripravOkno();
    return true;
}

void StartUp::Form_Unload() {
    UkonciExcel();
}

void StartUp::PripravOkno() {
    for (int i = 5; i <= 84; ++i)
        f.imgBecko(i).setPicture(bitmap(122));
    for (int i = 0; i <= 6; ++i) {
        f.picKrizekStup(i).setPicture(bitmap(131));
        f.picBeckoStup(i).setPicture(bitmap(132));
        f.picOdrazka(i).setPicture(bitmap(133));
    }
    try {
        NactiZobrazeni();
        f.keyboardLayout.RozmistiBasy();
        f.instrumentView.UvolniBasy();
        for (const auto& [b, bass] : f.ImgBas)
            bass->setTag(QStringLiteral("0"));
        f.instrumentView.UvolniDiskant();
        ZobrazZabrany();
    } catch (const Failure& failure) {
        msgProgramFailure(failure.number());
    }
}

void StartUp::NactiZobrazeni() {
    const QString index = QStringLiteral("Index");
    // readByte throws for a stored number outside 0..255. PripravOkno reports that failure, and
    // the bass layout after it is skipped.
    if (storedSettings::readByte(QStringLiteral("Znaceni"), index) == 1)
        f.keyboardLayout.OznacKnoflikyPismeny();
    const bool names = storedSettings::readByte(QStringLiteral("PopisKnof"), index) != 0;
    f.mnu2Rady->setChecked(names);
    if (names)
        f.gripLabels.NactiTony();
    const bool numbering = storedSettings::readByte(QStringLiteral("Cislovani"), index) != 0;
    f.mnuCislovat->setChecked(numbering);
    f.keyboardLayout.ZobrazCislovani(numbering);
}

void StartUp::ZobrazZabrany() {
    for (int i = 1; i <= 5; ++i)
        f.cmdZabrana(i).setVisible(storedSettings::readFlag(QStringLiteral("Zabrany"), QString::number(i)));
}
