/*
 * Shows a critical message box, with a fixed title, naming the bass tone that was not found.
 */
#include "song/bass_messages.h"

#include "platform/ui_services.h"

void msgNoSuchBass(const QString& name) {
    msgBox(QStringLiteral("Basový tón ") + name +
               QStringLiteral(" neexistuje, nebo není načten soubor varimon.xml !"),
           msg::Icon::Critical, QStringLiteral("Neexistující bas."));
}
