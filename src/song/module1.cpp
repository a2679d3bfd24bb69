/*
 * Holds the spreadsheet component and song names the whole program shares, and wraps access to
 * them. aplikaceExcel throws failure 91 when no component runs, so both activation functions catch
 * that as well as any activation failure. AktivujOknoSkladby fails quietly, while AktivujReadOnly
 * shows a critical box.
 */
#include "song/module1.h"

#include "platform/failure.h"
#include "platform/ui_services.h"

namespace Module1 {
std::optional<excel::Application> AplikaceExcel;
QString NazevSkladby;
QString PuvodniCesta;
QString NazevReadOnly;
} // namespace Module1

excel::Application& aplikaceExcel() {
    // The component is empty before start and after saveSongAtExit resets it.
    if (!Module1::AplikaceExcel)
        throw Failure(Failure::ObjectMissing, QStringLiteral("Tonarka"));
    return *Module1::AplikaceExcel;
}

bool AktivujOknoSkladby() {
    try {
        aplikaceExcel().windows(Module1::NazevSkladby).activate();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

bool AktivujReadOnly() {
    try {
        aplikaceExcel().windows(Module1::NazevReadOnly).activate();
        return true;
    } catch (const Failure&) {
        msgBox(QStringLiteral("Soubor read_only.xls není otevřen. Nelze načítat data ! Ukončete program a "
                              "zkuste to znovu."),
               msg::Icon::Critical, QStringLiteral("Chyba."));
        return false;
    }
}
