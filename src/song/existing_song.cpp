#include "song/existing_song.h"

#include "platform/files.h"
#include "platform/ui_services.h"

#include <QFileInfo>

bool FileExists(const QString& soubor) {
    // Anything standing at the path (a folder too) keeps a new song from being saved there.
    while (QFileInfo::exists(soubor)) {
        if (msgBox(QStringLiteral("Přejete si vymazat z disku původní písničku a nahradit ji novou ?"),
                   msg::Buttons::YesNo, msg::Icon::Exclamation,
                   QStringLiteral("Tato skladba již existuje!")) == msg::Answer::No)
            return true;
        if (!deleteFile(soubor)) {
            msgBox(QStringLiteral("Soubor nelze smazat. Přístup byl odmítnut."), msg::Icon::Critical,
                   QStringLiteral("Chyba při mazání souboru."));
            return true;
        }
    }
    return false;
}
