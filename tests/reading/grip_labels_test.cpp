/*
 * Checks gripLabels over a six-row song. ZobrazPopisHmatu fills the tone, bass and key captions,
 * plus a five-slot lyric strip centred on the selected row. SmazPopisHmatu clears all of these
 * except the key. The caption labels stay hidden until the first grip text is shown.
 */
#include "song/form1.h"
#include "support/song_fixture.h"

#include <gtest/gtest.h>

namespace {

class GripLabelsTest : public ::testing::Test {
protected:
    Form1 f;
    // The rows occupy B1 to B6 in this order; the third row has no key, for the empty-key case.
    SongFixture song{{
        grip({"c1,", "e1,", "g1,"}, "Tlak", {"C", "G"}, "C dur", "Pří"),
        grip({"d1,"}, "Tah", {}, "G dur", "še"),
        grip({"e1,"}, "Tlak", {}, {}, "rou"),
        grip({"f1,"}, "Tlak", {}, "C dur", "čin"),
        grip({"g1,"}, "Tlak", {}, "C dur", "ky"),
        grip({"a1,"}, "Tlak", {}, "C dur", "až"),
    }};

    // Collects the slot captions in lblSlabika's iteration order, which is the order the expected
    // lists use.
    QStringList strip() const {
        QStringList captions;
        for (const auto& [k, slot] : f.lblSlabika)
            captions << slot->caption();
        return captions;
    }
};

TEST_F(GripLabelsTest, LyricStripCentresTheActiveRow) {
    // The selected row lands in the middle slot, with two rows on either side. Slots before the
    // first row or after the last stay empty, so B1 gives two blanks before "Pří" and B6 two after
    // "až".
    const struct {
        const char* cell;
        QStringList expected;
    } cases[] = {
        {"B1", {"", "", "Pří", "še", "rou"}},
        {"B2", {"", "Pří", "še", "rou", "čin"}},
        {"B3", {"Pří", "še", "rou", "čin", "ky"}},
        {"B6", {"čin", "ky", "až", "", ""}},
    };
    for (const auto& c : cases) {
        song.select(QString::fromLatin1(c.cell));
        f.gripLabels.ZobrazPopisHmatu();
        EXPECT_EQ(strip(), c.expected) << c.cell;
    }
}

TEST_F(GripLabelsTest, ToneAndBassTextKeepEveryBlank) {
    f.gripLabels.ZobrazPopisHmatu();
    // Each tone and bass is followed by a blank, and empty cells still add blanks, so the captions
    // carry trailing spaces that must be kept.
    EXPECT_EQ(f.lblTony.caption(), "c1, e1, g1,     Tlak ");
    EXPECT_EQ(f.lblBasy.caption(), "C G       ");
    EXPECT_EQ(f.lblStupnice.caption(), "C dur");
    EXPECT_TRUE(f.lblPopisD.visible());
    EXPECT_TRUE(f.lblPopisB.visible());
}

TEST_F(GripLabelsTest, RowWithoutKeyEmptiesTheRecordedKey) {
    song.select(QStringLiteral("B3"));
    f.gripLabels.ZobrazPopisHmatu();
    // A row without a key empties lblStupnice instead of keeping the earlier key; with no basses
    // the bass caption is blanks only.
    EXPECT_EQ(f.lblStupnice.caption(), "");
    EXPECT_EQ(f.lblBasy.caption(), "        ");
}

TEST_F(GripLabelsTest, SmazPopisHmatuClearsTheTextButNotTheKey) {
    f.gripLabels.ZobrazPopisHmatu();
    f.gripLabels.SmazPopisHmatu();
    EXPECT_EQ(strip(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(f.lblTony.caption(), "");
    EXPECT_EQ(f.lblBasy.caption(), "");
    EXPECT_FALSE(f.lblPopisD.visible());
    EXPECT_FALSE(f.lblPopisB.visible());
    // The key caption survives the clearing.
    EXPECT_EQ(f.lblStupnice.caption(), "C dur");
}

TEST(GripLabels, CaptionsHiddenUntilTheFirstGripText) {
    Form1 f;
    EXPECT_FALSE(f.lblPopisD.visible());
    EXPECT_FALSE(f.lblPopisB.visible());
}

} // namespace
