/*
 * Tests the bass half of the display. ZobrazBasyTlak and ZobrazBasyTah mark the bass buttons for
 * the selected song row, matching names against varimon.xml entries, while FakeUi records every
 * message box. The cases cover the own looks of buttons 26, 30 and 34, and stopping at the first
 * empty cell. They also cover case-sensitive names, a missing file, duplicate and incomplete
 * entries, and bad button numbers that end the display with the generic error box.
 */
#include "platform/data_folder.h"
#include "platform/program_info.h"
#include "song/form1.h"
#include "song/module1.h"
#include "support/fake_ui.h"
#include "support/song_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points the data folder at a temporary folder for one test, holding varimon.xml with `entries` (none: no
// file at all).
class DataFolderScope {
public:
    // With no entries no file is written, which gives the missing-file case; the data folder
    // points at the temporary directory either way.
    explicit DataFolderScope(const QStringList& entries = {}) {
        if (!entries.isEmpty()) {
            QFile file(dir_.filePath(QStringLiteral("varimon.xml")));
            file.open(QIODevice::WriteOnly);
            file.write("<varimon>" + entries.join(QString()).toUtf8() + "</varimon>");
        }
        setDataFolder(dir_.path());
    }
    // The destructor body runs before dir_ is destroyed, so the data folder is cleared while the
    // directory still exists.
    ~DataFolderScope() { setDataFolder(QString()); }

private:
    QTemporaryDir dir_;
};

// Builds one knoflik entry pairing a bass name with a button number, both taken as given, so tests
// can pass empty or non-numeric text.
QString entry(const QString& bas, const QString& cislo) {
    return QStringLiteral("<knoflik><bas>%1</bas><cislo>%2</cislo></knoflik>").arg(bas, cislo);
}

class BassDisplayTest : public ::testing::Test {
protected:
    // ui is declared before f, so it is built before the form and outlives it.
    FakeUi ui;
    Form1 f;

    // Checks the count first, so a missing box fails the assertion instead of indexing out of
    // range.
    void expectNoSuchBass(qsizetype box, const QString& name) {
        ASSERT_GT(ui.boxes.size(), box);
        EXPECT_EQ(ui.boxes[box].title, "Neexistující bas.");
        EXPECT_EQ(ui.boxes[box].text,
                  QStringLiteral("Basový tón ") + name +
                      QStringLiteral(" neexistuje, nebo není načten soubor varimon.xml !"));
        EXPECT_EQ(ui.boxes[box].icon, msg::Icon::Critical);
    }
};

TEST_F(BassDisplayTest, MarkedButtonsKeepTheirMarkInBothDirections) {
    // With As, C, G and E under Tlak, buttons 26 and 34 get the Mriz look, 30 the C look, and 31
    // the plain marked look.
    SongFixture song({grip({}, "Tlak", {"As", "C", "G", "E"})});
    f.readCommands.cmdReadTlak_Click();
    EXPECT_EQ(f.ImgBas(26).picture(), f.imgBaTlakMriz.picture());
    EXPECT_EQ(f.ImgBas(30).picture(), f.imgBaTlakC.picture());
    EXPECT_EQ(f.ImgBas(31).picture(), f.imgBaTlak1.picture());
    EXPECT_EQ(f.ImgBas(34).picture(), f.imgBaTlakMriz.picture());
    EXPECT_EQ(f.lblBasy.caption(), "As C G E     ");

    // The caption is overwritten so that the check below shows ZobrazBasyTah leaves lblBasy alone,
    // while the marks switch to the Tah looks.
    f.lblBasy.setCaption(QStringLiteral("set by the labels"));
    f.bassDisplay.ZobrazBasyTah();
    EXPECT_EQ(f.ImgBas(26).picture(), f.imgBaTahMriz.picture());
    EXPECT_EQ(f.ImgBas(30).picture(), f.imgBaTahC.picture());
    EXPECT_EQ(f.ImgBas(31).picture(), f.imgBaTah1.picture());
    EXPECT_EQ(f.lblBasy.caption(), "set by the labels");
    // Button 26 still carries tag "0" after the redraw.
    EXPECT_EQ(f.ImgBas(26).tag(), "0");
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(BassDisplayTest, WalkStopsAtTheFirstEmptyCell) {
    // The row holds C and then G in column O, with N empty between them. The walk leaves the
    // active cell on N1, the first empty cell, so button 31 stays free.
    SongRow row = grip({"c1,"}, "Tlak", {"C"});
    row.insert(QStringLiteral("O"), QStringLiteral("G"));
    SongFixture song({row});
    f.bassDisplay.ZobrazBasyTlak();
    EXPECT_EQ(f.ImgBas(30).picture(), f.imgBaTlakC.picture());
    EXPECT_EQ(f.ImgBas(31).picture(), f.imgBaVol.picture());
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$N$1");
}

TEST_F(BassDisplayTest, RowWithoutBassesReadsNoFile) {
    const DataFolderScope noFile;
    // With no bass cells the walk stops at M1 at once, the missing file raises no box, and the
    // caption is eight blanks.
    SongFixture song({grip({"c1,"}, "Tlak")});
    f.bassDisplay.ZobrazBasyTlak();
    EXPECT_EQ(f.lblBasy.caption(), "        ");
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$M$1");
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(BassDisplayTest, NamesAreComparedWithTheirLetterCase) {
    // "c dur" matches nothing and gets one box, while C and G are still marked, so the walk goes
    // on past a bad name.
    SongFixture song({grip({}, "Tlak", {"C", "c dur", "G"})});
    f.bassDisplay.ZobrazBasyTlak();
    ASSERT_EQ(ui.boxes.size(), 1);
    expectNoSuchBass(0, "c dur");
    EXPECT_EQ(f.ImgBas(30).picture(), f.imgBaTlakC.picture());
    EXPECT_EQ(f.ImgBas(31).picture(), f.imgBaTlak1.picture());
}

TEST_F(BassDisplayTest, MissingFileReportsEveryBassAndTheTrebleStaysComplete) {
    // Without the file each name gets its own box in row order, and no button takes the Tah marked
    // look. Button 30 shows the free C look, and the treble of the same row is still drawn.
    const DataFolderScope noFile;
    SongFixture song({grip({"c1,", "e1,"}, "Tah", {"C", "G"})});
    f.readCommands.cmdReadTah_Click();
    ASSERT_EQ(ui.boxes.size(), 2);
    expectNoSuchBass(0, "C");
    expectNoSuchBass(1, "G");
    for (const auto& [b, bass] : f.ImgBas)
        EXPECT_NE(bass->picture(), f.imgBaTah1.picture()) << b;
    EXPECT_EQ(f.ImgBas(30).picture(), f.imgBaVolC.picture());
    EXPECT_EQ(f.imgDiskant(13).picture().name(), "imgKnofTahTmavy(0)");
    EXPECT_TRUE(f.imgNota(1).visible());
}

TEST_F(BassDisplayTest, FirstEntryOfANameWinsAndShortFilesReportTheRest) {
    // Each file here starts with an entry of empty name and number 0. x appears with 7 and then 9,
    // and only 7 is marked, so the first entry wins. y maps to 120, accepted here although 121 is
    // refused below. z has no entry and is the one name reported.
    const DataFolderScope file({entry("", "0"), entry("x", "7"), entry("x", "9"), entry("y", "120")});
    SongFixture song({grip({}, "Tlak", {"x", "y", "z"})});
    f.bassDisplay.ZobrazBasyTlak();
    EXPECT_EQ(f.ImgBas(7).picture(), f.imgBaTlak1.picture());
    EXPECT_EQ(f.ImgBas(9).picture(), f.imgBaVol.picture());
    EXPECT_EQ(f.ImgBas(120).picture(), f.imgBaTlak1.picture());
    ASSERT_EQ(ui.boxes.size(), 1);
    expectNoSuchBass(0, "z");
}

TEST_F(BassDisplayTest, EntryWithoutItsChildrenReportsTheCell) {
    // The second entry lacks cislo and the third lacks bas; x and y are both reported, although a
    // complete y entry follows.
    const DataFolderScope file({entry("", "0"), QStringLiteral("<knoflik><bas>x</bas></knoflik>"),
                                QStringLiteral("<knoflik><cislo>5</cislo></knoflik>"), entry("y", "5")});
    SongFixture song({grip({}, "Tlak", {"x", "y"})});
    f.bassDisplay.ZobrazBasyTlak();
    ASSERT_EQ(ui.boxes.size(), 2);
    expectNoSuchBass(0, "x");
    expectNoSuchBass(1, "y");
}

// Non-numeric text ends with error 13, and 0 or 121 with error 340. Each stops the display before
// y, so button 5 stays free and only the generic box appears.
TEST_F(BassDisplayTest, BadButtonNumbersEndTheDisplayWithTheGenericMessage) {
    const struct {
        const char* cislo;
        int number;
    } cases[] = {{"pět", 13}, {"0", 340}, {"121", 340}};
    for (const auto& c : cases) {
        // Boxes are cleared and a new data folder made for each case, so one case's boxes are not
        // counted in the next.
        ui.boxes.clear();
        const DataFolderScope file({entry("", "0"), entry("x", QString::fromUtf8(c.cislo)), entry("y", "5")});
        SongFixture song({grip({}, "Tlak", {"x", "y"})});
        f.bassDisplay.ZobrazBasyTlak();
        ASSERT_EQ(ui.boxes.size(), 1) << c.cislo;
        EXPECT_EQ(ui.boxes[0].title, "Neočekávaná chyba !");
        EXPECT_EQ(ui.boxes[0].text, QStringLiteral("Kontaktujte firmu ") + program::contactText() +
                                        QStringLiteral(" a sdělte číslo chyby ") + QString::number(c.number));
        EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Critical);
        EXPECT_EQ(f.ImgBas(5).picture(), f.imgBaVol.picture()) << c.cislo;
    }
}

} // namespace
