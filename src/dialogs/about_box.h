#pragma once

class Form1;

// The About box, shown by the main window's hidden button "O programu".
class AboutBox {
public:
    explicit AboutBox(Form1& form);

    // Shows what the program is for and how to reach its authors.
    void cmdOPrg_Click();

private:
    Form1& f;
};
