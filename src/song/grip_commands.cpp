/*
 * Binds the four push and pull commands to two write paths. The button path hands the direction
 * through the form's SmerTlak; the staff path hands it as the text "Tlak" or "Tah". After the
 * writer succeeds, ukazDalsiHmat reads the direction cell of the now active row and previews it.
 * Then the cursor moves to column B and the grip labels are refreshed. Only the button path
 * advances PoradiHmatu and marks the staff page. A failure at any step ends the path before
 * PovolZpet, so going back is enabled only after a full write.
 */
#include "song/grip_commands.h"

#include "platform/failure.h"
#include "recording/grip_writer.h"
#include "song/form1.h"
#include "song/grip_cursor.h"
#include "song/grip_row.h"
#include "song/module1.h"

namespace {
// The look-ahead's colours of the two recorded-direction commands.
constexpr OleColor pushColor = 0x8080FF;
constexpr OleColor pullColor = 0xFF8080;
} // namespace

GripCommands::GripCommands(Form1& form) : f(form) {
    f.cmdTlak.onClick = [this] {
        cmdTlak_Click();
    };
    f.cmdTah.onClick = [this] {
        cmdTah_Click();
    };
    f.cmdTlakNoty.onClick = [this] {
        cmdTlakNoty_Click();
    };
    f.cmdTahNoty.onClick = [this] {
        cmdTahNoty_Click();
    };
}

void GripCommands::cmdTlak_Click() {
    // The button path carries the direction only in SmerTlak, so it is set before the write.
    f.SmerTlak = true;
    ZapisHmatZKnofliku();
}

void GripCommands::cmdTah_Click() {
    f.SmerTlak = false;
    ZapisHmatZKnofliku();
}

void GripCommands::cmdTlakNoty_Click() {
    ZapisHmatZNot(QStringLiteral("Tlak"));
}

void GripCommands::cmdTahNoty_Click() {
    ZapisHmatZNot(QStringLiteral("Tah"));
}

void GripCommands::ZapisHmatZKnofliku() {
    if (!f.gripWriter.writeFromButtons() || !ukazDalsiHmat())
        return;
    VyberSloupecB();
    try {
        f.gripLabels.ZobrazPopisHmatu();
        // The count rises only after the labels are shown without failure, and before
        // OznacAktualniHmat, which therefore marks the new count.
        ++f.PoradiHmatu;
        f.staffPage.OznacAktualniHmat();
    } catch (const Failure& failure) {
        msgWriteFailure(failure);
        return;
    }
    f.navigationState.PovolZpet();
}

void GripCommands::ZapisHmatZNot(const QString& smer) {
    if (!f.gripWriter.writeFromStaff(smer) || !ukazDalsiHmat())
        return;
    VyberSloupecB();
    try {
        f.gripLabels.ZobrazPopisHmatu();
    } catch (const Failure& failure) {
        msgWriteFailure(failure);
        return;
    }
    f.navigationState.PovolZpet();
}

bool GripCommands::ukazDalsiHmat() {
    QString direction;
    try {
        const excel::Application& app = aplikaceExcel();
        direction = app.range(GripRow::cell(GripRow::Direction, app.activeCell().row())).value().toText();
    } catch (const Failure& failure) {
        msgWriteFailure(failure);
        return false;
    }
    // Any other text, an empty cell included, reads no grip and leaves the colours, yet still
    // returns true so the write path carries on.
    if (direction == QLatin1String("Tlak")) {
        f.readCommands.cmdReadTlak_Click();
        f.cmdJakDal.setBackColor(pushColor);
        f.cmdJakDalZpet.setBackColor(pushColor);
    } else if (direction == QLatin1String("Tah")) {
        f.readCommands.cmdReadTah_Click();
        f.cmdJakDal.setBackColor(pullColor);
        f.cmdJakDalZpet.setBackColor(pullColor);
    }
    return true;
}
