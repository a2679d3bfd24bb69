/*
 * Lights bass buttons for the grip on the active row. The cursor moves to the row's first bass
 * cell, and each bass name from there rightwards is looked up among the knoflik entries of
 * varimon.xml. The matching button gets the lit face for push or pull. An unknown name gets a
 * message and the scan goes on; any Failure ends the display with a message.
 */
#include "reading/bass_display.h"

#include "platform/data_folder.h"
#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "platform/xml_reader.h"
#include "reading/row_text.h"
#include "song/bass_messages.h"
#include "song/form1.h"
#include "song/grip_row.h"
#include "song/module1.h"

namespace {
// The entries the lookup scans: index 0 and the buttons 1..120.
constexpr qsizetype lastEntry = 120;

// The bass button a `cislo` text names; failure 13 when it is no whole number.
int buttonNumber(const QString& cislo) {
    bool ok = false;
    const int b = cislo.trimmed().toInt(&ok);
    if (!ok)
        throw Failure(Failure::TypeMismatch, QStringLiteral("Tonarka"));
    return b;
}

// Brings the song's window to the front again.
void aktivujSkladbu() {
    aplikaceExcel().windows(Module1::NazevSkladby).activate();
}
} // namespace

void BassDisplay::ZobrazBasyTlak() {
    zobrazBasy(true);
}

void BassDisplay::ZobrazBasyTah() {
    zobrazBasy(false);
}

void BassDisplay::zobrazBasy(bool tlak) {
    try {
        excel::Application& app = aplikaceExcel();
        aktivujSkladbu();
        const int row = app.activeCell().row();
        // The scan starts at the first bass cell of the row the cursor was on.
        app.range(GripRow::cell(GripRow::FirstBass, row)).select();
        // Only push rewrites the bass text, and it does so before the blank check, so even a row
        // whose first bass cell is blank gets its bass text written.
        if (tlak)
            f.lblBasy.setCaption(nineCellsText(GripRow::FirstBass, row));
        if (app.activeCell().value().isBlank())
            return;
        XmlDocument varimon;
        // Loaded once per display; load reuses the earlier parse when the file's bytes are
        // unchanged.
        varimon.load(dataFile(QStringLiteral("varimon.xml")));
        const XmlNodeList entries = varimon.selectNodes(QStringLiteral("//knoflik"));
        while (true) {
            const QString name = app.activeCell().value().toText();
            if (const std::optional<int> b = najdiKnoflik(entries, name))
                rozsvitBas(*b, tlak);
            else
                msgNoSuchBass(name);
            // The song window is activated again before each move, so the offset applies to its
            // active cell.
            aktivujSkladbu();
            app.activeCell().offset(0, 1).range(QStringLiteral("A1")).select();
            if (app.activeCell().value().isBlank())
                return;
        }
    } catch (const Failure& failure) {
        msgUnexpectedFailure(failure.number());
    }
}

std::optional<int> BassDisplay::najdiKnoflik(const XmlNodeList& entries, const QString& name) {
    // The scan stops after entry 120 even if the file holds more entries.
    for (qsizetype i = 0; i <= lastEntry && i < entries.length(); ++i) {
        const XmlElement bas = entries.item(i).selectSingleNode(QStringLiteral("bas"));
        // An entry without a bas child ends the search at once, so later entries are never
        // checked.
        if (!bas.exists())
            return std::nullopt;
        if (bas.text() != name)
            continue;
        const XmlElement cislo = entries.item(i).selectSingleNode(QStringLiteral("cislo"));
        if (!cislo.exists())
            return std::nullopt;
        return buttonNumber(cislo.text());
    }
    return std::nullopt;
}

void BassDisplay::rozsvitBas(int b, bool tlak) {
    Image& bass = f.ImgBas(b);
    // Buttons 30, 26 and 34 have faces of their own; every other button takes the plain face of
    // the direction.
    if (b == 30)
        bass.setPicture((tlak ? f.imgBaTlakC : f.imgBaTahC).picture());
    else if (b == 26 || b == 34)
        bass.setPicture((tlak ? f.imgBaTlakMriz : f.imgBaTahMriz).picture());
    else
        bass.setPicture((tlak ? f.imgBaTlak1 : f.imgBaTah1).picture());
}
