/*
 * Writes one grip into the current row of the song workbook by moving the spreadsheet's active
 * cell. zacniRadek clears B..I and writes the key, zapisDoBunky writes a name and steps right,
 * ZapisBasy does the same from the bass column, and posunNaDalsiRadek moves down. writeFromButtons
 * reads the treble buttons' pressed flags and spells each tone in the key; writeFromStaff reads
 * the five note pictures, then sorts them by tone number. Every step starts where the previous one
 * left the cursor. Tones and basses are each capped at seven, and a Failure becomes a message and
 * false.
 */
#include "recording/grip_writer.h"

#include "music/tone_messages.h"
#include "platform/data_folder.h"
#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "platform/program_info.h"
#include "platform/ui_services.h"
#include "platform/xml_reader.h"
#include "recording/entry_staff.h"
#include "song/bass_messages.h"
#include "song/form1.h"
#include "song/grip_cursor.h"
#include "song/grip_row.h"
#include "song/module1.h"

#include <array>
#include <utility>

namespace {

// An eighth pressed tone or bass shows a message and ends that loop, so at most seven are written.
constexpr int maxTones = 7;
constexpr int maxBasses = 7;
constexpr int trebleButtons = 49;
constexpr int bassButtons = 120;
// The bass buttons are visited from this one to 120, then from 1 on.
constexpr int firstBassVisited = 41;

// The eight cells from the cursor: B..I from column B, M..T from column M.
const QString eightCells = QStringLiteral("A1:H1");
const QString firstCell = QStringLiteral("A1");

// How far `column` lies right of column B, where the cursor stands.
constexpr int fromB(char column) {
    // Subtracting character codes gives the column distance because A..Z are consecutive; only
    // single-letter columns fit in a char.
    return column - GripRow::FirstTone;
}

// Brings the song's window to the front; failure 9 when its workbook is gone, 91 without the component.
void aktivujSkladbu() {
    aplikaceExcel().windows(Module1::NazevSkladby).activate();
}

// True when a treble button's pressed flag reads as the number 1.
bool trebleFlag(const QString& tag) {
    bool ok = false;
    return tag.trimmed().toDouble(&ok) == 1 && ok;
}

// True when a bass button's pressed flag reads as true: "True" or a number other than 0.
bool bassFlag(const QString& tag) {
    const QString text = tag.trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    // So "-1" or "2" count as pressed, and "0" or unreadable text do not.
    return text.toDouble(&ok) != 0 && ok;
}

void msgTooManyTones() {
    msgBox(QStringLiteral("Páč asi nemáte více než sedm prstů na pravé ruce, program se Vám na zápis dalších "
                          "knoflíků se vší úctou u tohoto hmatu vykašle. Sťěžovat si můžete u ") +
               program::contactText(),
           msg::Icon::Critical, QStringLiteral("Diagnóza mnohoprstost."));
}

void msgTooManyBasses() {
    msgBox(QStringLiteral("Spočítejte si prosím prsty na levé ruce a pokud jich máte více než sedm, "
                          "kontaktujte odbornou pomoc: ") +
               program::contactText(),
           msg::Icon::Critical, QStringLiteral("Sdělení pro mutanty."));
}

} // namespace

void msgWriteFailure(const Failure& failure) {
    // Only these two numbers get the song-lost message; any other failure is reported by its
    // number.
    if (failure.number() == Failure::SubscriptOutOfRange || failure.number() == Failure::ObjectMissing)
        msgSongWindowLost();
    else
        msgUnexpectedFailure(failure.number());
}

// --- The two writers ---

bool GripWriter::writeFromButtons() {
    try {
        zacniRadek();
        // Read once so every tone of the row is spelled in the same key.
        const QString key = f.cmdStupnice.caption();
        int tones = 0;
        for (int i = 1; i <= trebleButtons; ++i) {
            if (!trebleFlag(f.lbl(i).tag()))
                continue;
            // Checked before writing, so the buttons after the seventh pressed one are not
            // visited.
            if (tones == maxTones) {
                msgTooManyTones();
                break;
            }
            // DejTonVeStupnici leaves its answer in f.Klic.Vysledek, which is read on the next
            // line.
            f.Klic.DejTonVeStupnici(i, key);
            zapisDoBunky(f.Klic.Vysledek.toText());
            ++tones;
        }
        // Runs even when no tone was pressed, and leaves the cursor in the bass columns.
        const bool basses = ZapisBasy();
        // With nothing pressed, the row keeps only the key from zacniRadek, the cursor goes back
        // to column B and f.Prstoklad is not cleared.
        if (tones == 0 && !basses) {
            VyberSloupecB();
            return false;
        }
        // The cursor goes back to column B because the Direction and Fingering offsets are
        // measured from there.
        VyberSloupecB();
        aplikaceExcel()
            .activeCell()
            .offset(0, fromB(GripRow::Direction))
            .setValue(f.SmerTlak ? QStringLiteral("Tlak") : QStringLiteral("Tah"));
        zapisPrstoklad();
        posunNaDalsiRadek();
        return true;
    } catch (const Failure& failure) {
        msgWriteFailure(failure);
        return false;
    }
}

bool GripWriter::writeFromStaff(const QString& smer) {
    try {
        zacniRadek();
        for (int k = 0; k <= 4; ++k) {
            const PictureBox& note = f.picNota(k);
            // A picture at or left of noteOnStaffLeft is not on the staff and writes nothing.
            if (note.left() <= staffKind::noteOnStaffLeft)
                continue;
            const QString name = f.Zapis.ZjistiNotu(static_cast<qint16>(note.top()));
            // Leaves the cells written so far and the cursor inside the row; the row is not moved
            // down.
            if (name.isEmpty()) {
                msgInvalidStaffNote();
                return false;
            }
            zapisDoBunky(name);
        }
        // Fingering and direction are written while the cursor is in column B, which
        // SeradNotyHmatu also needs. ZapisBasy comes last because it moves the cursor, and its
        // result is ignored, so a row without basses still moves down.
        VyberSloupecB();
        zapisPrstoklad();
        aplikaceExcel().activeCell().offset(0, fromB(GripRow::Direction)).setValue(smer);
        SeradNotyHmatu();
        ZapisBasy();
        posunNaDalsiRadek();
        return true;
    } catch (const Failure& failure) {
        msgWriteFailure(failure);
        return false;
    }
}

void GripWriter::zacniRadek() {
    aktivujSkladbu();
    VyberSloupecB();
    const excel::Application& app = aplikaceExcel();
    // "A1:H1" is taken relative to the active cell, so it empties the eight cells from column B.
    app.activeCell().range(eightCells).clearContents();
    // The key goes into the key column of the active cell's row, not relative to the cursor.
    app.range(GripRow::cell(GripRow::Key, app.activeCell().row())).setValue(f.cmdStupnice.caption());
}

void GripWriter::zapisDoBunky(const QString& name) {
    // The active cell belongs to the active window, so the song is brought forward before every
    // write.
    aktivujSkladbu();
    const excel::Application& app = aplikaceExcel();
    app.activeCell().setValue(name);
    // offset(0, 1).range("A1") is the single cell to the right; selecting it makes it the next
    // active cell.
    app.activeCell().offset(0, 1).range(firstCell).select();
}

void GripWriter::zapisPrstoklad() {
    aplikaceExcel().activeCell().offset(0, fromB(GripRow::Fingering)).setValue(f.Prstoklad);
    // Cleared so the next grip's fingering starts empty.
    f.Prstoklad.clear();
}

void GripWriter::posunNaDalsiRadek() {
    const excel::Application& app = aplikaceExcel();
    app.activeCell().offset(1, 0).range(firstCell).select();
    // Shows the row the next grip will be written to.
    f.lblTon.setCaption(QString::number(app.activeCell().row()));
}

// --- Basses ---

bool GripWriter::ZapisBasy() {
    aktivujSkladbu();
    const excel::Application& app = aplikaceExcel();
    // Jumps to the first bass column of the current row; the basses then fill rightwards from
    // there.
    app.range(GripRow::cell(GripRow::FirstBass, app.activeCell().row())).select();
    app.activeCell().range(eightCells).clearContents();
    XmlDocument varimon;
    // The bass names are read from varimon.xml in the data folder on every call.
    varimon.load(dataFile(QStringLiteral("varimon.xml")));
    const XmlNodeList entries = varimon.selectNodes(QStringLiteral("//knoflik"));
    int written = 0;
    for (int n = 0; n < bassButtons; ++n) {
        // Maps n = 0..119 onto buttons 41..120 and then 1..40. n = 0 gives (40 % 120) + 1 = 41, n
        // = 79 gives 120, n = 80 gives (120 % 120) + 1 = 1, and n = 119 gives 40.
        const int j = (firstBassVisited - 1 + n) % bassButtons + 1;
        if (!bassFlag(f.ImgBas(j).tag()))
            continue;
        if (written == maxBasses) {
            msgTooManyBasses();
            break;
        }
        // Button j is looked up at position j of the list. A missing entry or empty bas text shows
        // msgNoSuchBass and does not count toward the seven.
        const XmlElement entry = entries.item(j);
        const XmlElement bas = entry.exists() ? entry.selectSingleNode(QStringLiteral("bas")) : XmlElement();
        const QString name = bas.exists() ? bas.text() : QString();
        if (name.isEmpty()) {
            msgNoSuchBass(QString::number(j));
            continue;
        }
        zapisDoBunky(name);
        ++written;
    }
    return written > 0;
}

// --- Order of the tones ---

void GripWriter::SeradNotyHmatu() {
    // Every read and write below is an offset from this cell, so the cursor must stand in column
    // B.
    const excel::Range first = aplikaceExcel().activeCell();
    std::array<QString, maxTones> names;
    std::array<int, maxTones> numbers;
    // Slots left unread keep noTone, so they fail the test below and are never written back.
    numbers.fill(Varimon12::noTone);
    int read = 0;
    // Reads until the first blank cell or seven cells.
    while (read < maxTones) {
        const Variant cell = first.offset(0, read).value();
        if (cell.isBlank())
            break;
        names[read] = cell.toText();
        f.Klic.DejCisloTonu(names[read]);
        numbers[read] = static_cast<int>(f.Klic.Vysledek.toNumber());
        ++read;
    }
    SeradPodleTonu(numbers, names);
    int written = 0;
    // Writes the kept names packed from the first cell. Numbers 10 and 1 read from B and C sort to
    // 1, 10, so C's name lands in B and B's name in C.
    for (int k = 0; k < maxTones; ++k)
        if (numbers[k] >= 1 && numbers[k] < Varimon12::noTone)
            first.offset(0, written++).setValue(names[k]);
    // A name left out would otherwise leave its neighbour's old text behind.
    for (int k = written; k < read; ++k)
        first.offset(0, k).clearContents();
}

void GripWriter::SeradPodleTonu(std::span<int> klice, std::span<QString> hodnoty) {
    // A bubble sort: each outer pass carries the largest key of 0..i to position i, and the strict
    // > never swaps equal keys, which keeps their order. `hodnoty` must be at least as long as
    // `klice`.
    for (std::size_t i = klice.size(); i-- > 0;)
        for (std::size_t j = 1; j <= i; ++j)
            if (klice[j - 1] > klice[j]) {
                std::swap(klice[j - 1], klice[j]);
                std::swap(hodnoty[j - 1], hodnoty[j]);
            }
}
