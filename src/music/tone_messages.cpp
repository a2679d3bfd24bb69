/*
 * Shows the Czech error boxes of the tone and staff code, each with its own icon; two of them also
 * carry a caption.
 */
#include "music/tone_messages.h"

#include "platform/ui_services.h"

void msgToneNotFound(const QString& tone) {
    // The tone name goes into the first sentence. Each "\r" starts a new line, and the double "\r"
    // leaves an empty line before the closing warning.
    msgBox(QStringLiteral("Nota ") + tone +
               QStringLiteral(" v nastaveném ladění neexistuje.\r"
                              "Zkontrolujte prosím aktuální záznam v písničce a opravte uvedenou notu,\r"
                              "nebo proveďte pomocí programu nový záznam aktuálního akordu znovu.\r\r"
                              "V tuto chvíli tón nemůže být zobrazen !"),
           msg::Icon::Exclamation, QStringLiteral("Chyba při vyhledávání tónu."));
}

void msgUnknownSemitone() {
    msgBox(QStringLiteral("Neznámý půltón"), msg::Icon::None, QString());
}

void msgInvalidStaffNote() {
    msgBox(QStringLiteral("Nota není platná pro tonarku. Nebude zapsána a procedura bude předčasně ukončena. "
                          "Upozorněte prosím na tuto chybu autora programu."),
           msg::Icon::Critical, QStringLiteral("Chyba programu"));
}
