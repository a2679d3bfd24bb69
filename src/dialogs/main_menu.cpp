#include "dialogs/main_menu.h"

#include "platform/settings_store.h"
#include "song/form1.h"

namespace {
QString storedFlag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

MainMenu::MainMenu(Form1& form) : f(form) {
    f.mnuCislovat->onClick = [this] {
        mnuCislovat_Click();
    };
}

void MainMenu::mnuCislovat_Click() {
    f.mnuCislovat->setChecked(!f.mnuCislovat->checked());
    const bool shown = f.mnuCislovat->checked();
    f.keyboardLayout.ZobrazCislovani(shown);
    settings::save(QStringLiteral("Cislovani"), QStringLiteral("Index"), storedFlag(shown));
}
