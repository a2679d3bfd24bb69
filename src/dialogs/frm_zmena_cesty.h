#pragma once

#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/painted_controls.h"
#include "forms/standard_controls.h"

class Form1;

// "Změna implicitní cesty při otvírání souborů v Excelu.": which default folder the spreadsheet component
// gets back when the program ends. Closing it shows the main window again.
class frmZmenaCesty : public Form {
public:
    explicit frmZmenaCesty(Form1& main);

    Label Label1{client(), QStringLiteral("Label1")};
    Label lblStaraCesta{client(), QStringLiteral("lblStaraCesta")};
    Label Label2{client(), QStringLiteral("Label2")};
    ControlArray<OptionButton> Option1;
    TextBox txtCesta{client(), QStringLiteral("txtCesta")};
    CommandButton OKButton{client(), QStringLiteral("OKButton")};
    CommandButton CancelButton{client(), QStringLiteral("CancelButton")};

    // Shows the folder that is to be restored.
    void Form_Load();
    // Takes the chosen folder as the one to restore, or says why it cannot.
    void OKButton_Click();
    // Closes without a change.
    void CancelButton_Click();
    // Shows the main window again.
    void Form_Unload();

private:
    void design();
    // True when `folder` is the absolute path of an existing folder.
    static bool FolderExists(const QString& folder);

    Form1& f;
};
