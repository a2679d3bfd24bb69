/*
 * Starts and stops the spreadsheet application the program drives, and reports songs the last exit
 * could not save normally. Start-up uses one short-lived instance to record and replace the
 * default file path, then keeps a second instance in Module1::AplikaceExcel. Shutdown saves,
 * quits, restores the recorded path and clears the stored instance. Failures from either step
 * become message boxes instead of escaping.
 */
#include "song/excel_session.h"

#include "excel/rescue.h"
#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "platform/ui_services.h"
#include "song/module1.h"
#include "song/songs_folder.h"

#include <QDir>

namespace {

// The paths in native form, one on each line.
QString pathLines(const QStringList& paths) {
    QStringList shown;
    for (const QString& path : paths)
        shown << QDir::toNativeSeparators(path);
    return shown.join(QStringLiteral("\r\n"));
}

// The start-up's message for failure `number`.
void msgStartFailure(int number) {
    // Only CannotCreateObject gets the installation-required message; any other number goes to
    // msgUnexpectedFailure.
    if (number != Failure::CannotCreateObject) {
        msgUnexpectedFailure(number);
        return;
    }
    msgBox(QStringLiteral("Tento program vyžaduje instalaci Microsoft Excelu na Vašem počítači !\r\n"
                          "Jestliže nemáte nainstalován Microsoft Excel verzi 97 nebo vyšší,\r\n"
                          "nelze tento program z licenčních důvodů používat !"),
           msg::Icon::Exclamation, QStringLiteral("Nenalezena externí aplikace. Program bude ukončen."));
}

// The shutdown's message for failure `number`.
void msgShutdownFailure(int number) {
    const QString title = QStringLiteral("Nestandardní ukončení.");
    // ObjectMissing warns against closing the application by hand, ApplicationDefined that saving
    // failed; anything else is unexpected.
    switch (number) {
    case Failure::ObjectMissing:
        msgBox(QStringLiteral("Nezavírejte příště prosím Excel ručně !\r\nAplikace si ho ovládá sama."),
               msg::Icon::Exclamation, title);
        break;
    case Failure::ApplicationDefined:
        msgBox(QStringLiteral("Chyba při ukládání souboru !\r\nData v písni mohou být ztracena."),
               msg::Icon::Exclamation, title);
        break;
    default:
        msgUnexpectedFailure(number);
        break;
    }
}

} // namespace

bool SpustExcel() {
    try {
        const excel::Application first = excel::createApplication();
        // The first instance only reads and replaces the default file path and is quit; the
        // instance the program keeps is created afterwards.
        Module1::PuvodniCesta = first.defaultFilePath();
        first.setDefaultFilePath(songsFolder::shown(songsFolder::path()));
        first.quit();
        Module1::AplikaceExcel = excel::createApplication();
        Module1::AplikaceExcel->setVisible(true);
        return true;
    } catch (const Failure& failure) {
        // Clears the stored instance, so after a failed start none is left; false reports the
        // failure to the caller.
        Module1::AplikaceExcel.reset();
        msgStartFailure(failure.number());
        return false;
    }
}

void UkonciExcel() {
    // The workbook is saved only when the song's window can be activated; a failed save is
    // reported but does not stop the quit.
    if (AktivujOknoSkladby()) {
        try {
            aplikaceExcel().activeWorkbook().save();
        } catch (const Failure& failure) {
            msgShutdownFailure(failure.number());
        }
    }
    // A component the user quit can no longer be quit, but its default path can still be restored.
    bool reported = false;
    try {
        aplikaceExcel().quit();
    } catch (const Failure& failure) {
        msgShutdownFailure(failure.number());
        // Remembered so that one shutdown shows at most one box when the path restore fails after
        // quitting already failed.
        reported = true;
    }
    try {
        aplikaceExcel().setDefaultFilePath(Module1::PuvodniCesta);
    } catch (const Failure& failure) {
        if (!reported)
            msgShutdownFailure(failure.number());
    }
    // Cleared whatever happened above, so the quit instance is not used again.
    Module1::AplikaceExcel.reset();
}

void tellRescuedSongs() {
    const excel::rescue::Remembered told = excel::rescue::remembered();
    if (told.isEmpty())
        return;
    QStringList parts;
    if (!told.copies.isEmpty())
        parts << QStringLiteral("Při minulém ukončení programu nešlo píseň uložit do jejího souboru.\r\n"
                                "Píseň i se změnami je uložena v souboru:\r\n") +
                     pathLines(told.copies);
    if (!told.lost.isEmpty())
        parts << QStringLiteral(
                     "Při minulém ukončení programu nešlo změny písně uložit do žádného souboru.\r\n"
                     "Změny jsou ztraceny v písni:\r\n") +
                     pathLines(told.lost);
    // Each nonempty list gets its own paragraph; the icon is a warning whenever changes were lost,
    // otherwise information.
    msgBox(parts.join(QStringLiteral("\r\n\r\n")),
           told.lost.isEmpty() ? msg::Icon::Information : msg::Icon::Exclamation,
           QStringLiteral("Neuložené změny písně."));
    // What the box named is forgotten only once someone could read it.
    if (isAttended())
        excel::rescue::forget(told);
}
