/*
 * Tests for the push reading command and for where the grip and bass displays leave the cursor.
 * Each builds a one-grip song with SongFixture and calls the handlers of Form1's parts directly,
 * without opening the song through the user interface.
 */
#include "song/form1.h"
#include "song/module1.h"
#include "support/fake_ui.h"
#include "support/song_fixture.h"

#include <gtest/gtest.h>

namespace {

class ReadCommandsTest : public ::testing::Test {
protected:
    FakeUi ui;
    Form1 f;
};

TEST_F(ReadCommandsTest, PushShowsTheWorkedExample) {
    // One pushed grip c1 e1 fis1 with basses C and cis.
    SongFixture song({grip({"c1,", "e1,", "fis1,"}, "Tlak", {"C", "cis"})});
    f.readCommands.cmdReadTlak_Click();

    EXPECT_EQ(f.imgDiskant(9).picture().name(), "imgKnofTlakTmavy(0)");
    EXPECT_EQ(f.imgDiskant(13).picture().name(), "imgKnofTlakTmavy(0)");
    // fis1 takes the face at index 1, the others index 0; key 13 also gets a helper face.
    EXPECT_EQ(f.imgDiskant(15).picture().name(), "imgKnofTlakTmavy(1)");
    EXPECT_EQ(f.imgDiskantPom(13).picture().name(), "imgKnofTlakSvetly(0)");
    for (const int n : {9, 13, 15}) {
        EXPECT_EQ(f.cmdKlavesa(n).backColor(), 0x800080u) << n;
        EXPECT_EQ(f.lbl(n).tag(), "0") << n;
    }
    EXPECT_EQ(f.lblTonKlav(9).caption(), "c1,");
    EXPECT_EQ(f.lblTonKlav(13).caption(), "e1,");
    EXPECT_EQ(f.lblTonKlav(15).caption(), "fis1,");
    // Heads rise as tones rise: c1 lowest, then e1, then fis1.
    const int tops[] = {9560, 9440, 9380};
    for (int j = 0; j < 3; ++j) {
        EXPECT_TRUE(f.imgNota(j).visible()) << j;
        EXPECT_EQ(f.imgNota(j).top(), tops[j]) << j;
        EXPECT_EQ(f.imgNota(j).left(), 2160) << j;
    }
    EXPECT_FALSE(f.imgNota(3).visible());
    // fis1 gets the only sharp; no second sharp and no flat appear.
    EXPECT_TRUE(f.imgKrizek(0).visible());
    EXPECT_EQ(f.imgKrizek(0).top(), 9280);
    EXPECT_EQ(f.imgKrizek(0).left(), 2040);
    EXPECT_FALSE(f.imgKrizek(1).visible());
    EXPECT_FALSE(f.imgBecko(0).visible());

    EXPECT_EQ(f.ImgBas(30).picture(), f.imgBaTlakC.picture());
    EXPECT_EQ(f.ImgBas(13).picture(), f.imgBaTlak1.picture());
    // The bass caption keeps its trailing spaces.
    EXPECT_EQ(f.lblBasy.caption(), "C cis       ");
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$1");
    EXPECT_TRUE(ui.boxes.isEmpty());
}

} // namespace

namespace {

TEST(ZobrazHmat, LeavesTheCursorRightOfTheLastTone) {
    Form1 f;
    SongFixture song({grip({"c1,", "e1,", "fis1,"}, "Tlak", {"C"})});
    // The three tones lie in B to D, so the grip display ends on E1; the bass display then ends on
    // N1.
    f.gripDisplay.ZobrazHmat(true);
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$E$1");
    f.bassDisplay.ZobrazBasyTlak();
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$N$1");
}

} // namespace
