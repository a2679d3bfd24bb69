#pragma once

#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/painted_controls.h"
#include "forms/standard_controls.h"

class Form1;

// "Slouží k pozičnímu prstokladu": which treble rows the main window crosses out, with presets by key group
// for the chosen fingering type. A new instance starts from the design arrangement and loads the stored
// values.
class frmNastaveni : public Form {
public:
    explicit frmNastaveni(Form1& main);

    ControlArray<OptionButton> optTypPrstokladu;
    Frame fraZabrany{client(), QStringLiteral("fraZabrany")};
    ControlArray<CheckBox> chkZabrany;
    CommandButton cmdCDur{client(), QStringLiteral("cmdCDur")};
    CommandButton cmdGDur{client(), QStringLiteral("cmdGDur")};
    CommandButton cmdFDur{client(), QStringLiteral("cmdFDur")};
    CommandButton cmdNic{client(), QStringLiteral("cmdNic")};
    ControlArray<Label> Label1;
    CommandButton cmdOK{client(), QStringLiteral("cmdOK")};
    CommandButton cmdZrusit{client(), QStringLiteral("cmdZrušit")};
    CommandButton cmdNapoveda{client(), QStringLiteral("cmdNapoveda")};

    // Ticks the rows and chooses the fingering type as stored.
    void Form_Load();
    // Arranges the key groups on the preset buttons for fingering type Index.
    void optTypPrstokladu_Click(int Index);
    // The presets: each sets all five boxes.
    void cmdCDur_Click();
    void cmdGDur_Click();
    void cmdFDur_Click();
    void cmdNic_Click();
    // "Ok": stores the rows and the type, shows or hides the main window's bars, and closes.
    void cmdOK_Click();
    // "Zrušit": closes without storing anything.
    void cmdZrusit_Click();
    // "Nápověda": explains the dialog.
    void cmdNapoveda_Click();

private:
    void design();
    // Moves every key group one preset place to the left, the leftmost to the right.
    void PosunNazvyStupnic();
    // Sets boxes 1..5 to `rows`.
    void zaskrtni(std::initializer_list<int> rows);

    Form1& f;
};
