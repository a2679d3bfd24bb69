/*
 * Connects three menu items of the main window. Two of them toggle their own check mark, apply the
 * new state to the window, and store it under an Index key as flag text. The third closes the
 * window.
 */
#include "dialogs/main_menu.h"

#include "platform/settings_store.h"
#include "song/form1.h"
#include "song/stored_settings.h"

MainMenu::MainMenu(Form1& form) : f(form) {
    f.mnu2Rady->onClick = [this] {
        mnu2Rady_Click();
    };
    f.mnuCislovat->onClick = [this] {
        mnuCislovat_Click();
    };
    f.mnuKonec->onClick = [this] {
        mnuKonec_Click();
    };
}

void MainMenu::mnu2Rady_Click() {
    // The check is flipped first, and the new state is then read back from the item.
    f.mnu2Rady->setChecked(!f.mnu2Rady->checked());
    const bool names = f.mnu2Rady->checked();
    if (names)
        f.gripLabels.NactiTony();
    else
        f.gripLabels.SmazPopisyKnofliku();
    settings::save(QStringLiteral("PopisKnof"), QStringLiteral("Index"), storedSettings::flagText(names));
}

void MainMenu::mnuCislovat_Click() {
    // The numbering is shown or hidden at once, then the state is stored.
    f.mnuCislovat->setChecked(!f.mnuCislovat->checked());
    const bool shown = f.mnuCislovat->checked();
    f.keyboardLayout.ZobrazCislovani(shown);
    settings::save(QStringLiteral("Cislovani"), QStringLiteral("Index"), storedSettings::flagText(shown));
}

void MainMenu::mnuKonec_Click() {
    f.close();
}
