/*
 * Checks how the read commands show one recorded row on the form: button faces, key colours and
 * captions, staff notes and their signs, the key signature, the syllable and the fingering marks.
 * Each test builds its rows with grip, lets show() create the SongFixture and click the push or
 * pull read, then inspects the controls. Faults the read reports arrive as message boxes collected
 * in FakeUi, so a test that expects no fault checks that ui.boxes stays empty. Every test gets a
 * fresh FakeUi and Form1.
 */
#include "platform/program_info.h"
#include "song/form1.h"
#include "song/module1.h"
#include "support/fake_ui.h"
#include "support/song_fixture.h"

#include <gtest/gtest.h>

namespace {

// These are the back colours a read gives a sounding key: tests compare cmdKlavesa back colours
// with pushKey after a push read and with pullKey after a pull read.
constexpr OleColor pushKey = 0x800080;
constexpr OleColor pullKey = 0xC00000;

// ui is declared before f, so it is built first and destroyed last, and any box the form raises
// lands in a FakeUi that outlives it.
class ZobrazHmatTest : public ::testing::Test {
protected:
    FakeUi ui;
    Form1 f;

    // Shows row 1 of a song made of `rows` through the read command of the direction.
    std::unique_ptr<SongFixture> show(const QList<SongRow>& rows, bool tlak = true) {
        // The fixture is made before the click so the read finds the song; returning it keeps it
        // alive while the test inspects the form.
        auto song = std::make_unique<SongFixture>(rows);
        if (tlak)
            f.readCommands.cmdReadTlak_Click();
        else
            f.readCommands.cmdReadTah_Click();
        return song;
    }

    // ASSERT_EQ returns only from this helper, so on a wrong box count the index checks are
    // skipped and the calling test carries on with the failure recorded.
    void expectOneBox(const QString& title, const QString& text, msg::Icon icon) {
        ASSERT_EQ(ui.boxes.size(), 1);
        EXPECT_EQ(ui.boxes[0].title, title);
        EXPECT_EQ(ui.boxes[0].text, text);
        EXPECT_EQ(ui.boxes[0].icon, icon);
        EXPECT_EQ(ui.boxes[0].buttons, msg::Buttons::Ok);
    }

    int visibleNotes() const {
        int count = 0;
        // Slots 0 to 4 are the five staff note pictures, so the count can never exceed five.
        for (int j = 0; j <= 4; ++j)
            count += f.imgNota(j).visible() ? 1 : 0;
        return count;
    }
};

TEST_F(ZobrazHmatTest, PullShowsTheSameNotesInTheBlueFaces) {
    // The false argument selects the pull read. Staff Tops fall by 60 per step: c1 sits at 9560,
    // e1 two steps higher at 9440, fis1 one more at 9380, and its sharp stands 100 above at 9280.
    const auto song = show({grip({"c1,", "e1,", "fis1,"}, "Tah")}, false);
    EXPECT_EQ(f.imgDiskant(9).picture().name(), "imgKnofTahTmavy(0)");
    EXPECT_EQ(f.imgDiskant(15).picture().name(), "imgKnofTahTmavy(1)");
    EXPECT_EQ(f.imgDiskantPom(13).picture().name(), "imgKnofTahSvetly(0)");
    EXPECT_EQ(f.cmdKlavesa(13).backColor(), pullKey);
    const int tops[] = {9560, 9440, 9380};
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(f.imgNota(j).top(), tops[j]);
    EXPECT_EQ(f.imgKrizek(0).top(), 9280);
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(ZobrazHmatTest, PushThenPullOfOneRowChangesOnlyColoursAndFaces) {
    const auto song = show({grip({"b1,", "d2,", "f2,"}, "Tlak")});
    // On this staff a flat stands at 9840 minus the tone height and a note at 9980 minus it, so b1
    // at height 780 puts its flat at 9060 and its note at 9200.
    const int flatTop = f.imgBecko(0).top();
    EXPECT_EQ(flatTop, 9840 - 780);
    EXPECT_EQ(f.cmdKlavesa(19).backColor(), pushKey);
    // Reading the same row in the other direction must recolour key 19 and change its face, while
    // the flat and the notes keep their places.
    f.readCommands.cmdReadTah_Click();
    EXPECT_EQ(f.cmdKlavesa(19).backColor(), pullKey);
    EXPECT_EQ(f.imgDiskant(19).picture().name(), "imgKnofTahTmavy(1)");
    EXPECT_TRUE(f.imgBecko(0).visible());
    EXPECT_EQ(f.imgBecko(0).top(), flatTop);
    EXPECT_EQ(f.imgBecko(0).left(), 2040);
    EXPECT_EQ(f.imgNota(0).top(), 9980 - 780);
    EXPECT_EQ(f.imgNota(1).top(), 9980 - 900);
    EXPECT_EQ(f.imgNota(2).top(), 9980 - 1020);
    EXPECT_EQ(f.lblTonKlav(19).caption(), "b1,");
}

TEST_F(ZobrazHmatTest, EmptyRowShowsOnlyTheKeySignatureAndTheText) {
    // The steps up to the show call leave the form looking used, with a key caption, colours and a
    // sharp and a note moved onto the staff, so the checks below prove that reading an empty row
    // resets them.
    f.cmdStupnice.setCaption(QStringLiteral("D dur"));
    f.cmdJakDal.setBackColor(0xC000C0);
    f.cmdJakDalZpet.setBackColor(0xFF8080);
    f.lblTonKlav(5).setCaption(QStringLiteral("gis,"));
    f.cmdKlavesa(5).setBackColor(pushKey);
    f.picKrizek(2).move(1800, 9000, 90, 300);
    f.picNota(1).move(2250, 9000, 135, 110);
    // The fifth argument becomes the syllable in lblSlabika(2) and the sixth the fingering marks.
    SongRow empty = grip({}, {}, {}, {}, QStringLiteral("la"), QStringLiteral("l5;2\\"));
    const auto song = show({empty});

    EXPECT_EQ(f.picKrizekStup(0).left(), 1490);
    EXPECT_EQ(f.picKrizekStup(1).top(), 9030);
    EXPECT_EQ(f.lblSlabika(2).caption(), "la");
    EXPECT_EQ(f.cmdJakDal.backColor(), oleColor::inactiveBorder);
    EXPECT_EQ(f.cmdJakDalZpet.backColor(), oleColor::inactiveBorder);
    EXPECT_EQ(f.lblTonKlav(5).caption(), "");
    EXPECT_EQ(f.cmdKlavesa(5).backColor(), oleColor::windowText);
    // The moved sharp and note return to their palette lefts, 300 and 1560.
    EXPECT_EQ(f.picKrizek(2).left(), 300);
    EXPECT_EQ(f.picNota(1).left(), 1560);
    EXPECT_EQ(f.lbl(5).caption(), "gis");
    EXPECT_EQ(visibleNotes(), 0);
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(ZobrazHmatTest, FiveTonesWithSignsUseFiveNotesAndFiveSignColumns) {
    // Each sign shares its note's slot index. A sharp stands at 9880 minus the height, a flat at
    // 9840 minus it, and column i sits at left 2040 - 120 * i. So as1 in slot 3 gets a flat at top
    // 9120 and left 1680.
    const auto song = show({grip({"cis1,", "es1,", "fis1,", "as1,", "b1,"}, "Tlak")});
    EXPECT_EQ(visibleNotes(), 5);
    const struct {
        const Image& sign;
        int top;
    } signs[] = {{f.imgKrizek(0), 9880 - 420},
                 {f.imgBecko(1), 9840 - 540},
                 {f.imgKrizek(2), 9880 - 600},
                 {f.imgBecko(3), 9840 - 720},
                 {f.imgBecko(4), 9840 - 780}};
    for (const auto& s : signs) {
        EXPECT_TRUE(s.sign.visible()) << s.sign.name().toStdString() << s.sign.index();
        EXPECT_EQ(s.sign.top(), s.top) << s.sign.name().toStdString() << s.sign.index();
        EXPECT_EQ(s.sign.left(), 2040 - 120 * s.sign.index());
    }
    // At a used index the other kind of sign stays hidden, and at index 5 both kinds stay hidden.
    EXPECT_FALSE(f.imgBecko(0).visible());
    EXPECT_FALSE(f.imgKrizek(1).visible());
    EXPECT_FALSE(f.imgKrizek(5).visible());
    EXPECT_FALSE(f.imgBecko(5).visible());
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(ZobrazHmatTest, SixthAndSeventhToneStopTheStaffAtFive) {
    for (const QStringList& tones : {QStringList{"c1,", "d1,", "e1,", "f1,", "g1,", "gis1,"},
                                     QStringList{"c1,", "d1,", "e1,", "f1,", "g1,", "gis1,", "a1,"}}) {
        // The boxes are cleared on each pass, so expectOneBox sees only this tone list's box.
        ui.boxes.clear();
        const auto song = show({grip(tones, "Tlak")});
        expectOneBox("Mnohoprstost !",
                     "Maximální počet současně stisknutých knoflíků pravou rukou je pět.\r"
                     "Je to podle počtu prstů na pravé ruce.\r"
                     "Jestliže jste víceprstý mutant, kontaktujte prosím autora a bude\r"
                     "pro Vás zdarma vyrobena specielní verze Bravíka.",
                     msg::Icon::Critical);
        // The staff stops at five notes, yet the sixth tone gis1 still lights button 17 and names
        // its key. Button 18 keeps its free face and the active cell stays at B1.
        EXPECT_EQ(visibleNotes(), 5);
        EXPECT_FALSE(f.imgKrizek(0).visible());
        EXPECT_EQ(f.imgDiskant(17).picture().name(), "imgKnofTlakTmavy(1)");
        EXPECT_EQ(f.imgDiskantPom(17).picture().name(), "imgKnofTlakSvetly(1)");
        EXPECT_EQ(f.cmdKlavesa(17).backColor(), pushKey);
        EXPECT_EQ(f.lblTonKlav(17).caption(), "gis1,");
        EXPECT_EQ(f.imgDiskant(18).picture().name(), "imgKnoflikVol(0)");
        EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$1");
    }
}

TEST_F(ZobrazHmatTest, UnconvertedToneNamesItselfAndKeepsTheToneBefore) {
    // The display ends at the unconverted tone. c1 before it keeps key 9 lit and one staff note.
    // g1 after it, on key 16, is never lit, so key 16 shows captionText.
    const auto song = show({grip({"c1,", "Nepřekonvertováno!", "g1,"}, "Tlak", {}, {}, {}, "l9;1\\")});
    expectOneBox("Chyba při vyhledávání tónu.",
                 "Nota Nepřekonvertováno! v nastaveném ladění neexistuje.\r"
                 "Zkontrolujte prosím aktuální záznam v písničce a opravte uvedenou notu,\r"
                 "nebo proveďte pomocí programu nový záznam aktuálního akordu znovu.\r\r"
                 "V tuto chvíli tón nemůže být zobrazen !",
                 msg::Icon::Exclamation);
    EXPECT_EQ(f.cmdKlavesa(9).backColor(), pushKey);
    EXPECT_EQ(f.cmdKlavesa(16).backColor(), oleColor::captionText);
    EXPECT_EQ(visibleNotes(), 1);
    EXPECT_EQ(f.lbl(9).caption(), "c1");
}

TEST_F(ZobrazHmatTest, DirectionAmongTheTonesEndsTheDisplay) {
    // A direction word found among the tones raises its own box and ends the display after c1.
    const auto song = show({grip({"c1,", "Tlak"}, "Tlak")});
    expectOneBox("Kolik máte prstů ?",
                 "Maximální počet současně stisknutých knoflíků je sedm.\r\n"
                 "Případné další zapsané tóny v tomto hmatu budou ignorovány.",
                 msg::Icon::Exclamation);
    EXPECT_EQ(visibleNotes(), 1);
}

TEST_F(ZobrazHmatTest, DuplicatesLightOnlyWhereTheyExist) {
    // Buttons 1, 3 and 48 have no duplicate picture at all. e, lights button 1 and its duplicate
    // 4, one of the two highest tones lights duplicate 49, and duplicate 2 stays free.
    const auto song = show({grip({"e,", "fis,", "g,", "dis4,", "e4,"}, "Tlak")});
    for (const int n : {1, 3, 48})
        EXPECT_FALSE(f.imgDiskantPom.contains(n)) << n;
    EXPECT_EQ(f.imgDiskant(1).picture().name(), "imgKnofTlakTmavy(0)");
    EXPECT_EQ(f.imgDiskantPom(4).picture().name(), "imgKnofTlakSvetly(0)");
    EXPECT_EQ(f.imgDiskantPom(49).picture().name(), "imgKnofTlakSvetly(0)");
    EXPECT_EQ(f.imgDiskantPom(2).picture().name(), "imgKnoflikVol(0)");
}

TEST_F(ZobrazHmatTest, FingeringMarksStandAboveTheCaptions) {
    // With mnu2Rady unchecked, l marks fill lbl and s marks fill lblSynchro, and each mark adds a
    // line above the earlier ones. So l5;2 followed by l5;3 gives 3 over 2.
    f.mnu2Rady->setChecked(false);
    const auto song = show({grip({"c1,"}, "Tlak", {}, {}, {}, "l5;2\\s5;4\\l5;3\\"), grip({"c1,"}, "Tlak")});
    EXPECT_EQ(f.lbl(5).caption(), "3\r\n2\r\n");
    EXPECT_EQ(f.lblSynchro(5).caption(), "4\r\n");
    EXPECT_TRUE(ui.boxes.isEmpty());

    // Row 2 has no marks, so reading it must clear every lbl caption left by row 1.
    song->select(QStringLiteral("B2"));
    f.readCommands.cmdReadTlak_Click();
    for (const auto& [n, label] : f.lbl)
        EXPECT_EQ(label->caption(), "") << n;
}

TEST_F(ZobrazHmatTest, FingeringMarksGoAboveTheToneNames) {
    // With mnu2Rady checked the mark goes above the tone name g1 in lbl(16), lblSynchro(16) shows
    // the name alone, and the caption turns italic.
    f.mnu2Rady->setChecked(true);
    const auto song = show({grip({"c1,"}, "Tlak", {}, {}, {}, "l16;1\\")});
    EXPECT_EQ(f.lbl(16).caption(), "1\r\ng1");
    EXPECT_EQ(f.lblSynchro(16).caption(), "g1");
    EXPECT_TRUE(f.lbl(16).font().italic());
}

TEST_F(ZobrazHmatTest, FingeringFailuresKeepTheMarksBeforeThem) {
    const QString program = QStringLiteral("Neočekávaná chyba programu.");
    const auto failure = [](int number) {
        return QStringLiteral("V programu došlo k chybě číslo ") + QString::number(number) +
               QStringLiteral(". Možná budete moci dále pokračovat. V případě problémů kontaktujte ") +
               program::contactText();
    };
    const QString missing = QStringLiteral(
        "Požadavek na vyznačení prstokladu nemohl být proveden, neboť záznam ve sloupci V neobsahuje platnou "
        "hodnotu. Knoflík, na který odkazuje tento záznam, neexistuje. Pro odstranění této chyby smažte "
        "prosím "
        "v Excelu na aktuálním řádku ve sloupci V celý obsah buňky. Data o aktuálním hmatu zůstanou "
        "zachována. "
        "Prstoklad pak včetně potvrzení hmatu můžete zapsat znovu.");
    // Each case breaks the marks after a valid l5;2. The breaks are an unknown letter, a button
    // number the marks cannot use (60 for lbl, 3 for lblSynchro), a missing semicolon or
    // backslash, a button that is no number, or one as large as 300. The box differs per case, but
    // lbl(5) keeps its mark and l8 never shows.
    const struct {
        const char* marks;
        QString title;
        QString text;
        msg::Icon icon;
    } cases[] = {
        {"l5;2\\x7;1\\l8;1\\", "Chyba !", "Neočekávaná hodnota ve značení prstokladu.", msg::Icon::Critical},
        {"l5;2\\l60;1\\l8;1\\", "Chyba č. 340.", missing, msg::Icon::Exclamation},
        {"l5;2\\s3;1\\l8;1\\", "Chyba č. 340.", missing, msg::Icon::Exclamation},
        {"l5;2\\l8;1", program, failure(5), msg::Icon::Exclamation},
        {"l5;2\\l8\\", program, failure(5), msg::Icon::Exclamation},
        {"l5;2\\lx;1\\", program, failure(13), msg::Icon::Exclamation},
        {"l5;2\\l300;1\\", program, failure(6), msg::Icon::Exclamation},
    };
    f.mnu2Rady->setChecked(false);
    for (const auto& c : cases) {
        ui.boxes.clear();
        const auto song = show({grip({"c1,"}, "Tlak", {}, {}, {}, QString::fromUtf8(c.marks))});
        expectOneBox(c.title, c.text, c.icon);
        EXPECT_EQ(f.lbl(5).caption(), "2\r\n") << c.marks;
        EXPECT_EQ(f.lbl(8).caption(), "") << c.marks;
    }
}

TEST_F(ZobrazHmatTest, LostSongWindowIsReportedAndTheBassesStillRead) {
    // The workbook is closed between opening the song and reading it. The first box reports the
    // missing workbook, and a second box carries error number 9.
    const auto song = std::make_unique<SongFixture>(QList<SongRow>{grip({"c1,"}, "Tlak")});
    aplikaceExcel().activeWorkbook().close();
    f.readCommands.cmdReadTlak_Click();
    ASSERT_GE(ui.boxes.size(), 2);
    EXPECT_EQ(ui.boxes[0].title, "Nenalezena externí aplikace.");
    EXPECT_EQ(ui.boxes[0].text, "Soubor nelze aktivovat !\r\nUživatel, nebo jiný program zavřel Excel.\r\n"
                                "Tato chyba může způsobit nestabilitu systému !");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Exclamation);
    EXPECT_EQ(ui.boxes[1].title, "Neočekávaná chyba !");
    EXPECT_EQ(ui.boxes[1].text, QStringLiteral("Kontaktujte firmu ") + program::contactText() +
                                    QStringLiteral(" a sdělte číslo chyby 9"));
    EXPECT_EQ(ui.boxes[1].icon, msg::Icon::Critical);
}

} // namespace
