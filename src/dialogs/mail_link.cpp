/*
 * Supplies the notice shown before the mail client starts, and a mailto link with the program's
 * address, a fixed subject and a fixed body.
 */
#include "dialogs/mail_link.h"

#include "platform/program_info.h"

namespace mail {

QString notice() {
    return QStringLiteral("Bude spuštěn Váš výchozí poštovní klient. Minimalizujte Bravíka na lištu a potom "
                          "můžete přiložit nějaké písničky nebo napsat jinou zprávu. Program po stisku "
                          "tlačítka Odeslat nevyžaduje okamžité připojení k internetu. Zpráva se odešle "
                          "automaticky až se připojíte kdykoliv později. Vaše písničky jsou na disku C v "
                          "adresáři Dokumenty/Vuvozevad.");
}

QString link() {
    // The subject, the body and the trailing quote are joined as they are; nothing is
    // percent-encoded here.
    return QStringLiteral("mailto:") + program::mailAddress() +
           QStringLiteral("?subject=Z Tonarky verze 2.1&body=Dobrý den & attach = ") + QLatin1Char('"');
}

} // namespace mail
