/*
 * Checks the commands that write a grip into the song sheet. cmdTlak and cmdTah take their tones
 * from treble buttons tagged "1" and their basses from bass buttons tagged "1"; cmdTlakNoty and
 * cmdTahNoty take their tones from notes on the entry staff. Tones go lowest first into B to H
 * with the direction in I, basses into M to S, Prstoklad into V and the key button's caption into
 * W. The active cell then moves down a row and the next recorded row, if any, is shown. The
 * fixture enables song control and sets the page, row and grip counters to 1.
 */
#include "platform/data_folder.h"
#include "song/form1.h"
#include "song/module1.h"
#include "support/fake_ui.h"
#include "support/song_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// Staff Tops of a few notes on the entry staff.
constexpr int topC1 = 9560;
// Tops are 9980 minus the tone height, so c1 has height 420 and e2 height 960.
constexpr int topE2 = 9020;

class GripWriterTest : public ::testing::Test {
protected:
    FakeUi ui;
    Form1 f;

    GripWriterTest() {
        f.songLifecycle.PovolOvladaniPisne();
        f.ZacatekStranky = 1;
        f.RadekStranky = 1;
        f.PoradiHmatu = 1;
    }

    // Presses treble buttons and bass buttons as the entry does: their pressed flags.
    void pressTreble(std::initializer_list<int> buttons) {
        for (const int n : buttons)
            f.lbl(n).setTag(QStringLiteral("1"));
    }
    void pressBass(std::initializer_list<int> buttons) {
        for (const int j : buttons)
            f.ImgBas(j).setTag(QStringLiteral("1"));
    }
    // Puts note picture `slot` on the entry staff at Top `top`.
    void placeNote(int slot, int top) { f.picNota(slot).move(2250, top, 135, 110); }

    // The texts of the cells `first`..`last` of row `row`.
    static QStringList cells(const SongFixture& song, char first, char last, int row) {
        QStringList texts;
        for (char c = first; c <= last; ++c)
            texts << song.cell(QString(QLatin1Char(c)) + QString::number(row)).toText();
        return texts;
    }
};

const QStringList noBasses{"", "", "", "", "", "", "", ""};

// --- The button writer ---

TEST_F(GripWriterTest, ButtonsWriteTheGripAndMoveOn) {
    SongFixture song({});
    f.cmdStupnice.setCaption(QStringLiteral("F dur"));
    // Buttons 9, 16 and 19 are written by pitch as c1, g1, b1, whatever order they are pressed in.
    // Bass 45 lands in M before bass 30 in N.
    pressTreble({9, 19, 16});
    pressBass({30, 45});
    f.Prstoklad = QStringLiteral("l9;1\\");

    f.cmdTah.click();

    EXPECT_FALSE(f.SmerTlak);
    EXPECT_EQ(cells(song, 'B', 'I', 1), (QStringList{"c1,", "g1,", "b1,", "", "", "", "", "Tah"}));
    EXPECT_EQ(cells(song, 'M', 'T', 1), (QStringList{"Des dur", "C", "", "", "", "", "", ""}));
    EXPECT_EQ(song.cell("V1").toText(), "l9;1\\");
    EXPECT_EQ(song.cell("W1").toText(), "F dur");
    // After writing, Prstoklad is emptied, PoradiHmatu and lblTon count the next row, and that
    // row's syllable turns red.
    EXPECT_EQ(f.Prstoklad, "");
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$2");
    EXPECT_EQ(f.lblTon.caption(), "2");
    EXPECT_EQ(f.PoradiHmatu, 2);
    EXPECT_EQ(f.lblSlabika2(2).foreColor(), oleColor::red);
    EXPECT_TRUE(f.cmdJakDalZpet.enabled());
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(GripWriterTest, EightTrebleButtonsWriteTheSevenLowest) {
    SongFixture song({});
    // Of eight buttons only the seven lowest fit B to H, so button 40 is dropped with one box.
    pressTreble({40, 1, 5, 9, 13, 20, 30, 35});
    pressBass({6});

    f.cmdTlak.click();

    ASSERT_EQ(ui.titles(), QStringList{"Diagnóza mnohoprstost."});
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Critical);
    EXPECT_TRUE(ui.boxes[0].text.startsWith("Páč asi nemáte více než sedm prstů na pravé ruce,"));
    EXPECT_TRUE(ui.boxes[0].text.endsWith("Sťěžovat si můžete u Tonarka, podpora@tonarka.cz"));
    EXPECT_EQ(cells(song, 'B', 'I', 1),
              (QStringList{"e,", "gis,", "c1,", "e1,", "h1,", "a2,", "d3,", "Tlak"}));
    EXPECT_EQ(song.cell("M1").toText(), "c");
    // W takes the key button's caption as it stands, here its initial text.
    EXPECT_EQ(song.cell("W1").toText(), "Vyberte tóninu");
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$2");
}

TEST_F(GripWriterTest, OnlyBassesLeaveTheTonesEmpty) {
    SongFixture song({grip({"c1,", "e1,"}, "Tah", {"C"}, "G dur")});
    pressBass({5, 45});

    f.cmdTlak.click();

    // Basses alone leave every tone cell empty and overwrite the old basses.
    EXPECT_EQ(cells(song, 'B', 'I', 1), (QStringList{"", "", "", "", "", "", "", "Tlak"}));
    EXPECT_EQ(cells(song, 'M', 'O', 1), (QStringList{"Des dur", "f", ""}));
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$2");
}

TEST_F(GripWriterTest, NothingPressedEmptiesTheRowAndStays) {
    SongFixture song({grip({"c1,", "e1,"}, "Tah", {"C", "G"}, "G dur", {}, "l9;1\\")});
    f.cmdStupnice.setCaption(QStringLiteral("D dur"));
    f.Prstoklad = QStringLiteral("l5;2\\");

    f.cmdTlak.click();

    // With nothing pressed, the row is emptied including its direction and W takes the current
    // caption. V and Prstoklad keep their marks and the active cell stays put.
    EXPECT_EQ(cells(song, 'B', 'I', 1), noBasses);
    EXPECT_EQ(cells(song, 'M', 'T', 1), noBasses);
    EXPECT_EQ(song.cell("W1").toText(), "D dur");
    EXPECT_EQ(song.cell("V1").toText(), "l9;1\\");
    EXPECT_EQ(f.Prstoklad, "l5;2\\");
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$1");
    EXPECT_EQ(f.PoradiHmatu, 1);
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(GripWriterTest, EightBassesWriteSevenInVisitingOrder) {
    SongFixture song({});
    pressTreble({13});
    pressBass({1, 2, 5, 13, 30, 41, 42, 43});

    f.cmdTlak.click();

    EXPECT_EQ(ui.titles(), QStringList{"Sdělení pro mutanty."});
    EXPECT_EQ(ui.boxes[0].text, "Spočítejte si prosím prsty na levé ruce a pokud jich máte více než sedm, "
                                "kontaktujte odbornou pomoc: Tonarka, podpora@tonarka.cz");
    // Only seven of the eight basses fit M to S. The cells follow the order in which the writer
    // visits the buttons, and bass 30 is the one left out here.
    EXPECT_EQ(cells(song, 'M', 'T', 1),
              (QStringList{"Heses dur", "Fes dur", "Ces dur", "des", "as", "f", "cis", ""}));
}

TEST_F(GripWriterTest, MissingBassIsToldByNumberAndTheWriterGoesOn) {
    QTemporaryDir data;
    QFile file(QDir(data.path()).filePath(QStringLiteral("varimon.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The data file names basses for buttons 0 to 10 and gives button 11 none. So 11 and the
    // unlisted 45 each raise a box, and only 5 is written.
    QByteArray xml = "<varimon>";
    for (int i = 0; i <= 10; ++i)
        xml += "<knoflik><bas>b" + QByteArray::number(i) + "</bas><cislo>" + QByteArray::number(i) +
               "</cislo></knoflik>";
    xml += "<knoflik><cislo>11</cislo></knoflik></varimon>";
    file.write(xml);
    file.close();
    setDataFolder(data.path());
    SongFixture song({});
    pressBass({5, 11, 45});

    f.cmdTlak.click();
    // The folder is reset right after the click so no later test reads this file.
    setDataFolder(QString());

    ASSERT_EQ(ui.boxes.size(), 2);
    EXPECT_EQ(ui.boxes[0].text, "Basový tón 45 neexistuje, nebo není načten soubor varimon.xml !");
    EXPECT_EQ(ui.boxes[0].title, "Neexistující bas.");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Critical);
    EXPECT_EQ(ui.boxes[1].text, "Basový tón 11 neexistuje, nebo není načten soubor varimon.xml !");
    EXPECT_EQ(cells(song, 'M', 'N', 1), (QStringList{"b5", ""}));
    EXPECT_EQ(song.cell("I1").toText(), "Tlak");
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$2");
}

// --- The look-ahead ---

TEST_F(GripWriterTest, LastRowShowsNothingAndTheGripCanBeWrittenAgain) {
    SongFixture song({});
    pressTreble({13});
    const OleColor before = f.cmdJakDal.backColor();

    // With no row after the written one, both clicks write the same grip, the pressed flag stays
    // set and cmdJakDal keeps its colour.
    f.cmdTlak.click();
    f.cmdTlak.click();

    EXPECT_EQ(song.cell("B1").toText(), "e1,");
    EXPECT_EQ(song.cell("B2").toText(), "e1,");
    EXPECT_EQ(f.lbl(13).tag(), "1");
    EXPECT_EQ(f.cmdJakDal.backColor(), before);
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$3");
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(GripWriterTest, NextRecordedGripIsShownInItsDirection) {
    struct Case {
        const char* direction;
        OleColor colour;
        const char* face;
    };
    for (const Case& c :
         {Case{"Tlak", 0x8080FF, "imgKnofTlakTmavy(0)"}, Case{"Tah", 0xFF8080, "imgKnofTahTmavy(0)"}}) {
        // Row 2 is the look-ahead. After row 1 is written the flags are cleared and row 2 is shown
        // in its own direction on the faces, on bass 30, in both JakDal colours and in lblTony.
        SongFixture song({grip({"c1,"}, "Tlak"), grip({"g1,"}, c.direction, {"C"})});
        pressTreble({13});

        f.cmdTah.click();

        EXPECT_EQ(song.cell("B1").toText(), "e1,") << c.direction;
        EXPECT_EQ(f.lbl(13).tag(), "0") << c.direction;
        EXPECT_EQ(f.imgDiskant(16).picture().name(), c.face) << c.direction;
        EXPECT_EQ(f.ImgBas(30).picture(),
                  (QString(c.direction) == "Tlak" ? f.imgBaTlakC : f.imgBaTahC).picture())
            << c.direction;
        EXPECT_EQ(f.cmdJakDal.backColor(), c.colour) << c.direction;
        EXPECT_EQ(f.cmdJakDalZpet.backColor(), c.colour) << c.direction;
        EXPECT_EQ(f.lblTony.caption().left(3), "g1,") << c.direction;
        EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$2") << c.direction;
        EXPECT_TRUE(ui.boxes.isEmpty()) << c.direction;
    }
}

// --- The staff writer ---

TEST_F(GripWriterTest, StaffNotesAreWrittenLowestFirst) {
    SongFixture song({});
    f.cmdStupnice.setCaption(QStringLiteral("C dur"));
    // Slot 0 holds e2 and slot 3 holds c1, yet c1 is written first because the order follows
    // pitch, not slot. PoradiHmatu stays 1 on this path.
    placeNote(0, topE2);
    placeNote(3, topC1);
    pressBass({30});
    f.Prstoklad = QStringLiteral("l9;1\\");

    f.cmdTlakNoty.click();

    EXPECT_EQ(cells(song, 'B', 'I', 1), (QStringList{"c1,", "e2,", "", "", "", "", "", "Tlak"}));
    EXPECT_EQ(song.cell("M1").toText(), "C");
    EXPECT_EQ(song.cell("V1").toText(), "l9;1\\");
    EXPECT_EQ(song.cell("W1").toText(), "C dur");
    EXPECT_EQ(f.Prstoklad, "");
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$2");
    EXPECT_EQ(f.lblTon.caption(), "2");
    EXPECT_EQ(f.PoradiHmatu, 1);
    EXPECT_TRUE(f.cmdJakDalZpet.enabled());
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(GripWriterTest, EmptyStaffStillWritesDirectionAndMovesOn) {
    SongFixture song({grip({"c1,"}, "Tlak", {"C"})});

    f.cmdTahNoty.click();

    EXPECT_EQ(cells(song, 'B', 'I', 1), (QStringList{"", "", "", "", "", "", "", "Tah"}));
    EXPECT_EQ(song.cell("M1").toText(), "");
    EXPECT_EQ(song.cell("W1").toText(), "Vyberte tóninu");
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$2");
}

TEST_F(GripWriterTest, NoteThatNamesNothingEndsTheCommand) {
    SongFixture song({grip({"c1,", "e1,"}, "Tah")});
    placeNote(0, topC1);
    // Top 9021 is one off the e2 step, so it names no tone. By the time the command stops, c1 is
    // written and the rest of the row is emptied, and the active cell does not move.
    placeNote(1, topE2 + 1);
    f.lblTon.setCaption(QStringLiteral("1"));

    f.cmdTlakNoty.click();

    ASSERT_EQ(ui.titles(), QStringList{"Chyba programu"});
    EXPECT_EQ(ui.boxes[0].text, "Nota není platná pro tonarku. Nebude zapsána a procedura bude předčasně "
                                "ukončena. Upozorněte prosím na tuto chybu autora programu.");
    EXPECT_EQ(cells(song, 'B', 'I', 1), (QStringList{"c1,", "", "", "", "", "", "", ""}));
    EXPECT_EQ(aplikaceExcel().activeCell().row(), 1);
    EXPECT_EQ(f.lblTon.caption(), "1");
}

TEST_F(GripWriterTest, StaffNameThatIsNoToneIsLeftOut) {
    SongFixture song({});
    // Top 9980 is height 0.
    placeNote(0, 9980); // "c,", below the instrument
    placeNote(1, topC1);

    f.cmdTlakNoty.click();

    EXPECT_EQ(cells(song, 'B', 'D', 1), (QStringList{"c1,", "", ""}));
    EXPECT_EQ(song.cell("I1").toText(), "Tlak");
}

TEST(SeradPodleTonu, SortsTheKeysAndKeepsEqualOnesInOrder) {
    int keys[] = {25, 99, 9, 25, 1};
    QString values[] = {"a", "b", "c", "d", "e"};
    GripWriter::SeradPodleTonu(keys, values);
    // Keys are sorted and each value follows its key; the two 25s keep a before d.
    EXPECT_EQ(std::vector<int>(std::begin(keys), std::end(keys)), (std::vector<int>{1, 9, 25, 25, 99}));
    EXPECT_EQ(QStringList(std::begin(values), std::end(values)), (QStringList{"e", "c", "a", "d", "b"}));
}

// --- Failures ---

TEST_F(GripWriterTest, ClosedSongIsToldAndNothingIsWritten) {
    SongFixture song({grip({"c1,"}, "Tlak")});
    aplikaceExcel().activeWorkbook().close();
    pressTreble({13});
    f.lblTon.setCaption(QStringLiteral("1"));

    // Both writer paths meet the closed workbook with the same box and leave the row counter and
    // the pressed flag as they were.
    for (CommandButton* command : {&f.cmdTlak, &f.cmdTahNoty})
        command->click();

    EXPECT_EQ(ui.titles(), (QStringList{"Nenalezena externí aplikace.", "Nenalezena externí aplikace."}));
    EXPECT_EQ(f.lblTon.caption(), "1");
    EXPECT_EQ(f.lbl(13).tag(), "1");
}

TEST_F(GripWriterTest, MoveBeyondTheLastSheetRowIsToldAndTheGripStays) {
    SongFixture song({});
    // The grip is written on the last sheet row, and only the move past it fails with a box.
    song.select(QStringLiteral("B65536"));
    pressTreble({13});

    f.cmdTlak.click();

    EXPECT_EQ(ui.titles(), QStringList{"Neočekávaná chyba !"});
    EXPECT_EQ(song.cell("B65536").toText(), "e1,");
    EXPECT_EQ(song.cell("I65536").toText(), "Tlak");
}

} // namespace
