#pragma once

class Form1;

// The main window's menu items and their handlers.
class MainMenu {
public:
    explicit MainMenu(Form1& form);

    // "Pomocné číslování": shows or hides the auxiliary numbering and stores the choice.
    void mnuCislovat_Click();

private:
    Form1& f;
};
