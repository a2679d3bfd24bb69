/*
 * Opens, creates and ends the song workbook through aplikaceExcel() and switches the main window
 * between its song and no-song states. The constructor sends the buttons and their menu twins to
 * the same handlers. It also installs a name follower that keeps Module1::NazevSkladby and the
 * caption in step when the song goes on under another name. Module1::NazevSkladby is the shared
 * state: opening and creating set it before NastavPoOtevreni, which finds the sound files by it,
 * and cmdEndEdit_Click clears it. Each handler catches Failure and turns it into its own box.
 */
#include "song/song_lifecycle.h"

#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "platform/files.h"
#include "platform/program_info.h"
#include "platform/ui_services.h"
#include "song/existing_song.h"
#include "song/form1.h"
#include "song/grip_cursor.h"
#include "song/grip_row.h"
#include "song/module1.h"
#include "song/songs_folder.h"
#include "song/sound_files.h"

namespace {

// Neutral face of the two commands that read in the recorded direction.
constexpr OleColor neutralColor = 0x8000000B;

// An application-defined failure is read as a damaged file, and the user is pointed to the file
// and the contact; any other number gets the generic unexpected-failure box. path is still empty
// when the failure came before a file was chosen.
void msgOpenFailure(const Failure& failure, const QString& path) {
    if (failure.number() != Failure::ApplicationDefined) {
        msgUnexpectedFailure(failure.number());
        return;
    }
    msgBox(QStringLiteral("Soubor nelze otevřít !\r\nZřejmě se pokoušíte otevřít poškozený soubor \r\n") +
               songsFolder::shown(path) +
               QStringLiteral("\r\nPokuste se otevřít soubor přímo v Microsoft Office a uložit případné "
                              "změny pokud se otevření podaří !\r\n\r\nPak to zkuste znovu.\r\n\r\n"
                              "Jestliže soubor nepůjde otevřít ani náhradním způsobem, můžete jej zaslat "
                              "k opravě na:\r\n") +
               program::contactText(),
           msg::Icon::Exclamation, QStringLiteral("Pravděpodobně poškozený soubor."));
}

// Only an application-defined failure is reported as a missing working folder, naming
// songsFolder::parent(); other numbers get the generic box.
void msgNewSongFailure(const Failure& failure) {
    if (failure.number() != Failure::ApplicationDefined) {
        msgUnexpectedFailure(failure.number());
        return;
    }
    msgBox(QStringLiteral("Cesta ") + songsFolder::shown(songsFolder::parent()) +
               QStringLiteral(" nenalezena. Aby mohl program správně pracovat, vytvořte nejprve ručně "
                              "tento adresář !!!"),
           msg::Icon::Critical, QStringLiteral("Pracovní adresář neexistuje."));
}

// Reports why the song could not be saved at its end; false when the song stays open.
bool msgEndFailure(const Failure& failure) {
    // SubscriptOutOfRange, reported as the song's file closed by someone else, and ObjectMissing
    // both return true, so the caller still resets the window to the no-song state. Any other
    // failure returns false and leaves the song open.
    switch (failure.number()) {
    case Failure::SubscriptOutOfRange:
        msgBox(QStringLiteral("Píseň nelze uložit !\r\nUživatel, nebo jiný program zavřel soubor s aktuální "
                              "skladbou.\r\nPro příště prosím nezavírejte soubory Excelu ručně !"),
               msg::Icon::Exclamation, QStringLiteral("Nenalezena aktuální skladba."));
        return true;
    case Failure::ObjectMissing:
        msgComponentClosed();
        return true;
    default:
        msgUnexpectedFailure(failure.number());
        return false;
    }
}

// Used by Combo1_Click for every failure other than a vanished sheet name, and for a failure while
// the list is refilled; the box tells the user they may go on.
void msgSheetFailure(int number) {
    msgBox(QStringLiteral("Při kliknutí na ComboBox došlo k chybě číslo ") + QString::number(number) +
               QStringLiteral(". Možná budete moci dále pokračovat. V případě problémů kontaktujte ") +
               program::contactText(),
           msg::Icon::Exclamation, QStringLiteral("Neočekávaná chyba programu."));
}

// Creates the songs folder with whichever of its parents are missing, after telling the user.
void vytvorSlozkuSkladeb() {
    msgBox(QStringLiteral("Cesta do ") + songsFolder::shown(songsFolder::path()) +
               QStringLiteral(" nebyla nalezena.\r\nAby mohl program správně pracovat, bude nyní vytvořena "
                              "tato složka.\r\nDo ní se budou ukládat Vaše skladby."),
           msg::Icon::Exclamation, QStringLiteral("Pracovní adresář neexistuje."));
    // A folder that cannot be made shows up as the save's own failure.
    if (!FldExist(songsFolder::documents())) {
        // When the documents folder is missing, all three levels are made in order from the top;
        // the branches only choose the level to start at.
        makeFolder(songsFolder::documents());
        makeFolder(songsFolder::parent());
    } else if (!FldExist(songsFolder::parent())) {
        makeFolder(songsFolder::parent());
    }
    makeFolder(songsFolder::path());
}

} // namespace

// Each button and its menu item call the same handler, so the two ways in behave the same.
SongLifecycle::SongLifecycle(Form1& form) : f(form) {
    f.cmdEdit.onClick = [this] {
        cmdEdit_Click();
    };
    f.cmdNovaSkladba.onClick = [this] {
        cmdNovaSkladba_Click();
    };
    f.cmdEndEdit.onClick = [this] {
        cmdEndEdit_Click();
    };
    f.Combo1.onClick = [this] {
        Combo1_Click();
    };
    f.mnuOtevrit->onClick = [this] {
        cmdEdit_Click();
    };
    f.mnuNovaPisen->onClick = [this] {
        cmdNovaSkladba_Click();
    };
    f.mnuKonecPisne->onClick = [this] {
        cmdEndEdit_Click();
    };
    // The follower installed here replaces the previous one, which is kept for the destructor. The
    // lambda captures this, so it must not outlive the object.
    previousFollower_ = excel::setNameFollower(
        [this](const QString& oldName, const QString& newName) { followSongName(oldName, newName); });
}

SongLifecycle::~SongLifecycle() {
    // Putting the previous follower back means nothing calls followSongName on a destroyed object.
    excel::setNameFollower(std::move(previousFollower_));
}

// Acts only when the renamed workbook is the open song, e.g. oldName "Polka.xls" while
// NazevSkladby is "Polka.xls". The caption follows only if it still shows the old name.
void SongLifecycle::followSongName(const QString& oldName, const QString& newName) {
    if (Module1::NazevSkladby != oldName)
        return;
    Module1::NazevSkladby = newName;
    if (f.caption() == oldName)
        f.setCaption(newName);
}

void SongLifecycle::cmdEdit_Click() {
    // The window stays hidden while the file dialog and the opening run. It is shown again at the
    // end in every case, failure included.
    f.hide();
    QString path;
    try {
        excel::Application& app = aplikaceExcel();
        const auto chosen = app.getOpenFilename(QStringLiteral("Excel Files,*.xls"),
                                                QStringLiteral("Vyberte písničku, kterou chcete zkoušet !"));
        // A cancelled dialog leaves everything as it was.
        if (chosen) {
            path = *chosen;
            app.workbooks().open(path);
            // NazevSkladby must be set before NastavPoOtevreni, which looks up the song's sound
            // files by it.
            Module1::NazevSkladby = app.activeWorkbook().name();
            f.setCaption(Module1::NazevSkladby);
            PovolOvladaniPisne();
            NastavPoOtevreni();
            VyberSloupecB();
            // Runs after NastavPoOtevreni. It walks through every sheet and then selects the
            // remembered one again, so the list and the combo text end on the sheet that was
            // active.
            NactiSeznamListu();
            // The page starts at the active cell's row after VyberSloupecB, at the first grip of
            // the page, and lblTon shows that row number.
            f.RadekStranky = rowNumber16(app.activeCell().row());
            f.PoradiHmatu = 1;
            f.ZacatekStranky = f.RadekStranky;
            f.lblTon.setCaption(QString::number(f.RadekStranky));
            f.gripLabels.ZobrazPopisHmatu();
            f.staffPage.ZobrazStrankuNot();
        }
    } catch (const Failure& failure) {
        msgOpenFailure(failure, path);
    }
    f.show();
}

void SongLifecycle::cmdNovaSkladba_Click() {
    if (!FldExist(songsFolder::path()))
        vytvorSlozkuSkladeb();
    const auto name = ui().inputBox(QStringLiteral("Zadejte název nové písničky."),
                                    QStringLiteral("Nová skladba."), QString());
    // A cancelled box and an empty name both end here, with no message.
    if (!name || name->isEmpty())
        return;
    // For example, the name "Polka" gives <songs folder>/Polka.xls.
    const QString path = songsFolder::path() + QLatin1Char('/') + *name + QStringLiteral(".xls");
    // An existing file is never overwritten; the user has to start again with another name.
    if (FileExists(path)) {
        msgBox(QStringLiteral("Začněte znovu a zadejte jiný název písně."), msg::Icon::Information,
               QStringLiteral("Založení nové skladby přerušeno."));
        return;
    }
    try {
        excel::Application& app = aplikaceExcel();
        app.workbooks().add();
        // Named before the first save, so that the file holds the song's sheet name from the start.
        app.activeSheet().setName(QStringLiteral("Varimon XII"));
        app.activeWorkbook().saveAs(path, excel::workbookNormal, QString(), QString(), false, false);
        // NazevSkladby takes the name the save gave the workbook, e.g. "Polka.xls", before
        // NastavPoOtevreni looks up the sound files by it.
        Module1::NazevSkladby = app.activeWorkbook().name();
        PovolOvladaniPisne();
        NastavPoOtevreni();
        f.setCaption(app.activeWorkbook().name());
    } catch (const Failure& failure) {
        msgNewSongFailure(failure);
    }
}

void SongLifecycle::cmdEndEdit_Click() {
    f.lblStupnice.setCaption(QString());
    try {
        excel::Application& app = aplikaceExcel();
        // When the song is the active workbook it is saved and closed directly. Otherwise its
        // window is activated first, so that save and close act on the song. With no song name
        // nothing is saved, but the reset below still runs.
        if (app.activeWorkbook().name() == Module1::NazevSkladby) {
            app.activeWorkbook().save();
            app.activeWorkbook().close();
        } else if (!Module1::NazevSkladby.isEmpty()) {
            app.windows(Module1::NazevSkladby).activate();
            app.activeWorkbook().save();
            app.activeWorkbook().close();
        }
    } catch (const Failure& failure) {
        // Only failures for which msgEndFailure returns true go on to the reset; any other failure
        // leaves the song and its controls in place.
        if (!msgEndFailure(failure))
            return;
    }
    // From here the window returns to the no-song state. This includes enabling again the open and
    // new commands that NastavPoOtevreni disabled.
    Module1::NazevSkladby.clear();
    ZakazOvladaniPisne();
    f.cmdJakDal.setBackColor(neutralColor);
    f.cmdJakDalZpet.setBackColor(neutralColor);
    f.setCaption(program::title());
    f.lblTon.setCaption(QStringLiteral("1"));
    f.gripLabels.SmazPopisHmatu();
    f.cmdEdit.setEnabled(true);
    f.mnuOtevrit->setEnabled(true);
    f.mnuNovaPisen->setEnabled(true);
    f.cmdNovaSkladba.setEnabled(true);
    f.instrumentView.UvolniDiskant();
    f.instrumentView.UvolniBasy();
    f.instrumentView.UvolniIntervaly();
    f.instrumentView.UvolniKlavesy();
    f.staffPage.SkryjNoty();
    f.staffPage.SmazSlabiky();
    f.instrumentView.SmazTonyKlaves();
    f.releaseCommands.cmdUvolNoty_Click();
    f.instrumentView.VratPultony();
    f.instrumentView.VratOdrazky();
    // The sheet list is emptied, so the next NactiSeznamListu starts from an empty list.
    f.Combo1.clear();
    f.lblLadeni.setCaption(QStringLiteral("Varimon12"));
}

void SongLifecycle::Combo1_Click() {
    // Without the song's window nothing happens.
    if (!AktivujOknoSkladby())
        return;
    try {
        excel::Application& app = aplikaceExcel();
        // The row is read on the old sheet before switching, so the new sheet is shown at the same
        // row, in its first tone column.
        const int row = app.activeCell().row();
        app.sheets().item(f.Combo1.text()).select();
        app.range(GripRow::cell(GripRow::FirstTone, row)).select();
        f.lblLadeni.setCaption(f.Combo1.text());
        f.navigation.CtiPodleSmeru();
        f.gripLabels.ZobrazPopisHmatu();
        f.staffPage.ZobrazStrankuNot();
        // The workbook is saved after every switch.
        app.activeWorkbook().save();
    } catch (const Failure& failure) {
        // SubscriptOutOfRange means the chosen name is no longer a sheet of the song. Any other
        // failure is reported by number and the list is left as it is.
        if (failure.number() != Failure::SubscriptOutOfRange) {
            msgSheetFailure(failure.number());
            return;
        }
        try {
            // The list is rebuilt from the sheets as they are now, which takes in a renamed sheet;
            // the user is then asked to choose again.
            f.Combo1.clear();
            NactiSeznamListu();
        } catch (const Failure& refill) {
            msgSheetFailure(refill.number());
            return;
        }
        msgBox(
            QStringLiteral("Požadavek na volbu jiného listu nemohl být proveden, neboť původní název listu "
                           "uživatel změnil. Tato změna byla nyní programem akceptována avšak nelze "
                           "jednoznačně určit Váš záměr, neboť list který volíte již neexistuje. Zvolte "
                           "prosím požadovaný list znovu !"),
            msg::Icon::Exclamation, QStringLiteral("Opakujte akci !!!"));
    }
}

void SongLifecycle::NastavPoOtevreni() {
    f.cmdEdit.setEnabled(false);
    f.cmdNovaSkladba.setEnabled(false);
    f.mnuOtevrit->setEnabled(false);
    f.mnuNovaPisen->setEnabled(false);
    f.Combo1.setEnabled(true);
    const QString sheet = aplikaceExcel().activeSheet().name();
    f.lblLadeni.setCaption(sheet);
    f.Combo1.setText(sheet);
    // Sound buttons 0..2 appear only when the matching file for the current NazevSkladby exists.
    for (int i = 0; i <= 2; ++i)
        f.cmdZvuk(i).setVisible(fileExists(soundFiles::path(i)));
}

void SongLifecycle::PovolOvladaniPisne() {
    nastavOvladaniPisne(true);
}

void SongLifecycle::ZakazOvladaniPisne() {
    nastavOvladaniPisne(false);
    // Enabling shows no sound button. NastavPoOtevreni shows them file by file, while disabling
    // hides all three.
    for (int i = 0; i <= 2; ++i)
        f.cmdZvuk(i).setVisible(false);
}

// One switch serves both directions, so opening and ending change the same set: 15 commands, back
// navigation, the tempo slider and its label, and the end menu.
void SongLifecycle::nastavOvladaniPisne(bool open) {
    for (CommandButton* command :
         {&f.cmdTah, &f.cmdTlak, &f.cmdTahNoty, &f.cmdTlakNoty, &f.cmdReadTah, &f.cmdReadTlak, &f.cmdEndEdit,
          &f.cmdPrvni, &f.cmdDalsi, &f.cmdPosledni, &f.cmdDalsiTlak, &f.cmdDalsiTah, &f.cmdJakDal,
          &f.cmdJakDalZpet, &f.cmdTimer})
        command->setEnabled(open);
    if (open)
        f.navigationState.PovolZpet();
    else
        f.navigationState.ZakazZpet();
    f.Slider1.setVisible(open);
    f.lblTempo.setVisible(open);
    f.mnuKonecPisne->setEnabled(open);
}

void SongLifecycle::NactiSeznamListu() {
    excel::Application& app = aplikaceExcel();
    f.lblLadeni.setCaption(app.activeSheet().name());
    // The walk changes the active sheet, so its name is kept in lblLadeni first and that sheet is
    // selected again by name at the end.
    app.sheets().item(1).select();
    const int count = app.sheets().count();
    // Goes from sheet 1 until the active sheet's index equals the count, adding each name; with 3
    // sheets it adds sheets 1, 2 and 3 and stops there.
    for (;;) {
        // Names are appended to whatever the list holds. Combo1_Click clears it first, and
        // cmdEndEdit_Click leaves it empty.
        f.Combo1.addItem(app.activeSheet().name());
        if (app.activeSheet().index() == count)
            break;
        app.activeSheet().next().select();
    }
    app.sheets().item(f.lblLadeni.caption()).select();
    f.Combo1.setText(f.lblLadeni.caption());
}
