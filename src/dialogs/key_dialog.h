#pragma once

class Form1;

// The key button of the main window, which opens the key dialog.
class KeyDialog {
public:
    explicit KeyDialog(Form1& form);

    // The key button: parks the key signature and lets the user choose the key in the key dialog while the
    // main window is hidden.
    void cmdStupnice_Click();

private:
    Form1& f;
};
