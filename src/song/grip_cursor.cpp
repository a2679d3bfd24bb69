/*
 * Moves the song's cursor to column B of its current row. It also narrows a 64-bit worksheet row
 * to the window's 16-bit number, throwing an overflow failure for rows outside -32768..32767.
 */
#include "song/grip_cursor.h"

#include "platform/failure.h"
#include "platform/ui_services.h"
#include "song/grip_row.h"
#include "song/module1.h"

#include <limits>

void VyberSloupecB() {
    try {
        excel::Application& app = aplikaceExcel();
        app.range(GripRow::cell(GripRow::FirstTone, app.activeCell().row())).select();
    } catch (const Failure&) {
        // The failure is absorbed after the box, so the caller goes on.
        msgBox(QStringLiteral("Umístění kurzoru do sloupce B se nezdařilo."), msg::Icon::Information,
               QStringLiteral("Chyba"));
    }
}

qint16 rowNumber16(qint64 row) {
    if (row > std::numeric_limits<qint16>::max() || row < std::numeric_limits<qint16>::min())
        throw Failure(Failure::Overflow, QStringLiteral("Tonarka"));
    return static_cast<qint16>(row);
}
