#pragma once

#include "conversion/cls_konverze.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/painted_controls.h"
#include "forms/standard_controls.h"

#include <optional>

// "Konverze ladění.": converts the open song, or one chosen here, into another major key and saves the
// result as a new workbook named after the target key.
class frmKonverze : public Form {
public:
    // The dialog of `mainWindow`, which its closing shows again.
    explicit frmKonverze(Form& mainWindow);

    // lblKonec lies under cmdVyberPisen and shows only where the button is hidden.
    Label lblKonec{client(), QStringLiteral("lblKonec")};
    CommandButton cmdVyberPisen{client(), QStringLiteral("cmdVyberPisen")};
    Label Label1{client(), QStringLiteral("Label1")};
    Frame Frame1{client(), QStringLiteral("Frame1")};
    ControlArray<OptionButton> optStupnice = makeKeys();
    Label Label2{client(), QStringLiteral("Label2")};
    Label lblStupnice{client(), QStringLiteral("lblStupnice")};
    Label lblLadeni{client(), QStringLiteral("lblLadeni")};
    CommandButton cmdGo{client(), QStringLiteral("cmdGo")};
    CommandButton cmdKonec{client(), QStringLiteral("cmdKonec")};
    CheckBox Check1{client(), QStringLiteral("Check1")};
    CommandButton cmdPokracovat{client(), QStringLiteral("cmdPokracovat")};

    // Takes the song open in the main window, if any, and keeps the dialog in front.
    void Form_Load();
    // Hides the dialog while the user chooses and opens the song to convert.
    void cmdVyberPisen_Click();
    // Starts a run, or goes on with a paused one when lblLadeni holds the new target key.
    void cmdGo_Click();
    // Resumes a paused run into the key now selected.
    void cmdPokracovat_Click();
    // Closes the dialog.
    void cmdKonec_Click();
    // Saves the song (leaving the converted one open in the main window), then shows the main window.
    void Form_Unload();

private:
    ControlArray<OptionButton> makeKeys();
    void design();

    // The caption of the first selected key, "" when none is.
    QString zvolenaStupnice() const;
    clsKonverze& konverze();
    // Steps 2 to 9 of a new run: saves the song under its new name and starts on B1; false when the run
    // ends there.
    bool zahajBeh(const QString& cil);
    // Converts the grips from the active cell on into `cil`; `pokracovani` skips the key question for the
    // first cell, whose key the pause already took.
    void prevedRadky(const QString& cil, bool pokracovani);
    // The tone `nota` of the active cell converted into `cil`; a tone missing from the source key's column
    // is moved with the in-key tone of its staff step, and a result that is no tone of the instrument is
    // "Nepřekonvertováno!". Ends the run when the engine fails on its table.
    QString prevedTon(const QString& cil, const QString& nota);
    // After the last grip: clears the fingering, names the sheet, reports and closes.
    void dokonciBeh(const QString& cil);
    // The sheet's name at the end of a run into `cil`.
    QString konecnyNazevListu(const QString& cil) const;

    Form& hlavniOkno;
    bool PisenOtevrena = false;
    std::optional<clsKonverze> Konverze;
    QString puvodniList;
    // Tones of the run written as "Nepřekonvertováno!"; kept across a pause.
    int nePrevedeno = 0;
};
