/*
 * Checks the reset routines of instrumentView. UvolniDiskant returns every treble face and helper
 * face to its free look, chosen by the face's tag. It also sets the label tags to "0" and hides
 * and parks notes and signs 0 to 4. UvolniBasy frees every bass button, with buttons 30, 26 and 34
 * taking their own free looks.
 */
#include "song/form1.h"

#include <gtest/gtest.h>

namespace {

class GripDisplayTest : public ::testing::Test {
protected:
    Form1 f;
};

TEST_F(GripDisplayTest, UvolniDiskantFreesEveryButtonAndParksTheReadGrip) {
    // Every face gets a marked look chosen by its own tag, and every label tag is set to "1", so
    // the reset has something to undo everywhere.
    for (const auto& [n, face] : f.imgDiskant) {
        face->setPicture(f.imgKnofTlakTmavy(face->tag().toInt()).picture());
        f.lbl(n).setTag(QStringLiteral("1"));
    }
    for (const auto& [n, face] : f.imgDiskantPom)
        face->setPicture(f.imgKnofTahSvetly(face->tag().toInt()).picture());
    // Notes and signs are moved to odd places, so the checks below show that the reset sets their
    // tops rather than keeping them.
    for (int i = 0; i <= 4; ++i) {
        f.imgNota(i).move(2160, 9000 + i, 135, 110);
        f.imgNota(i).setVisible(true);
        f.imgBecko(i).setTop(100);
        f.imgBecko(i).setVisible(true);
        f.imgKrizek(i).setTop(200);
        f.imgKrizek(i).setVisible(true);
    }
    // Note 5 and the caption of label 7 are set here and checked below to stay as set.
    f.imgNota(5).setVisible(true);
    f.lbl(7).setCaption(QStringLiteral("2\r\n"));

    f.instrumentView.UvolniDiskant();

    for (const auto& [n, face] : f.imgDiskant) {
        EXPECT_EQ(face->picture(), f.imgKnoflikVol(face->tag().toInt()).picture()) << n;
        EXPECT_EQ(f.lbl(n).tag(), "0") << n;
    }
    for (const auto& [n, face] : f.imgDiskantPom)
        EXPECT_EQ(face->picture(), f.imgKnoflikVol(face->tag().toInt()).picture()) << n;
    EXPECT_EQ(f.imgDiskant(3).picture().name(), "imgKnoflikVol(1)");
    for (int i = 0; i <= 4; ++i) {
        EXPECT_FALSE(f.imgNota(i).visible());
        // The parked tops are 9980 for imgNota, 9840 for imgBecko and 9880 for imgKrizek, whatever
        // top each had before.
        EXPECT_EQ(f.imgNota(i).top(), 9980);
        EXPECT_FALSE(f.imgBecko(i).visible());
        EXPECT_EQ(f.imgBecko(i).top(), 9840);
        EXPECT_FALSE(f.imgKrizek(i).visible());
        EXPECT_EQ(f.imgKrizek(i).top(), 9880);
    }
    EXPECT_TRUE(f.imgNota(5).visible());
    EXPECT_EQ(f.lbl(7).caption(), "2\r\n");
}

TEST_F(GripDisplayTest, UvolniBasyFreesEveryBassWithTheMarkedLooks) {
    for (const auto& [b, bass] : f.ImgBas) {
        bass->setPicture(f.imgBaCerv2.picture());
        bass->setTag(QStringLiteral("1"));
    }
    f.instrumentView.UvolniBasy();
    for (const auto& [b, bass] : f.ImgBas) {
        EXPECT_EQ(bass->tag(), "0") << b;
        // Button 30 takes the free C look, 26 and 34 the free Mriz look, and every other button
        // the plain free look.
        const Image& expected = b == 30 ? f.imgBaVolC : b == 26 || b == 34 ? f.imgBaVolMriz : f.imgBaVol;
        EXPECT_EQ(bass->picture(), expected.picture()) << b;
    }
}

} // namespace
