/*
 * Builds the dialog and handles its song-related buttons and its loading and unloading. The
 * constructor sets caption and size, lays out every control, and binds each button to its member
 * handler. Form_Load and cmdVyberPisen_Click both store the song in Module1::NazevSkladby, which
 * every later step activates by name. PisenOtevrena records whether the song came from the main
 * window. That flag decides whether Form_Unload keeps the song open or saves and closes it.
 */
#include "conversion/frm_konverze.h"

#include "conversion/conversion_failure.h"
#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "platform/ui_services.h"
#include "song/grip_row.h"
#include "song/module1.h"

namespace {

// Fifteen captions, indices 0 to 14, matching the loops in makeKeys and zvolenaStupnice. The
// chosen caption is the target key and is compared verbatim in konecnyNazevListu.
const char* const keys[] = {"C dur", "G dur", "D dur",  "A dur",  "E dur",   "H dur",   "Fis dur", "Cis dur",
                            "F dur", "B dur", "Es dur", "As dur", "Des dur", "Ges dur", "Ces dur"};

// The caption defaults to empty, so captionless controls such as Frame1 and lblStupnice are
// explicitly cleared.
void place(Control& control, int left, int top, int width, int height, const QString& caption = {}) {
    control.move(left, top, width, height);
    control.setCaption(caption);
}

} // namespace

frmKonverze::frmKonverze(Form& mainWindow) : hlavniOkno(mainWindow) {
    setCaption(QStringLiteral("Konverze ladění."));
    setClientSize(6960, 6780);
    design();
    // Each handler captures `this`, so it is valid only while the form exists.
    cmdVyberPisen.onClick = [this] {
        cmdVyberPisen_Click();
    };
    cmdGo.onClick = [this] {
        cmdGo_Click();
    };
    cmdPokracovat.onClick = [this] {
        cmdPokracovat_Click();
    };
    cmdKonec.onClick = [this] {
        cmdKonec_Click();
    };
    onUnload = [this] {
        Form_Unload();
    };
}

// Called from the initializer of optStupnice, which is declared after Frame1, so Frame1's
// container already exists.
ControlArray<OptionButton> frmKonverze::makeKeys() {
    ControlArray<OptionButton> options;
    for (int i = 0; i <= 14; ++i) {
        auto& option = options.add(
            i, std::make_unique<OptionButton>(Frame1.container(), QStringLiteral("optStupnice"), i));
        // Option i sits at 240 + 360·i. Option 14 starts at 5280 and ends at 5535, inside Frame1's
        // height of 5655.
        place(option, 120, 240 + 360 * i, 975, 255, QString::fromUtf8(keys[i]));
    }
    return options;
}

void frmKonverze::design() {
    place(lblKonec, 120, 240, 6735, 255,
          QStringLiteral("Konverzi aktuálního souboru bohužel nelze provést. Zkuste jinou korektně zapsanou "
                         "skladbu !"));
    // The sentence runs the window's whole width: a narrower face keeps it on its line.
    QFont narrow = lblKonec.font();
    narrow.setStretch(QFont::SemiCondensed);
    lblKonec.setFont(narrow);
    place(cmdVyberPisen, 120, 120, 6735, 375, QStringLiteral("Zde vyberte zdrojovou písničku."));
    place(Label1, 5160, 720, 1575, 255, QStringLiteral("Vyberte cílové ladění"));
    place(Frame1, 5160, 960, 1215, 5655);
    place(Label2, 1320, 1200, 1455, 255, QStringLiteral("Aktuální stupnice"));
    // lblStupnice carries the current source key; the run loop changes it when a row's key
    // differs.
    place(lblStupnice, 1320, 1440, 1455, 255);
    place(lblLadeni, 1320, 2040, 2175, 255);
    // Hidden because its caption only carries a resumed target key from cmdPokracovat_Click to
    // cmdGo_Click.
    lblLadeni.setVisible(false);
    place(cmdGo, 1320, 3240, 2415, 375, QStringLiteral("Provést"));
    place(cmdKonec, 1320, 3360, 1215, 255, QStringLiteral("Konec"));
    place(Check1, 1320, 3960, 3375, 375, QStringLiteral("Vytvořit verzi pro heligonku"));
    place(cmdPokracovat, 2760, 6240, 2175, 375, QStringLiteral("Pokračovat"));
    // Shown only when the run loop pauses at a change of key.
    cmdPokracovat.setVisible(false);
}

void frmKonverze::Form_Load() {
    // Without an active song window nothing is set, and PisenOtevrena stays false.
    if (AktivujOknoSkladby()) {
        PisenOtevrena = true;
        const QString ladeni = aplikaceExcel().range(GripRow::cell(GripRow::Key, 1)).value().toText();
        if (!ladeni.isEmpty()) {
            lblStupnice.setCaption(ladeni);
            cmdVyberPisen.setCaption(Module1::NazevSkladby);
            cmdVyberPisen.setEnabled(false);
        } else {
            cmdVyberPisen.setVisible(false);
            cmdGo.setVisible(false);
            Label1.setVisible(false);
        }
    }
    setTopmost(true);
}

void frmKonverze::cmdVyberPisen_Click() {
    // The dialog stays hidden while the file dialog is up. Because the catch is inside, show()
    // below runs on every path.
    hide();
    try {
        excel::Application& app = aplikaceExcel();
        const auto chosen =
            app.getOpenFilename(QStringLiteral("Excel Files,*.xls"),
                                QStringLiteral("Vyberte písničku, kterou chcete konvertovat !"));
        // An empty result means the user cancelled, and nothing changes.
        if (chosen) {
            app.workbooks().open(*chosen);
            // The name is stored before the key check, because ZjistiZapsaneLadeni activates the
            // song by this name.
            Module1::NazevSkladby = app.activeWorkbook().name();
            // Set even when empty; zahajBeh later refuses a run whose source key is empty.
            lblStupnice.setCaption(app.range(GripRow::cell(GripRow::Key, 1)).value().toText());
            if (!konverze().ZjistiZapsaneLadeni(Module1::NazevSkladby).isEmpty()) {
                cmdVyberPisen.setCaption(Module1::NazevSkladby);
                cmdVyberPisen.setEnabled(false);
            } else {
                msgBox(QStringLiteral("Vybraná píseň neobsahuje informaci o tom ve kterém ladění je zapsána. "
                                      "Konverzi nelze provést. Vyberte jinou píseň.\r"
                                      "Pokročilí uživatelé mohou zapsat ladění do sloupce W."),
                       msg::Icon::Critical, QStringLiteral("Nevhodný soubor."));
                // The unusable song is saved and closed again, leaving PisenOtevrena false.
                if (AktivujOknoSkladby()) {
                    app.activeWorkbook().save();
                    app.activeWorkbook().close();
                }
            }
        }
    } catch (const Failure& failure) {
        msgConversionFailure(failure, QStringLiteral("Píseň nebyla otevřena."));
    }
    show();
}

void frmKonverze::cmdPokracovat_Click() {
    // The non-empty lblLadeni tells cmdGo_Click to resume instead of starting a new run.
    lblLadeni.setCaption(zvolenaStupnice());
    cmdGo_Click();
}

void frmKonverze::cmdKonec_Click() {
    close();
}

void frmKonverze::Form_Unload() {
    try {
        excel::Application& app = aplikaceExcel();
        app.setVisible(true);
        // A song taken from the main window stays open there under its current name. A song opened
        // by this dialog is saved and closed instead.
        if (PisenOtevrena) {
            app.activeWorkbook().save();
            hlavniOkno.setCaption(Module1::NazevSkladby);
        } else if (AktivujOknoSkladby()) {
            app.activeWorkbook().save();
            app.activeWorkbook().close();
        }
    } catch (const Failure& failure) {
        // ObjectMissing here means the spreadsheet application itself is gone.
        if (failure.number() == Failure::ObjectMissing)
            msgComponentClosed();
        else
            msgUnexpectedFailure(failure.number());
    }
    // Runs after any failure too, so the main window always returns. The flag is reset so the next
    // Form_Load decides afresh.
    hlavniOkno.show();
    PisenOtevrena = false;
}

QString frmKonverze::zvolenaStupnice() const {
    for (int i = 0; i <= 14; ++i) {
        if (optStupnice(i).value())
            return optStupnice(i).caption();
    }
    return {};
}

clsKonverze& frmKonverze::konverze() {
    // Created on first use and reused for every later call.
    if (!Konverze)
        Konverze.emplace();
    return *Konverze;
}
