/*
 * Checks bass entry on the 120 bass buttons. A click through bassEntry.ImgBas_Click toggles a
 * button between a pressed face with tag "1" and its free face with tag "0", and lights its twin
 * buttons with imgBaCerv2. cmdUvolBasy frees every button, and a number outside 1..120 only raises
 * a box.
 */
#include "song/form1.h"
#include "support/fake_ui.h"

#include <gtest/gtest.h>
#include <set>

namespace {

class BassEntryTest : public ::testing::Test {
protected:
    FakeUi ui;
    Form1 f;

    // The free face of button b as the reset gives it.
    const Picture& freeFace(int b) const {
        if (b == 26 || b == 34)
            return f.imgBaVolMriz.picture();
        return b == 30 ? f.imgBaVolC.picture() : f.imgBaVol.picture();
    }

    // Every button not in `lit` or `pressed` is free with flag "0".
    void expectOthersFree(const std::set<int>& notFree) {
        // All 120 buttons are checked, so any face or flag left over from an earlier step fails.
        for (int b = 1; b <= 120; ++b) {
            if (notFree.contains(b))
                continue;
            EXPECT_EQ(f.ImgBas(b).picture(), freeFace(b)) << b;
            EXPECT_EQ(f.ImgBas(b).tag(), "0") << b;
        }
    }
};

TEST_F(BassEntryTest, APressLightsTheTwinsAndAReleaseFreesThem) {
    struct Case {
        int b;
        std::set<int> twins;
    };
    // In these cases the twins lie 12 apart among the lower buttons, so 1 gives 13, 25 and 37.
    // Button 30 gets only 6 and 18, and 75 and 120 have none.
    const Case cases[] = {{1, {13, 25, 37}}, {13, {1, 25, 37}}, {27, {3, 15, 39}}, {40, {4, 16, 28}},
                          {30, {6, 18}},     {2, {14, 26, 38}}, {75, {}},          {120, {}}};
    for (const Case& c : cases) {
        f.bassEntry.ImgBas_Click(c.b);
        const Picture& pressed = c.b == 30 ? f.imgBaStiskC.picture() : f.imgBaCerv1.picture();
        EXPECT_EQ(f.ImgBas(c.b).picture(), pressed) << c.b;
        EXPECT_EQ(f.ImgBas(c.b).tag(), "1") << c.b;
        for (const int t : c.twins)
            EXPECT_EQ(f.ImgBas(t).picture(), f.imgBaCerv2.picture()) << c.b << " " << t;
        std::set<int> notFree = c.twins;
        notFree.insert(c.b);
        expectOthersFree(notFree);

        // A second click on the same button must free it and all its twins.
        f.bassEntry.ImgBas_Click(c.b);
        expectOthersFree({});
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(BassEntryTest, AClickedButtonLitAgainAsATwinKeepsItsFlagUntilItsTwinIsReleased) {
    // Button 26 is a twin of 14, so it is already lit when clicked. After the click 26 shows its
    // own pressed face, while 14 turns into a twin yet keeps tag "1"; releasing 26 frees both.
    f.bassEntry.ImgBas_Click(14);
    f.bassEntry.ImgBas_Click(26);
    EXPECT_EQ(f.ImgBas(26).picture(), f.imgBaStiskMriz.picture());
    EXPECT_EQ(f.ImgBas(26).tag(), "1");
    EXPECT_EQ(f.ImgBas(14).picture(), f.imgBaCerv2.picture());
    EXPECT_EQ(f.ImgBas(14).tag(), "1");

    f.bassEntry.ImgBas_Click(26);
    expectOthersFree({});
}

TEST_F(BassEntryTest, ReleaseOfEveryBassEndsEveryState) {
    for (const int b : {1, 26, 30, 34, 99})
        f.bassEntry.ImgBas_Click(b);
    f.cmdUvolBasy.click();
    expectOthersFree({});
}

TEST_F(BassEntryTest, ANumberOutsideTheButtonsIsUnknown) {
    for (const int b : {0, 121}) {
        f.bassEntry.ImgBas_Click(b);
        ASSERT_FALSE(ui.boxes.isEmpty());
        EXPECT_EQ(ui.boxes.back().text, "Neznámý bas");
        EXPECT_EQ(ui.boxes.back().icon, msg::Icon::None);
        EXPECT_EQ(ui.boxes.back().title, "");
    }
    expectOthersFree({});
}

TEST_F(BassEntryTest, AClickOnTheButtonPressesIt) {
    ASSERT_TRUE(f.ImgBas(34).onClick);
    f.ImgBas(34).onClick();
    EXPECT_EQ(f.ImgBas(34).picture(), f.imgBaStiskMriz.picture());
    EXPECT_EQ(f.ImgBas(10).picture(), f.imgBaCerv2.picture());
    EXPECT_EQ(f.ImgBas(22).picture(), f.imgBaCerv2.picture());
}

} // namespace
