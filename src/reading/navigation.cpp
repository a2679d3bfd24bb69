/*
 * Moves the song's cursor one grip, one row, at a time through the active sheet and refreshes the
 * form after every move. Each move resets the instrument displays, shows the new row number and
 * grip labels, enables or disables the back commands, and redraws or re-marks the staff page. The
 * combined commands run a move and then a push, pull or recorded-direction read. Automatic reading
 * repeats the recorded-direction move on each timer tick, and ticking_ keeps two ticks from
 * overlapping.
 */
#include "reading/navigation.h"

#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "platform/program_info.h"
#include "platform/ui_services.h"
#include "song/form1.h"
#include "song/grip_cursor.h"
#include "song/grip_row.h"
#include "song/module1.h"

#include <QScopedValueRollback>

namespace {
// Back colours of the two recorded-direction commands after a push grip and after a pull grip.
const OleColor pushColor = 0xC000C0;
const OleColor pullColor = 0xFF8080;
// The song's first grip cell, written the way address() gives it; reaching it disables the back
// commands.
const QString firstRow = QStringLiteral("$B$1");
// Taken relative to a cell, this range is that cell alone, so selecting it collapses the selection
// to one cell.
const QString topLeft = QStringLiteral("A1");
// "Poslední" looks for the song's end within this many rows first.
const int searchedRows = 500;

// The first empty cell of `cells` after the cell `after`, row by row.
excel::Range findEmpty(const excel::Range& cells, const excel::Range& after) {
    // Searching for an empty string finds a blank cell. The search starts after `after` and wraps
    // round to the start of the range.
    return cells.find(QString(), after, excel::LookIn::Formulas, excel::LookAt::Part,
                      excel::SearchOrder::ByRows, excel::SearchDirection::Next, false);
}

// The first empty cell after B1 within the selected rows; when every one of them holds a grip, the first
// empty cell of column B below them.
excel::Range songEnd(const excel::Application& app) {
    // cmdPosledni_Click has already selected rows 1..searchedRows of the grip column, so the
    // search looks there first.
    try {
        return findEmpty(app.selection(), app.activeCell());
    } catch (const Failure& failure) {
        // Only ObjectMissing leads on to the search below; every other failure passes to the
        // caller.
        if (failure.number() != Failure::ObjectMissing)
            throw;
    }
    // Covers rows searchedRows + 1 (501) to the sheet's last row. Searching after the last cell
    // makes the wrapped search begin at row 501.
    const excel::Range below =
        app.range(GripRow::cells(GripRow::FirstTone, searchedRows + 1, excel::maxRows));
    return findEmpty(below, app.range(GripRow::cell(GripRow::FirstTone, excel::maxRows)));
}

void msgNoDirection() {
    msgBox(QStringLiteral("Další záznam neuveden, nebo chybí informace o směru tahu měchu."),
           msg::Icon::Critical, QStringLiteral("Neprovedeno."));
}
} // namespace

// Each handler holds `this`, so this object must stay alive at this address for as long as the
// form can fire them.
Navigation::Navigation(Form1& form) : f(form) {
    f.cmdPrvni.onClick = [this] {
        cmdPrvni_Click();
    };
    f.cmdPredchozi.onClick = [this] {
        cmdPredchozi_Click();
    };
    f.cmdDalsi.onClick = [this] {
        cmdDalsi_Click();
    };
    f.cmdPosledni.onClick = [this] {
        cmdPosledni_Click();
    };
    f.cmdDalsiTlak.onClick = [this] {
        cmdDalsiTlak_Click();
    };
    f.cmdDalsiTah.onClick = [this] {
        cmdDalsiTah_Click();
    };
    f.cmdPredTlak.onClick = [this] {
        cmdPredTlak_Click();
    };
    f.cmdPredTah.onClick = [this] {
        cmdPredTah_Click();
    };
    f.cmdJakDal.onClick = [this] {
        cmdJakDal_Click();
    };
    f.cmdJakDalZpet.onClick = [this] {
        cmdJakDalZpet_Click();
    };
    f.cmdTimer.onClick = [this] {
        cmdTimer_Click();
    };
    f.Slider1.onChange = [this] {
        Slider1_Change();
    };
    f.Timer1.onTimer = [this] {
        Timer1_Timer();
    };
}

// --- Moves ---

void Navigation::cmdPrvni_Click() {
    // Unlike the other moves, this one also clears the tones lit on the piano keys.
    resetDisplays();
    f.instrumentView.SmazTonyKlaves();
    try {
        const excel::Application& app = aplikaceExcel();
        app.windows(Module1::NazevSkladby).activate();
        app.range(GripRow::cell(GripRow::FirstTone, 1)).select();
        // The first grip has nothing above it.
        f.navigationState.ZakazZpet();
        showRow();
        // Draws a new page starting from this row; this also sets PoradiHmatu to 1.
        f.staffPage.ZobrazStrankuNot();
    } catch (const Failure& failure) {
        reportMoveFailure(failure);
    }
}

void Navigation::cmdPredchozi_Click() {
    resetDisplays();
    VyberSloupecB();
    try {
        const excel::Application& app = aplikaceExcel();
        // Already on the first grip: only the back commands change, and PoradiHmatu stays as it
        // is.
        if (app.activeCell().address() == firstRow) {
            f.navigationState.ZakazZpet();
            return;
        }
        app.activeCell().offset(-1, 0).range(topLeft).select();
        showRow();
        if (app.activeCell().address() == firstRow)
            f.navigationState.ZakazZpet();
        // PoradiHmatu follows the grip's place on the staff page. OznacAktualniHmat draws a new
        // page when it drops to 0 or no longer matches the row.
        --f.PoradiHmatu;
        f.staffPage.OznacAktualniHmat();
    } catch (const Failure& failure) {
        reportMoveFailure(failure);
    }
}

void Navigation::cmdDalsi_Click() {
    resetDisplays();
    VyberSloupecB();
    try {
        // Moves one row down without looking at its content. The back commands come on because a
        // row now lies above.
        aplikaceExcel().activeCell().offset(1, 0).range(topLeft).select();
        showRow();
        f.navigationState.PovolZpet();
        ++f.PoradiHmatu;
        f.staffPage.OznacAktualniHmat();
    } catch (const Failure& failure) {
        reportMoveFailure(failure);
    }
}

void Navigation::cmdPosledni_Click() {
    resetDisplays();
    try {
        const excel::Application& app = aplikaceExcel();
        // Selecting this range makes its first cell, the first grip, the active cell.
        app.range(GripRow::cells(GripRow::FirstTone, 1, searchedRows)).select();
        // A blank first grip means an empty song, so the cursor stays on it.
        if (app.activeCell().value().isBlank()) {
            app.activeCell().select();
            f.navigationState.ZakazZpet();
            return;
        }
        songEnd(app).activate();
        // The last grip is the row just above the first empty cell.
        app.activeCell().offset(-1, 0).range(topLeft).select();
        showRow();
        if (app.activeCell().address() == firstRow)
            f.navigationState.ZakazZpet();
        else
            f.navigationState.PovolZpet();
    } catch (const Failure& failure) {
        reportMoveFailure(failure);
    }
}

void Navigation::resetDisplays() {
    f.instrumentView.UvolniDiskant();
    f.instrumentView.UvolniKlavesy();
    f.instrumentView.UvolniBasy();
    f.instrumentView.UvolniIntervaly();
}

void Navigation::showRow() {
    // The label shows the sheet row number of the current grip.
    f.lblTon.setCaption(QString::number(aplikaceExcel().activeCell().row()));
    f.gripLabels.ZobrazPopisHmatu();
}

void Navigation::reportMoveFailure(const Failure& failure) {
    // Only ApplicationDefined failures get the long message that names their source and number;
    // any other number gets the general message.
    if (failure.number() != Failure::ApplicationDefined) {
        msgUnexpectedFailure(failure.number());
        return;
    }
    msgBox(
        QStringLiteral("Při komunikaci s aplikací ") + failure.source() +
            QStringLiteral(" došlo k chybě č ") + QString::number(failure.number()) +
            QStringLiteral(".\r\nProgram ") + program::title() +
            QStringLiteral(" zřejmě ztratil kontrolu nad operacemi, které jste vykonal v tabulce s písní.\r\n"
                           "Pro opravu klikněte prosím znovu do tabulky s písní, posuňte kurzor na jinou "
                           "buňku a pak to zkuste znovu !"),
        msg::Icon::Exclamation,
        QStringLiteral("Omlouváme se za vzniklé nedopatření ke kterému dochází maximálně jednou za ..."));
}

// --- Moves shown as push, as pull, or in the recorded direction ---

void Navigation::cmdDalsiTlak_Click() {
    cmdDalsi_Click();
    f.readCommands.cmdReadTlak_Click();
}

void Navigation::cmdDalsiTah_Click() {
    cmdDalsi_Click();
    f.readCommands.cmdReadTah_Click();
}

void Navigation::cmdPredTlak_Click() {
    cmdPredchozi_Click();
    f.readCommands.cmdReadTlak_Click();
}

void Navigation::cmdPredTah_Click() {
    cmdPredchozi_Click();
    f.readCommands.cmdReadTah_Click();
}

void Navigation::cmdJakDal_Click() {
    cmdDalsi_Click();
    CtiPodleSmeru();
}

void Navigation::cmdJakDalZpet_Click() {
    cmdPredchozi_Click();
    CtiPodleSmeru();
}

void Navigation::CtiPodleSmeru() {
    QString direction;
    try {
        const excel::Application& app = aplikaceExcel();
        // Reads the direction cell of the cursor's row as text, such as "Tlak" or "Tah".
        direction = app.range(GripRow::cell(GripRow::Direction, app.activeCell().row())).value().toText();
    } catch (const Failure& failure) {
        // A failed read leaves the grip, the colours and the timer as they were.
        msgUnexpectedFailure(failure.number());
        return;
    }
    if (direction == QLatin1String("Tlak")) {
        f.readCommands.cmdReadTlak_Click();
        f.cmdJakDal.setBackColor(pushColor);
        f.cmdJakDalZpet.setBackColor(pushColor);
    } else if (direction == QLatin1String("Tah")) {
        f.readCommands.cmdReadTah_Click();
        f.cmdJakDal.setBackColor(pullColor);
        f.cmdJakDalZpet.setBackColor(pullColor);
    } else {
        // Any other value, a blank included, stops automatic reading, so the timer does not repeat
        // this message on every tick.
        f.Timer1.setEnabled(false);
        msgNoDirection();
        f.cmdJakDal.setBackColor(oleColor::inactiveBorder);
        f.cmdJakDalZpet.setBackColor(oleColor::inactiveBorder);
        f.instrumentView.SmazTonyKlaves();
    }
}

// --- Automatic reading ---

void Navigation::cmdTimer_Click() {
    // Toggles the timer; its interval comes from Slider1_Change.
    f.Timer1.setEnabled(!f.Timer1.enabled());
}

void Navigation::Timer1_Timer() {
    // Automatic reading switches itself off when the command that starts it is disabled.
    if (!f.cmdTimer.enabled()) {
        f.Timer1.setEnabled(false);
        return;
    }
    // A window shown in place of the main window works on the song: no step under it.
    if (ticking_ || f.hiddenForWindow())
        return;
    // ticking_ is true for the length of this tick and returns to false on any exit, an exception
    // included.
    const QScopedValueRollback running(ticking_, true);
    cmdJakDal_Click();
}

void Navigation::Slider1_Change() {
    const int v = f.Slider1.value();
    // Each positive step shortens the interval by 380 and each negative step lengthens it by 800.
    // For example, 2 gives 1240, 0 gives 2000 and -1 gives 2800.
    f.Timer1.setInterval(v > 0 ? 2000 - 380 * v : 2000 - 800 * v);
}
