/*
 * Sends the main window's key button to a modal frmStupnice, keeping the main window hidden while
 * it is open.
 */
#include "dialogs/key_dialog.h"

#include "dialogs/frm_stupnice.h"
#include "platform/ui_services.h"
#include "song/form1.h"

KeyDialog::KeyDialog(Form1& form) : f(form) {
    f.cmdStupnice.onClick = [this] {
        cmdStupnice_Click();
    };
}

void KeyDialog::cmdStupnice_Click() {
    f.instrumentView.VratPredznamenani();
    f.hide();
    frmStupnice dialog(f);
    ui().showModal(dialog);
    f.show();
}
