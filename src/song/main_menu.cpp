#include "song/main_menu.h"

#include "platform/settings_store.h"
#include "platform/ui_services.h"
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
    f.mnuUvolnitDiskant->onClick = [this] {
        mnuUvolnitDiskant_Click();
    };
    f.mnuUvolnitBasy->onClick = [this] {
        mnuUvolnitBasy_Click();
    };
    f.mnuUvolnitNoty->onClick = [this] {
        mnuUvolnitNoty_Click();
    };
    f.mnuUvolnitPultony->onClick = [this] {
        mnuUvolnitPultony_Click();
    };
    f.mnuUvolnitOdrazky->onClick = [this] {
        mnuUvolnitOdrazky_Click();
    };
    f.mnuUvolnitVse->onClick = [this] {
        mnuUvolnitVse_Click();
    };
}

void MainMenu::mnu2Rady_Click() {
    f.mnu2Rady->setChecked(!f.mnu2Rady->checked());
    const bool names = f.mnu2Rady->checked();
    if (names)
        f.gripLabels.NactiTony();
    else
        f.gripLabels.SmazPopisyKnofliku();
    settings::save(QStringLiteral("PopisKnof"), QStringLiteral("Index"), storedSettings::flagText(names));
}

void MainMenu::mnuCislovat_Click() {
    f.mnuCislovat->setChecked(!f.mnuCislovat->checked());
    const bool shown = f.mnuCislovat->checked();
    f.keyboardLayout.ZobrazCislovani(shown);
    settings::save(QStringLiteral("Cislovani"), QStringLiteral("Index"), storedSettings::flagText(shown));
}

void MainMenu::mnuKonec_Click() {
    if (msgBox(QStringLiteral("Opravdu chcete ukončit program ?"), msg::Buttons::YesNo, msg::Icon::None,
               QStringLiteral("Konec programu !")) == msg::Answer::Yes)
        f.close();
}

void MainMenu::mnuUvolnitDiskant_Click() {
    f.releaseCommands.cmdUvolDiskant_Click();
}

void MainMenu::mnuUvolnitBasy_Click() {
    f.instrumentView.UvolniBasy();
}

void MainMenu::mnuUvolnitNoty_Click() {
    f.releaseCommands.cmdUvolNoty_Click();
}

void MainMenu::mnuUvolnitPultony_Click() {
    f.releaseCommands.cmdUvolniPultony_Click();
}

void MainMenu::mnuUvolnitOdrazky_Click() {
    f.instrumentView.VratOdrazky();
}

void MainMenu::mnuUvolnitVse_Click() {
    f.releaseCommands.cmdUvolKnofl_Click();
}
