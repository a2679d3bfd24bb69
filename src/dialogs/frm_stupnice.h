#pragma once

#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/painted_controls.h"
#include "forms/standard_controls.h"

class Form1;

// The key dialog: the user picks the major key in which grips are entered, or declares none.
class frmStupnice : public Form {
public:
    explicit frmStupnice(Form1& main);

    Label Label2{client(), QStringLiteral("Label2")};
    CommandButton cmdHelp{client(), QStringLiteral("cmdHelp")};
    Label Label1{client(), QStringLiteral("Label1")};
    Frame Frame1{client(), QStringLiteral("Frame1")};
    ControlArray<OptionButton> optStupnice = makeKeys();
    CommandButton cmdOK{client(), QStringLiteral("cmdOK")};
    CommandButton cmdZrusit{client(), QStringLiteral("cmdZrusit")};

    // "Ok": the key button takes the chosen key ("" for none) and the key signature goes on the staff.
    void cmdOK_Click();
    // "Zrušit nastavení": the key button says that no key is chosen.
    void cmdZrusit_Click();
    // "Nápověda": why the key is worth choosing before a song is entered.
    void cmdHelp_Click();

private:
    // The fifteen key options inside Frame1.
    ControlArray<OptionButton> makeKeys();

    Form1& f;
};
