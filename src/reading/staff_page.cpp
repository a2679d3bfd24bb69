/*
 * Draws the staff page: up to sixteen grips from the current row down, one small staff per column.
 * Each staff holds up to five note heads with their flats and sharps, and the grip's syllable sits
 * below it. Column k uses note, flat and sharp pictures 5k..5k+4, so the sixteen columns use
 * pictures 5..84. ZobrazStrankuNot stores the page's first row and the grip's place on the page in
 * the form. OznacAktualniHmat compares the cursor with these to either move the red mark or draw a
 * new page.
 */
#include "reading/staff_page.h"

#include "music/cls_noty.h"
#include "music/staff_height.h"
#include "music/tone_messages.h"
#include "platform/failure.h"
#include "platform/failure_messages.h"
#include "platform/ui_services.h"
#include "song/form1.h"
#include "song/grip_cursor.h"
#include "song/grip_row.h"
#include "song/module1.h"

namespace {
// Grips on one page; this is also the number of syllable labels.
constexpr int pageColumns = 16;
constexpr int firstPicture = 5;
// Picture indices used by the whole page: column 1 starts at 5 and column 16 ends at 84.
constexpr int lastPicture = 84;
constexpr int notesPerColumn = 5;
// Passed to bitmap(): every head on the page gets the first, and the heads of the marked column
// get the second.
const int hollowHead = 124;
const int redHead = 123;

// Staff-page tops of a head, a flat and a sharp at height 0; a note of height p stands p twips higher.
constexpr int headBase = 1943;
constexpr int flatBase = 1803;
constexpr int sharpBase = 1843;
// Heads and signs stand at fixed lefts within their column's staff; only their Top changes with
// the tone.
constexpr int headLeft = 120;
constexpr int signLeft = 20;

void msgTooManyNotes() {
    msgBox(QStringLiteral("Maximální počet současně stisknutých knoflíků pravou rukou je pět.\r"
                          "Je to podle počtu prstů na pravé ruce.\r"
                          "Jestliže jste víceprstý mutant, kontaktujte prosím autora a bude\r"
                          "pro Vás zdarma vyrobena specielní verze Hudlíka."),
           msg::Icon::Critical, QStringLiteral("Mnohoprstost !"));
}

void msgBadToneSyntax() {
    msgBox(QStringLiteral("Syntaxe zápisu tónů v souboru je chybná !\r\n"
                          "Jestliže zapisujete do souboru se skladbou ručně, musíte dodržet předepsané "
                          "konvence.\r\n"
                          "Lze použít pouze platné názvy tónů a číselné označení oktávy. Zápis tónu musí být "
                          "vždy ukončen čárkou !"),
           msg::Icon::Exclamation, QStringLiteral("Neočekávaná hodnota."));
}
} // namespace

void StaffPage::ZobrazStrankuNot() {
    // On a new page, the current grip is in column 1.
    markColumn(1);
    const excel::Application& app = aplikaceExcel();
    f.RadekStranky = rowNumber16(app.activeCell().row());
    // The current grip is the page's first, so OznacAktualniHmat expects it at row ZacatekStranky
    // + 1 - 1.
    f.PoradiHmatu = 1;
    f.ZacatekStranky = f.RadekStranky;
    // Syllables of the page's sixteen rows, read from the syllable column whether or not a row
    // holds a grip.
    for (int i = 1; i <= pageColumns; ++i)
        f.lblSlabika2(i).setCaption(
            app.range(GripRow::cell(GripRow::Syllable, f.RadekStranky + i - 1)).value().toText());
    SkryjNoty();
    for (int i = 1; i <= pageColumns; ++i) {
        // Stops at the first column that ends the page or fails; the columns after it stay hidden.
        if (!ZobrazHmatVNotach(i))
            break;
    }
    // Drawing walked the selection along the first row; the cursor goes back to column B.
    VyberSloupecB();
}

bool StaffPage::ZobrazHmatVNotach(int sloupec) {
    try {
        return drawColumn(sloupec);
    } catch (const Failure& failure) {
        // Each failure gets its own message and ends the drawing of the page.
        if (failure.number() == Failure::SubscriptOutOfRange)
            msgSongWindowLost();
        else if (failure.number() == Failure::TypeMismatch)
            msgBadToneSyntax();
        else
            msgUnexpectedFailure(failure.number());
        return false;
    }
}

bool StaffPage::drawColumn(int sloupec) {
    const clsNoty noty;
    const excel::Application& app = aplikaceExcel();
    app.windows(Module1::NazevSkladby).activate();
    VyberSloupecB();
    // A blank column B in the current row means there is no grip to draw.
    if (app.activeCell().value().isBlank())
        return false;

    // Column 1 starts at picture 5 and column 3 at picture 15; heads and signs count up from there
    // separately.
    const int firstIndex = notesPerColumn * sloupec;
    int notes = 0;
    int signs = 0;
    for (;;) {
        // Reads the tone sloupec - 1 rows below the current row, in the column the selection has
        // reached. The selection starts in column B and moves one cell right per tone.
        const Variant cell = app.activeCell().offset(sloupec - 1, 0).range(QStringLiteral("A1")).value();
        if (cell.isBlank())
            return true;
        const QString tone = cell.toText();
        // A direction word or the conversion marker ends the whole page, not just this column.
        if (tone == QLatin1String("Tlak") || tone == QLatin1String("Tah") ||
            tone == QStringLiteral("Nepřekonvertováno!"))
            return false;
        // A sixth tone ends the page after the five already drawn.
        if (notes == notesPerColumn) {
            msgTooManyNotes();
            return false;
        }
        const StaffHeight height = splitStaffHeight(noty.UrciPolohuNoty(tone));
        // For example, p = 120 puts the head's Top at 1823, a flat at 1683 and a sharp at 1723.
        const int p = height.twips;
        // Signs are numbered apart from heads, so a column's sign pictures fill up from its first
        // slot. An unknown sign is reported but still takes a slot.
        if (!height.sign.isNull()) {
            if (height.sign == u'b') {
                Image& flat = f.imgBecko(firstIndex + signs);
                flat.move(signLeft, flatBase - p, flat.width(), flat.height());
                flat.setVisible(true);
            } else if (height.sign == u'k') {
                Image& sharp = f.imgKrizek(firstIndex + signs);
                sharp.move(signLeft, sharpBase - p, sharp.width(), sharp.height());
                sharp.setVisible(true);
            } else {
                msgUnknownSemitone();
            }
            ++signs;
        }
        Image& head = f.imgNota(firstIndex + notes);
        head.move(headLeft, headBase - p, head.width(), head.height());
        head.setVisible(true);
        ++notes;
        // Next tone: one cell to the right, in the song window.
        app.windows(Module1::NazevSkladby).activate();
        app.activeCell().offset(0, 1).range(QStringLiteral("A1")).select();
    }
}

void StaffPage::OznacAktualniHmat() {
    const int row = aplikaceExcel().activeCell().row();
    // For example, a page starting at row 10 with PoradiHmatu 3 expects row 12. Any other row, or
    // PoradiHmatu 0 or 17, draws a new page from the cursor's row.
    if (row != f.ZacatekStranky + f.PoradiHmatu - 1 || f.PoradiHmatu > pageColumns || f.PoradiHmatu < 1) {
        ZobrazStrankuNot();
        return;
    }
    markColumn(f.PoradiHmatu);
}

void StaffPage::markColumn(int sloupec) {
    for (int i = 1; i <= pageColumns; ++i)
        f.lblSlabika2(i).setForeColor(oleColor::windowText);
    f.lblSlabika2(sloupec).setForeColor(oleColor::red);
    // Every head on the page goes back to the plain bitmap before the marked column's five get the
    // red one; visibility is not touched.
    for (int i = firstPicture; i <= lastPicture; ++i)
        f.imgNota(i).setPicture(bitmap(hollowHead));
    for (int i = notesPerColumn * sloupec; i < notesPerColumn * (sloupec + 1); ++i)
        f.imgNota(i).setPicture(bitmap(redHead));
}

void StaffPage::SkryjNoty() {
    // Hides pictures 5..84 of all three kinds; the syllables stay.
    for (ControlArray<Image>* pictures : {&f.imgBecko, &f.imgKrizek, &f.imgNota})
        for (int i = firstPicture; i <= lastPicture; ++i)
            (*pictures)(i).setVisible(false);
}

void StaffPage::SmazSlabiky() {
    for (int i = 1; i <= pageColumns; ++i)
        f.lblSlabika2(i).setCaption(QString());
}
