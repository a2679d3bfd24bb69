/*
 * Checks EntryStaff, which moves sign and note pictures between their palettes and the entry
 * staff. Umisti places the first picture still in its palette at a Top derived from a height. Over
 * returns true when no picture of that kind stands at a height. Odstran returns a placed picture
 * to the palette row at Top 8400. Notes fill five slots, and a sixth is refused with a box.
 */
#include "song/form1.h"
#include "support/fake_ui.h"

#include <gtest/gtest.h>

namespace {

class EntryStaffTest : public ::testing::Test {
protected:
    FakeUi ui;
    Form1 f;

    static void expectAt(const Control& picture, int left, int top) {
        EXPECT_EQ(picture.left(), left) << picture.name().toStdString() << picture.index();
        EXPECT_EQ(picture.top(), top) << picture.name().toStdString() << picture.index();
    }
};

TEST_F(EntryStaffTest, PlacingUsesTheFirstFreePictureAtTheKindsTopAndLeft) {
    struct Case {
        void (EntryStaff::*umisti)(int);
        ControlArray<PictureBox> Form1::*pictures;
        int h;
        int left;
        int top;
    };
    // A flat at height 780 lands at top 9060, a sharp at 1020 at 8850 and an odrazka at 120 at
    // 9750, each in its own column.
    const Case cases[] = {
        {&EntryStaff::UmistiBecko, &Form1::picBecko, 780, 1980, 9060},
        {&EntryStaff::UmistiKrizek, &Form1::picKrizek, 1020, 1980, 8850},
        {&EntryStaff::UmistiOdrazku, &Form1::picOdrazka, 120, 2100, 9750},
    };
    for (const Case& c : cases) {
        const ControlArray<PictureBox>& pictures = f.*c.pictures;
        pictures(0).setLeft(1500); // already out of its palette
        (f.entryStaff.*c.umisti)(c.h);
        expectAt(pictures(1), c.left, c.top);
        expectAt(pictures(2), pictures(2).left(), 8400);
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(EntryStaffTest, NoFreeSignPlacesNothingAndSaysNothing) {
    // With every sharp moved off its palette, UmistiKrizek finds no free picture.
    for (const auto& [i, sharp] : f.picKrizek)
        sharp->move(1800, 9000 + 60 * i, 90, 300);
    f.entryStaff.UmistiKrizek(240);
    for (const auto& [i, sharp] : f.picKrizek)
        expectAt(*sharp, 1800, 9000 + 60 * i);
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(EntryStaffTest, FiveNotesTakeTheSlotsInOrderAndASixthIsRefused) {
    for (qint16 slot = 0; slot <= 4; ++slot) {
        EXPECT_EQ(f.entryStaff.UmistiNotu(60 * slot), slot);
        expectAt(f.picNota(slot), 2250, 9980 - 60 * slot);
    }
    // A sixth note returns 9 instead of a slot, raises one box and leaves the five placed notes
    // where they were.
    EXPECT_EQ(f.entryStaff.UmistiNotu(600), 9);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Omezení !");
    EXPECT_EQ(ui.boxes[0].text,
              "Nota v osnově pro zápis se nezobrazí. Maximální počet současně stisknutých "
              "knoflíků pro jeden hmat je pět.\rExistuje důvodné podezření, že máte jen pět "
              "prstů na pravé ruce.");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Exclamation);
    EXPECT_EQ(ui.boxes[0].buttons, msg::Buttons::Ok);
    for (int slot = 0; slot <= 4; ++slot)
        EXPECT_EQ(f.picNota(slot).top(), 9980 - 60 * slot);
}

TEST_F(EntryStaffTest, PalettePicturesStandAtNoHeight) {
    // The palette row at Top 8400 is the Top of a flat at height 1440.
    EXPECT_TRUE(f.entryStaff.OverBecko(1440));
    f.entryStaff.OdstranBecko(1440);
    const int flatLefts[] = {1080, 990, 900, 810, 720, 720, 810};
    for (int i = 0; i <= 6; ++i)
        expectAt(f.picBecko(i), flatLefts[i], 8400);

    // A flat moved to the staff column at Top 8400 counts as standing at height 1440, so OverBecko
    // turns false. OdstranBecko then returns only the first match, picture 3, and leaves picture 5
    // in place.
    f.picBecko(3).move(1890, 8400, 90, 255);
    EXPECT_FALSE(f.entryStaff.OverBecko(1440));
    f.picBecko(5).move(1890, 8400, 90, 255);
    f.entryStaff.OdstranBecko(1440);
    expectAt(f.picBecko(3), 810, 8400);
    expectAt(f.picBecko(5), 1890, 8400);
}

TEST_F(EntryStaffTest, KeySignatureCountsOnlyAtItsOwnTopAndIsNeverRemoved) {
    f.Zapis.NastavStupnici(QStringLiteral("G dur")); // the sharp of f2, height 1020
    // The G dur sharp blocks height 1020 only, not 600 or 1440, and OdstranKrizek leaves the
    // signature picture where it was.
    EXPECT_FALSE(f.entryStaff.OverKrizek(1020));
    EXPECT_TRUE(f.entryStaff.OverKrizek(600));
    EXPECT_TRUE(f.entryStaff.OverKrizek(1440));
    f.entryStaff.OdstranKrizek(1020);
    expectAt(f.picKrizekStup(0), 1490, 8850);

    f.Zapis.NastavStupnici(QStringLiteral("F dur")); // the flat of h1, height 780
    EXPECT_FALSE(f.entryStaff.OverBecko(780));
    EXPECT_TRUE(f.entryStaff.OverBecko(360));
}

TEST_F(EntryStaffTest, PlacedSignsAndNotesAreFoundAndRemovedAtTheirHeight) {
    f.entryStaff.UmistiKrizek(660);
    f.entryStaff.UmistiOdrazku(660);
    EXPECT_FALSE(f.entryStaff.OverKrizek(660));
    EXPECT_FALSE(f.entryStaff.OverOdrazku(660));
    EXPECT_TRUE(f.entryStaff.OverOdrazku(600));
    f.entryStaff.OdstranKrizek(660);
    expectAt(f.picKrizek(0), 480, 8400);
    EXPECT_TRUE(f.entryStaff.OverKrizek(660));

    f.entryStaff.UmistiBecko(840);
    f.entryStaff.OdstranBecko(840);
    expectAt(f.picBecko(0), 810, 8400);

    f.lbl(16).setTag(QStringLiteral("1"));
    // Note 0 goes to 9980 - 660 = 9320. Removing at 600 finds nothing. Removing at 660 returns the
    // note to 1440, 8400 and clears CervenaNota0, while the pressed flag of lbl(16) stays.
    const qint16 slot = f.entryStaff.UmistiNotu(660);
    f.instrumentView.NastavCervenouNotu(16, slot);
    EXPECT_FALSE(f.entryStaff.OverNotu(660));
    EXPECT_TRUE(f.entryStaff.OverNotu(600));
    f.entryStaff.OdstranNotu(600);
    expectAt(f.picNota(0), 2250, 9320);
    f.entryStaff.OdstranNotu(660);
    expectAt(f.picNota(0), 1440, 8400);
    EXPECT_EQ(f.Zapis.CervenaNota0(), "");
    EXPECT_EQ(f.lbl(16).tag(), "1");
    EXPECT_TRUE(f.entryStaff.OverNotu(660));
}

} // namespace
