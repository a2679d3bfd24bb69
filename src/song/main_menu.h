#pragma once

class Form1;

// The main window's menu items and their handlers.
class MainMenu {
public:
    explicit MainMenu(Form1& form);

    // "Konverze": stops automatic reading, hides the main window and shows the conversion dialog without
    // waiting for it.
    void mnuKonverze_Click();
    // "Názvy na knoflíkách": writes or clears the tone names on the buttons and stores the choice.
    void mnu2Rady_Click();
    // "Pomocné číslování": shows or hides the auxiliary numbering and stores the choice.
    void mnuCislovat_Click();
    // "Konec": after the user confirms, unloads the main window, which ends the program.
    void mnuKonec_Click();
    // The release items, each doing what its release command does.
    void mnuUvolnitDiskant_Click();
    void mnuUvolnitBasy_Click();
    void mnuUvolnitNoty_Click();
    void mnuUvolnitPultony_Click();
    void mnuUvolnitOdrazky_Click();
    void mnuUvolnitVse_Click();
    // "Změna implicitní cesty pro Excel": the default-folder dialog, in place of the main window.
    void mnuNastavCestu_Click();
    // "Překrýt řady": the covered-rows dialog, waited for with the main window hidden.
    void mnuPrekrytRady_Click();
    // "Poslat zprávu autorovi": hands a mail to the author to the desktop's mail program.
    void mnuMailAutorovi_Click();
    // "Ovládání Bravíka": the manual in the help window, in place of the main window.
    void mnuhtm_Click();
    // "O programu": the About box.
    void mnuOProgramu_Click();

private:
    Form1& f;
};
