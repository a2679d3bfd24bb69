/*
 * Tests the release commands and helpers of Form1 against fixed parking places on the palettes.
 * Each test puts pictures on the staff or marks buttons pressed by hand, then runs one command
 * button or one instrumentView helper. It then checks positions, button state, the Zapis slot
 * records and what the call had to leave alone.
 */
#include "song/form1.h"

#include <gtest/gtest.h>

namespace {

class ReleaseCommandsTest : public ::testing::Test {
protected:
    Form1 f;

    // Presses button n as the treble entry does and records it in note slot `slot` on the staff.
    void pressWithNote(int n, int slot) {
        f.imgDiskant(n).setPicture(f.imgKnofCerv(f.imgDiskant(n).tag().toInt()).picture());
        f.lbl(n).setTag(QStringLiteral("1"));
        f.cmdKlavesa(n).setBackColor(oleColor::red);
        f.lblTonKlav(n).setCaption(QStringLiteral("x"));
        f.picNota(slot).move(2250, 9000, 135, 110);
        f.instrumentView.NastavCervenouNotu(static_cast<qint16>(n), static_cast<qint16>(slot));
    }

    static void expectAt(const Control& picture, int left, int top) {
        EXPECT_EQ(picture.left(), left) << picture.name().toStdString() << picture.index();
        EXPECT_EQ(picture.top(), top) << picture.name().toStdString() << picture.index();
    }

    void expectSignsParked() {
        // All seven places of each kind share top 8400. The lefts step down by 90 and back up, so
        // indices 4 and 5 share a left: 720 for picBecko and 120 for picKrizek.
        const int flatLefts[] = {1080, 990, 900, 810, 720, 720, 810};
        const int sharpLefts[] = {480, 390, 300, 210, 120, 120, 210};
        for (int i = 0; i <= 6; ++i) {
            expectAt(f.picBecko(i), flatLefts[i], 8400);
            expectAt(f.picKrizek(i), sharpLefts[i], 8400);
        }
    }
};

TEST_F(ReleaseCommandsTest, SemitoneReleaseParksFlatsAndSharpsOnly) {
    // The pictures are spread over picBecko, picKrizek, picNota and picOdrazka. This shows that
    // cmdUvolniPultony parks only the first two kinds and leaves the note and the picOdrazka where
    // they were.
    f.picBecko(0).move(1890, 9000, 90, 255);
    f.picBecko(6).move(1890, 9060, 90, 255);
    f.picKrizek(2).move(1800, 9030, 90, 300);
    f.picNota(0).move(2250, 9000, 135, 110);
    f.picOdrazka(1).move(2050, 9030, 90, 300);
    f.cmdUvolniPultony.click();
    expectSignsParked();
    expectAt(f.picNota(0), 2250, 9000);
    expectAt(f.picOdrazka(1), 2050, 9030);
}

TEST_F(ReleaseCommandsTest, NaturalsGoBackToTheirTwoStacks) {
    for (int i = 0; i <= 6; ++i)
        f.picOdrazka(i).move(2050, 9030, 90, 300);
    f.cmdUvolOdrazky.click();
    for (int i = 0; i <= 6; ++i)
        expectAt(f.picOdrazka(i), i <= 3 ? 1200 : 1280, 8400);
}

TEST_F(ReleaseCommandsTest, NoteReleaseFreesTheRecordedButtonsAndParksEveryNote) {
    // Button 13 is checked for imgDiskantPom and the captionText key colour, and button 15 for
    // windowText. The treble tests' expectFree ties captionText to a tag of 0 and windowText to
    // any other tag.
    pressWithNote(13, 1);
    pressWithNote(15, 4);
    f.cmdUvolNoty.click();
    for (const int n : {13, 15}) {
        EXPECT_EQ(f.lbl(n).tag(), "0");
        EXPECT_EQ(f.imgDiskant(n).picture(), f.imgKnoflikVol(f.imgDiskant(n).tag().toInt()).picture());
        EXPECT_EQ(f.lblTonKlav(n).caption(), "");
    }
    EXPECT_EQ(f.imgDiskantPom(13).picture(), f.imgKnoflikVol(0).picture());
    EXPECT_EQ(f.cmdKlavesa(13).backColor(), oleColor::captionText);
    EXPECT_EQ(f.cmdKlavesa(15).backColor(), oleColor::windowText);
    EXPECT_EQ(f.Zapis.CervenaNota1(), "");
    EXPECT_EQ(f.Zapis.CervenaNota4(), "");
    // Slots 0 to 2 park at top 8520 and slots 3 and 4 at 8400; slot 4, for example, goes to 1635,
    // 8400.
    const int lefts[] = {1440, 1560, 1680, 1515, 1635};
    for (int s = 0; s <= 4; ++s)
        expectAt(f.picNota(s), lefts[s], s <= 2 ? 8520 : 8400);
}

TEST_F(ReleaseCommandsTest, TrebleReleaseKeepsTheBassesAndReleaseAllFreesThem) {
    f.instrumentView.UvolniBasy();
    f.ImgBas(7).setPicture(f.imgBaTlak1.picture());
    f.imgDiskant(9).setPicture(f.imgKnofTlakTmavy(0).picture());
    f.cmdKlavesa(9).setBackColor(0x800080);
    f.imgNota(0).setVisible(true);
    pressWithNote(20, 0);
    f.picKrizek(0).move(1980, 9000, 90, 300);
    f.picOdrazka(0).move(2100, 9000, 90, 300);
    f.Prstoklad = QStringLiteral("l9;1\\");

    // cmdUvolDiskant must undo every treble part of the state built above and park the signs, with
    // picOdrazka(0) going to 1200, 8400. It must still keep the pressed bass and the Prstoklad
    // text; only cmdUvolKnofl then frees the bass as well.
    f.cmdUvolDiskant.click();
    EXPECT_EQ(f.imgDiskant(9).picture(), f.imgKnoflikVol(0).picture());
    EXPECT_EQ(f.cmdKlavesa(9).backColor(), oleColor::captionText);
    EXPECT_FALSE(f.imgNota(0).visible());
    EXPECT_EQ(f.lbl(20).tag(), "0");
    EXPECT_EQ(f.Zapis.CervenaNota0(), "");
    expectSignsParked();
    expectAt(f.picOdrazka(0), 1200, 8400);
    EXPECT_EQ(f.ImgBas(7).picture(), f.imgBaTlak1.picture());
    EXPECT_EQ(f.Prstoklad, "l9;1\\");

    f.cmdUvolKnofl.click();
    EXPECT_EQ(f.ImgBas(7).picture(), f.imgBaVol.picture());
}

TEST_F(ReleaseCommandsTest, BassReleaseFreesEveryBassAndNothingElse) {
    // The bass gets both a pressed picture and tag "1", and treble button 9 a pressed face. The
    // checks then show that cmdUvolBasy resets both marks and touches no treble button.
    f.ImgBas(30).setPicture(f.imgBaTlakC.picture());
    f.ImgBas(30).setTag(QStringLiteral("1"));
    f.imgDiskant(9).setPicture(f.imgKnofTlakTmavy(0).picture());
    f.cmdUvolBasy.click();
    EXPECT_EQ(f.ImgBas(30).picture(), f.imgBaVolC.picture());
    EXPECT_EQ(f.ImgBas(30).tag(), "0");
    EXPECT_EQ(f.imgDiskant(9).picture(), f.imgKnofTlakTmavy(0).picture());
}

TEST_F(ReleaseCommandsTest, KeySignatureGoesToItsOwnPalette) {
    f.Zapis.NastavStupnici(QStringLiteral("Cis dur"));
    f.Zapis.NastavStupnici(QStringLiteral("Ces dur"));
    f.instrumentView.VratPredznamenani();
    for (int i = 0; i <= 6; ++i) {
        // The rows are 90 apart: index 2 lands at 900, 7560 for picBeckoStup and at 300, 7680 for
        // picKrizekStup.
        expectAt(f.picBeckoStup(i), 1080 - 90 * i, 7560);
        expectAt(f.picKrizekStup(i), 480 - 90 * i, 7680);
    }
}

TEST_F(ReleaseCommandsTest, SlotHelpersIgnoreSlotsOutsideTheFive) {
    // Slot 9 lies outside 0 to 4, so nothing is recorded. Slot 2 then takes "38", and clearing the
    // out-of-range slot 7 leaves it in place.
    f.instrumentView.NastavCervenouNotu(12, 9);
    for (int s = 0; s <= 4; ++s)
        EXPECT_EQ(f.Zapis.cervenaNota(s), "");
    f.instrumentView.NastavCervenouNotu(38, 2);
    EXPECT_EQ(f.Zapis.CervenaNota2(), "38");
    f.instrumentView.SmazCervenouNotu(7);
    EXPECT_EQ(f.Zapis.CervenaNota2(), "38");
    f.instrumentView.SmazCervenouNotu(2);
    EXPECT_EQ(f.Zapis.CervenaNota2(), "");

    // Slot 3 is empty, so releasing by its record must not touch button 5, even though button 5 is
    // marked pressed.
    f.lbl(5).setTag(QStringLiteral("1"));
    f.instrumentView.UvolniKnoflikNoty(3);
    EXPECT_EQ(f.lbl(5).tag(), "1");
}

TEST_F(ReleaseCommandsTest, SmazTonyKlavesEmptiesEveryKeyName) {
    for (const auto& [n, name] : f.lblTonKlav)
        name->setCaption(QStringLiteral("c1,"));
    f.instrumentView.SmazTonyKlaves();
    for (const auto& [n, name] : f.lblTonKlav)
        EXPECT_EQ(name->caption(), "") << n;
}

TEST(TrebleEntry, UvolniKnoflikLeavesTheStaffAndSlotsAlone) {
    // UvolniKnoflik resets all five marks of button 16: picture, second picture, tag, key colour
    // and caption. The note at left 2250 and slot 0's record "16" must stay.
    Form1 f;
    f.imgDiskant(16).setPicture(f.imgKnofCerv(0).picture());
    f.imgDiskantPom(16).setPicture(f.imgKnofCerv(0).picture());
    f.lbl(16).setTag(QStringLiteral("1"));
    f.cmdKlavesa(16).setBackColor(oleColor::red);
    f.lblTonKlav(16).setCaption(QStringLiteral("g1,"));
    f.picNota(0).move(2250, 9320, 135, 110);
    f.Zapis.setCervenaNota0(QStringLiteral("16"));

    f.instrumentView.UvolniKnoflik(16);
    EXPECT_EQ(f.imgDiskant(16).picture(), f.imgKnoflikVol(0).picture());
    EXPECT_EQ(f.imgDiskantPom(16).picture(), f.imgKnoflikVol(0).picture());
    EXPECT_EQ(f.lbl(16).tag(), "0");
    EXPECT_EQ(f.cmdKlavesa(16).backColor(), oleColor::captionText);
    EXPECT_EQ(f.lblTonKlav(16).caption(), "");
    EXPECT_EQ(f.picNota(0).left(), 2250);
    EXPECT_EQ(f.Zapis.CervenaNota0(), "16");
}

} // namespace
