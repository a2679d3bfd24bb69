/*
 * Binds the main window's menu items to handlers, most of which delegate to the form's command and
 * view objects. The two toggles flip their check mark first, act on the new state and store it
 * with flagText. The dialog items hide the main window: the covered-rows dialog is waited for and
 * the window then shown again, while the others are shown without waiting, and nothing here shows
 * the main window again.
 */
#include "song/main_menu.h"

#include "conversion/frm_konverze.h"
#include "dialogs/frm_browser.h"
#include "dialogs/frm_nastaveni.h"
#include "dialogs/frm_zmena_cesty.h"
#include "dialogs/mail_link.h"
#include "platform/data_folder.h"
#include "platform/settings_store.h"
#include "platform/ui_services.h"
#include "song/form1.h"
#include "song/stored_settings.h"

MainMenu::MainMenu(Form1& form) : f(form) {
    f.mnuKonverze->onClick = [this] {
        mnuKonverze_Click();
    };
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
    f.mnuNastavCestu->onClick = [this] {
        mnuNastavCestu_Click();
    };
    f.mnuPrekrytRady->onClick = [this] {
        mnuPrekrytRady_Click();
    };
    f.mnuMailAutorovi->onClick = [this] {
        mnuMailAutorovi_Click();
    };
    f.mnuhtm->onClick = [this] {
        mnuhtm_Click();
    };
    f.mnuOProgramu->onClick = [this] {
        mnuOProgramu_Click();
    };
}

void MainMenu::mnuKonverze_Click() {
    // The timer stays off after this, and nothing here restarts it.
    f.Timer1.setEnabled(false);
    f.hide();
    // The dialog deletes itself on close; Form_Load runs before it is shown.
    auto* dialog = new frmKonverze(f);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->Form_Load();
    dialog->show();
}

void MainMenu::mnu2Rady_Click() {
    // The flipped check mark is read back, so the action and the stored value both follow the new
    // state.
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
    // Only Yes closes. Closing deletes the window (WA_DeleteOnClose from Main), and its
    // destruction quits the application.
    if (msgBox(QStringLiteral("Opravdu chcete ukončit program ?"), msg::Buttons::YesNo, msg::Icon::None,
               QStringLiteral("Konec programu !")) == msg::Answer::Yes)
        f.close();
}

void MainMenu::mnuUvolnitDiskant_Click() {
    // The diskant, notes, semitones and "all" items reuse the release commands, while the basses
    // and naturals items go straight to InstrumentView.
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

void MainMenu::mnuNastavCestu_Click() {
    f.hide();
    (new frmZmenaCesty(f))->show();
}

void MainMenu::mnuPrekrytRady_Click() {
    f.hide();
    {
        // The block ends the dialog's life before the main window is shown again.
        frmNastaveni dialog(f);
        ui().showModal(dialog);
    }
    f.show();
}

void MainMenu::mnuMailAutorovi_Click() {
    msgBox(mail::notice(), msg::Icon::Information, QStringLiteral("Děkuji za Váš příspěvek."));
    f.setTopmost(false);
    ui().openLink(mail::link());
}

void MainMenu::mnuhtm_Click() {
    f.hide();
    auto* help = new frmBrowser(f);
    help->Form_Load();
    // The help window is loaded before the manual from the data folder is opened in it.
    help->brwWebBrowser.Navigate(dataFile(QStringLiteral("Bravík.htm")));
}

void MainMenu::mnuOProgramu_Click() {
    f.aboutBox.cmdOPrg_Click();
}
