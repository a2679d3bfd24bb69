/*
 * Tests for the staff page of sixteen columns drawn from the song sheet. ZobrazStrankuNot draws
 * from the selected row, OznacAktualniHmat moves the red mark or redraws, ZobrazHmatVNotach draws
 * one column, and SkryjNoty with SmazSlabiky empty the page. Column c owns indexes 5c to 5c+4 of
 * imgNota, imgKrizek and imgBecko. Index 0 belongs to no page column and is left alone, as the
 * last test shows. The tests read RadekStranky, ZacatekStranky, PoradiHmatu and the messages in
 * FakeUi.
 */
#include "excel/application.h"
#include "excel/workbook.h"
#include "song/form1.h"
#include "song/module1.h"
#include "support/fake_ui.h"
#include "support/song_fixture.h"

#include <gtest/gtest.h>

namespace {

const QString Tlak = QStringLiteral("Tlak");

// A grip of `tones` pushed, with syllable `syllable`.
SongRow row(const QStringList& tones, const QString& syllable = {}) {
    // Pushed grips in C dur without basses.
    return grip(tones, Tlak, {}, QStringLiteral("C dur"), syllable);
}

// `count` grips of one tone each, syllables "s1", "s2", ...
QList<SongRow> plainSong(int count) {
    QList<SongRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.append(row({QStringLiteral("c1,")}, QStringLiteral("s%1").arg(i)));
    return rows;
}

// The index of note or sign k of page column c.
int pic(int column, int k) {
    // Example: column 3, sign 0 is index 15; column 16 spans 80 to 84.
    return 5 * column + k;
}

class StaffPageTest : public ::testing::Test {
protected:
    // The page drawn from `address` of the song.
    void drawFrom(const SongFixture& song, const QString& address) {
        song.select(address);
        f.staffPage.ZobrazStrankuNot();
    }
    // The visible heads of page column c.
    int headsShown(int column) const {
        int shown = 0;
        for (int k = 0; k < 5; ++k)
            shown += f.imgNota(pic(column, k)).visible() ? 1 : 0;
        return shown;
    }
    // True when column c is marked: red syllable and red heads, every other column ordinary.
    bool marked(int column) const {
        for (int c = 1; c <= 16; ++c) {
            const bool current = c == column;
            if (f.lblSlabika2(c).foreColor() != (current ? oleColor::red : oleColor::windowText))
                return false;
            for (int k = 0; k < 5; ++k) {
                // The current column's heads must all use one bitmap and every other column's the
                // other.
                if (f.imgNota(pic(c, k)).picture() != bitmap(current ? 123 : 124))
                    return false;
            }
        }
        return true;
    }

    FakeUi ui;
    Form1 f;
};

TEST_F(StaffPageTest, DrawsSixteenGripsFromTheCurrentRowAndMarksTheFirst) {
    SongFixture song(plainSong(40));
    // Drawing from B5 makes row 5 column 1, so column c shows syllable s(c+4).
    drawFrom(song, QStringLiteral("B5"));

    EXPECT_EQ(f.RadekStranky, 5);
    EXPECT_EQ(f.ZacatekStranky, 5);
    EXPECT_EQ(f.PoradiHmatu, 1);
    for (int c = 1; c <= 16; ++c) {
        EXPECT_EQ(f.lblSlabika2(c).caption(), QStringLiteral("s%1").arg(c + 4)) << c;
        EXPECT_EQ(headsShown(c), 1) << c;
        EXPECT_EQ(f.imgNota(pic(c, 0)).top(), 1943 - 420) << c;
    }
    EXPECT_TRUE(marked(1));
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$5");
}

TEST_F(StaffPageTest, PlacesHeadsAndSignsOfAColumnAtTheirHeights) {
    QList<SongRow> rows = plainSong(2);
    // Column 3 holds fis1 a1 d2 and column 4 holds b and cis1.
    rows.append(row({QStringLiteral("fis1,"), QStringLiteral("a1,"), QStringLiteral("d2,")}));
    rows.append(row({QStringLiteral("b,"), QStringLiteral("cis1,")}));
    SongFixture song(rows);
    drawFrom(song, QStringLiteral("B1"));

    for (const auto& [k, top] : {std::pair{0, 1343}, {1, 1223}, {2, 1043}}) {
        EXPECT_TRUE(f.imgNota(pic(3, k)).visible());
        EXPECT_EQ(f.imgNota(pic(3, k)).left(), 120);
        EXPECT_EQ(f.imgNota(pic(3, k)).top(), top);
    }
    // fis1's sharp takes index 15, that is pic(3, 0), the order of its tone; index 16 stays hidden
    // because a1 and d2 need none.
    EXPECT_TRUE(f.imgKrizek(15).visible());
    EXPECT_EQ(f.imgKrizek(15).left(), 20);
    EXPECT_EQ(f.imgKrizek(15).top(), 1243);
    EXPECT_FALSE(f.imgKrizek(16).visible());
    EXPECT_FALSE(f.imgBecko(15).visible());

    // A flat and a sharp of one column take the indexes of their order, never the same one.
    EXPECT_TRUE(f.imgBecko(pic(4, 0)).visible());
    EXPECT_EQ(f.imgBecko(pic(4, 0)).top(), 1803 - 360);
    EXPECT_FALSE(f.imgKrizek(pic(4, 0)).visible());
    EXPECT_TRUE(f.imgKrizek(pic(4, 1)).visible());
    EXPECT_EQ(f.imgKrizek(pic(4, 1)).top(), 1843 - 420);
}

TEST_F(StaffPageTest, ASongEndingInsideThePageLeavesTheRestEmptyWithTheirSyllables) {
    QList<SongRow> rows = plainSong(3);
    // Rows 4 and 5 hold only column A, a syllable with no tones.
    rows.append({{QStringLiteral("A"), QStringLiteral("konec")}});
    rows.append({{QStringLiteral("A"), QStringLiteral("5")}});
    SongFixture song(rows);
    drawFrom(song, QStringLiteral("B1"));

    for (int c = 1; c <= 16; ++c)
        EXPECT_EQ(headsShown(c), c <= 3 ? 1 : 0) << c;
    EXPECT_EQ(f.lblSlabika2(4).caption(), "konec");
    EXPECT_EQ(f.lblSlabika2(5).caption(), "5");
    EXPECT_EQ(f.lblSlabika2(6).caption(), "");
}

TEST_F(StaffPageTest, APageFromAnEmptyRowShowsItsSyllablesAndNoNotes) {
    SongFixture song(plainSong(20));
    drawFrom(song, QStringLiteral("B1"));
    // The second drawing starts past the last grip, so the first drawing's notes and syllables
    // must go.
    drawFrom(song, QStringLiteral("B21"));

    for (int c = 1; c <= 16; ++c)
        EXPECT_EQ(headsShown(c), 0) << c;
    EXPECT_EQ(f.RadekStranky, 21);
    EXPECT_EQ(f.lblSlabika2(1).caption(), "");
}

TEST_F(StaffPageTest, ASixthToneEndsThePageWithTheFiveNotesMessage) {
    QList<SongRow> rows = plainSong(1);
    // Row 2 holds six tones, one more than a column can show.
    rows.append(row({QStringLiteral("c1,"), QStringLiteral("d1,"), QStringLiteral("e1,"),
                     QStringLiteral("f1,"), QStringLiteral("g1,"), QStringLiteral("a1,")}));
    rows.append(plainSong(3));
    SongFixture song(rows);
    drawFrom(song, QStringLiteral("B1"));

    // Five heads are drawn; nothing after the sixth tone is.
    EXPECT_EQ(headsShown(2), 5);
    for (int c = 3; c <= 16; ++c)
        EXPECT_EQ(headsShown(c), 0) << c;
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Mnohoprstost !");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Critical);
    EXPECT_EQ(ui.boxes[0].text, "Maximální počet současně stisknutých knoflíků pravou rukou je pět.\r"
                                "Je to podle počtu prstů na pravé ruce.\r"
                                "Jestliže jste víceprstý mutant, kontaktujte prosím autora a bude\r"
                                "pro Vás zdarma vyrobena specielní verze Hudlíka.");
}

TEST_F(StaffPageTest, AnUnconvertedToneOrADirectionAmongTheTonesEndsThePageSilently) {
    // A new fixture each pass, yet ui.boxes is never cleared, so no pass may raise any message.
    for (const QString& stop : {QStringLiteral("Nepřekonvertováno!"), Tlak, QStringLiteral("Tah")}) {
        QList<SongRow> rows = plainSong(1);
        rows.append(row({QStringLiteral("c1,"), QStringLiteral("e1,"), stop}));
        rows.append(plainSong(3));
        SongFixture song(rows);
        drawFrom(song, QStringLiteral("B1"));

        // The two tones before the stop are drawn; nothing after them is.
        EXPECT_EQ(headsShown(2), 2) << stop.toStdString();
        EXPECT_EQ(headsShown(3), 0) << stop.toStdString();
        EXPECT_TRUE(ui.boxes.isEmpty()) << stop.toStdString();
    }
}

TEST_F(StaffPageTest, AToneNameOfBadSyntaxEndsThePageWithItsMessage) {
    QList<SongRow> rows = plainSong(1);
    // "x1," is no valid tone name.
    rows.append(row({QStringLiteral("x1,")}));
    rows.append(plainSong(2));
    SongFixture song(rows);
    drawFrom(song, QStringLiteral("B1"));

    EXPECT_EQ(headsShown(2), 0);
    EXPECT_EQ(headsShown(3), 0);
    // The unknown-tone message comes first, then the syntax message; neither column is drawn.
    ASSERT_EQ(ui.boxes.size(), 2);
    EXPECT_EQ(ui.boxes[0].text, "Neznámý tón !");
    EXPECT_EQ(ui.boxes[1].title, "Neočekávaná hodnota.");
    EXPECT_EQ(ui.boxes[1].icon, msg::Icon::Exclamation);
    EXPECT_EQ(ui.boxes[1].text,
              "Syntaxe zápisu tónů v souboru je chybná !\r\n"
              "Jestliže zapisujete do souboru se skladbou ručně, musíte dodržet předepsané konvence.\r\n"
              "Lze použít pouze platné názvy tónů a číselné označení oktávy. Zápis tónu musí být vždy "
              "ukončen čárkou !");
}

TEST_F(StaffPageTest, AColumnOfAClosedSongTellsThatTheSongWindowIsGone) {
    SongFixture song(plainSong(3));
    song.select(QStringLiteral("B1"));
    // Closes the song and adds a fresh workbook, so the column cannot read the song's sheet.
    aplikaceExcel().activeWorkbook().close();
    aplikaceExcel().workbooks().add();

    EXPECT_FALSE(f.staffPage.ZobrazHmatVNotach(1));
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Nenalezena externí aplikace.");
    EXPECT_EQ(ui.boxes[0].text, "Soubor nelze aktivovat !\r\nUživatel, nebo jiný program zavřel Excel.\r\n"
                                "Tato chyba může způsobit nestabilitu systému !");
}

TEST_F(StaffPageTest, MarkingWithinThePageOnlyMovesTheMark) {
    SongFixture song(plainSong(40));
    drawFrom(song, QStringLiteral("B1"));
    song.select(QStringLiteral("B7"));
    // Column 7 lies on the page and agrees with cursor row B7.
    f.PoradiHmatu = 7;
    // A caption that a redraw would overwrite, which proves the page was not redrawn.
    f.lblSlabika2(3).setCaption(QStringLiteral("kept"));

    f.staffPage.OznacAktualniHmat();

    EXPECT_TRUE(marked(7));
    EXPECT_EQ(f.RadekStranky, 1);
    EXPECT_EQ(f.lblSlabika2(3).caption(), "kept");
}

TEST_F(StaffPageTest, MarkingOffThePageOrOutOfStepWithTheRowRedrawsFromTheRow) {
    struct Case {
        const char* name;
        const char* pageFrom;
        const char* cursor;
        qint16 column;
        qint16 newStart;
    };
    for (const Case& c :
         {Case{"past column 16", "B1", "B17", 17, 17}, Case{"before column 1", "B2", "B1", 0, 1},
          Case{"cursor moved", "B1", "B30", 3, 30}}) {
        SongFixture song(plainSong(40));
        drawFrom(song, QString::fromLatin1(c.pageFrom));
        song.select(QString::fromLatin1(c.cursor));
        f.PoradiHmatu = c.column;
        f.lblSlabika2(3).setCaption(QStringLiteral("old"));

        f.staffPage.OznacAktualniHmat();

        EXPECT_EQ(f.RadekStranky, c.newStart) << c.name;
        EXPECT_EQ(f.ZacatekStranky, c.newStart) << c.name;
        EXPECT_EQ(f.PoradiHmatu, 1) << c.name;
        EXPECT_TRUE(marked(1)) << c.name;
        // After a redraw from row n, column 3 shows syllable s(n+2).
        EXPECT_EQ(f.lblSlabika2(3).caption(), QStringLiteral("s%1").arg(c.newStart + 2)) << c.name;
    }
}

TEST_F(StaffPageTest, HidingAndClearingEmptyThePageButNotTheEntryStaff) {
    SongFixture song(plainSong(20));
    drawFrom(song, QStringLiteral("B1"));
    // Index 0 is outside every page column, so clearing the page must leave it visible.
    f.imgNota(0).setVisible(true);

    f.staffPage.SkryjNoty();
    f.staffPage.SmazSlabiky();

    for (int c = 1; c <= 16; ++c) {
        EXPECT_EQ(headsShown(c), 0) << c;
        EXPECT_EQ(f.lblSlabika2(c).caption(), "") << c;
    }
    EXPECT_TRUE(f.imgNota(0).visible());
}

} // namespace
