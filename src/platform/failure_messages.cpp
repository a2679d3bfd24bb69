/*
 * Shows the program's failure messages and the messages about a closed spreadsheet component, each
 * as one OK box through msgBox, so they reach whichever UI services ui() picks, the unattended
 * ones included. The failure messages put the contact text from program_info and the failure
 * number into the text.
 */
#include "platform/failure_messages.h"

#include "platform/program_info.h"
#include "platform/ui_services.h"

void msgProgramFailure(int number) {
    msgBox(QStringLiteral("V programu došlo k chybě číslo ") + QString::number(number) +
               QStringLiteral(". Možná budete moci dále pokračovat. V případě problémů kontaktujte ") +
               program::contactText(),
           msg::Icon::Exclamation, QStringLiteral("Neočekávaná chyba programu."));
}

void msgUnexpectedFailure(int number) {
    msgBox(QStringLiteral("Kontaktujte firmu ") + program::contactText() +
               QStringLiteral(" a sdělte číslo chyby ") + QString::number(number),
           msg::Icon::Critical, QStringLiteral("Neočekávaná chyba !"));
}

void msgUnexpectedFailureNumbered(int number) {
    // The lone carriage return starts a new line, since the Qt boxes turn it into a line break.
    msgBox(QStringLiteral("Kontaktujte firmu ") + program::contactText() +
               QStringLiteral("\ra sdělte číslo chyby ") + QString::number(number) + QStringLiteral("."),
           msg::Icon::Critical, QStringLiteral("Neočekávaná chyba !"));
}

void msgComponentClosed() {
    // Each "\r\n" pair becomes a single line break in the Qt boxes.
    msgBox(QStringLiteral("Soubor nelze uložit !\r\nUživatel, nebo jiný program zavřel Excel.\r\n"
                          "Tato chyba může způsobit nestabilitu systému !"),
           msg::Icon::Exclamation, QStringLiteral("Nenalezena externí aplikace."));
}

void msgSongWindowLost() {
    // Same lines as msgComponentClosed except the first, which tells that activating, not saving,
    // failed.
    msgBox(QStringLiteral("Soubor nelze aktivovat !\r\n"
                          "Uživatel, nebo jiný program zavřel Excel.\r\n"
                          "Tato chyba může způsobit nestabilitu systému !"),
           msg::Icon::Exclamation, QStringLiteral("Nenalezena externí aplikace."));
}
