#pragma once

class Form1;

// The main window's menu items and their handlers.
class MainMenu {
public:
    explicit MainMenu(Form1& form);

    // "Názvy na knoflíkách": writes or clears the tone names on the buttons and stores the choice.
    void mnu2Rady_Click();
    // "Pomocné číslování": shows or hides the auxiliary numbering and stores the choice.
    void mnuCislovat_Click();
    // "Konec": unloads the main window, which ends the program.
    void mnuKonec_Click();

private:
    Form1& f;
};
