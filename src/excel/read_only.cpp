/*
 * Builds the Czech messages shown when a workbook is in use by someone else, is write-protected,
 * or cannot be saved. When asked, it returns the user's answers: whether to open read-only, and
 * which other file name to save under. Paths are shown with native separators, and message lines
 * are joined with \r\n.
 */
#include "excel/read_only.h"

#include "excel/lock_file.h"
#include "platform/ui_services.h"

#include <QDir>
#include <QFileInfo>

namespace excel::readOnly {

namespace {
const QString title = QStringLiteral("Píseň jen pro čtení.");
}

bool askOpenReadOnly(const QString& path, const LockHolder& holder) {
    // Only a Yes answer opens the workbook read-only; any other answer counts as No.
    return msgBox(QStringLiteral("Píseň %1 právě používá %2 (od %3).\r\nChcete ji otevřít jen pro čtení ?")
                      .arg(QFileInfo(path).fileName(), holder.user, holder.time),
                  msg::Buttons::YesNo, msg::Icon::Question,
                  QStringLiteral("Píseň je používána.")) == msg::Answer::Yes;
}

QString inUse(const LockHolder& holder) {
    return QStringLiteral("Píseň právě používá %1 (od %2).").arg(holder.user, holder.time);
}

void tellWriteProtected(const QString& path) {
    msgBox(QStringLiteral("Soubor je chráněn proti zápisu.\r\n") + QDir::toNativeSeparators(path) +
               QStringLiteral("\r\nZměny v písni lze uložit jen pod jiným názvem."),
           msg::Icon::Information, title);
}

// Returns nothing when the user declines. Otherwise it returns whatever the save dialog gives,
// filtered to .xls files and started in the workbook's folder.
std::optional<QString> askOtherName(const QString& path, const QString& reason) {
    if (msgBox(QStringLiteral("Píseň nelze uložit !\r\n") + reason + QStringLiteral("\r\n") +
                   QDir::toNativeSeparators(path) +
                   QStringLiteral("\r\nChcete píseň uložit pod jiným názvem ?"),
               msg::Buttons::YesNo, msg::Icon::Exclamation, title) != msg::Answer::Yes)
        return std::nullopt;
    return ui().saveFileName(QStringLiteral("Excel Files,*.xls"),
                             QStringLiteral("Uložte píseň pod jiným názvem !"),
                             QFileInfo(path).absolutePath());
}

} // namespace excel::readOnly
