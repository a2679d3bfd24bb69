/*
 * Turns the failure number of a spreadsheet call into a message with its own icon and title. The
 * sentence `konec` is appended in each known case.
 */
#include "conversion/conversion_failure.h"

#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "platform/ui_services.h"

void msgConversionFailure(const Failure& failure, const QString& konec) {
    switch (failure.number()) {
    // The song's window could not be found, which the message attributes to the file having been
    // closed.
    case Failure::SubscriptOutOfRange:
        msgBox(QStringLiteral("Okno písně nelze aktivovat !\r\nUživatel, nebo jiný program zavřel soubor s "
                              "písní.\r\n") +
                   konec,
               msg::Icon::Exclamation, QStringLiteral("Nenalezena aktuální skladba."));
        break;
    case Failure::ObjectMissing:
        msgBox(QStringLiteral("Uživatel, nebo jiný program zavřel Excel.\r\n") + konec,
               msg::Icon::Exclamation, QStringLiteral("Nenalezena externí aplikace."));
        break;
    case Failure::ApplicationDefined:
        // The spreadsheet's own description is inserted after a space only when it has one.
        msgBox(QStringLiteral("Excel odmítl provést požadovanou operaci.") +
                   (failure.description().isEmpty() ? QString() : QLatin1Char(' ') + failure.description()) +
                   QStringLiteral("\r\n") + konec,
               msg::Icon::Critical, QStringLiteral("Operace se nezdařila."));
        break;
    // Unknown numbers get the generic message, without `konec`.
    default:
        msgUnexpectedFailure(failure.number());
    }
}
