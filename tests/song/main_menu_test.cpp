/*
 * Checks the menu items of Form1 that toggle the button tone names and the numbering, store the
 * choice, and release palettes and basses. The settings live in the user-scope INI store
 * "Varimon12", which the fixture clears before and after each test so stored values cannot carry
 * over. stored() reads a section's "Index" key and returns "none" when the key is absent.
 */
#include "platform/settings_store.h"
#include "song/form1.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

class MainMenuTest : public ::testing::Test {
protected:
    // Clearing in both the constructor and the destructor keeps each test's stored values its own,
    // even if an earlier run aborted.
    MainMenuTest() { clear(); }
    ~MainMenuTest() override { clear(); }
    static void clear() {
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Varimon12"),
                  QStringLiteral("Varimon12"))
            .clear();
    }
    static QString stored(const char* section) {
        // The "none" default tells a missing value apart from a stored "0".
        return settings::get(QString::fromUtf8(section), QStringLiteral("Index"), QStringLiteral("none"));
    }

    Form1 f;
};

TEST_F(MainMenuTest, ToneNamesToggleAndAreStoredAtOnce) {
    // The names are loaded first so that toggling back has names to show again, such as "g1" on
    // lbl 16.
    f.gripLabels.NactiTony();
    ASSERT_TRUE(f.mnu2Rady->checked());
    f.mnu2Rady->click();
    EXPECT_FALSE(f.mnu2Rady->checked());
    EXPECT_EQ(f.lbl(16).caption(), "");
    EXPECT_EQ(f.lbl(16).toolTipText(), "");
    EXPECT_EQ(f.lblSynchro(16).caption(), "");
    // The value is stored as the item is clicked, with no separate save step.
    EXPECT_EQ(stored("PopisKnof"), "0");
    f.mnu2Rady->click();
    EXPECT_TRUE(f.mnu2Rady->checked());
    EXPECT_EQ(f.lbl(16).caption(), "g1");
    EXPECT_EQ(f.lblSynchro(49).caption(), "e4");
    EXPECT_EQ(stored("PopisKnof"), "1");
}

TEST_F(MainMenuTest, NumberingTogglesAllLabelsTogether) {
    ASSERT_TRUE(f.mnuCislovat->checked());
    f.mnuCislovat->click();
    EXPECT_FALSE(f.mnuCislovat->checked());
    for (int i = 0; i <= 31; ++i)
        EXPECT_FALSE(f.lblCisKnofl(i).visible()) << i;
    EXPECT_EQ(stored("Cislovani"), "0");
    f.mnuCislovat->click();
    for (int i = 0; i <= 31; ++i)
        EXPECT_TRUE(f.lblCisKnofl(i).visible()) << i;
    EXPECT_EQ(stored("Cislovani"), "1");
}

TEST_F(MainMenuTest, ClearedNamesKeepTheirStyle) {
    f.gripLabels.NactiTony();
    f.mnu2Rady->click();
    // Clearing only empties the captions; the font and the duplicate's fore color stay as they
    // were.
    EXPECT_TRUE(f.lbl(5).font().italic());
    EXPECT_EQ(f.lbl(5).font().pointSize(), 12);
    EXPECT_EQ(f.lblSynchro(5).foreColor(), 0x8080u);
}

} // namespace

TEST_F(MainMenuTest, ReleaseItemsDoWhatTheirCommandsDo) {
    // Two palette pictures are moved away and a bass is marked pressed. Each release item must
    // then reset only its own controls: mnuUvolnitPultony leaves picOdrazka 5 at 9000.
    f.picBecko(2).move(2000, 9000, f.picBecko(2).width(), f.picBecko(2).height());
    f.picOdrazka(5).move(2000, 9000, f.picOdrazka(5).width(), f.picOdrazka(5).height());
    f.ImgBas(13).setPicture(f.imgBaTlak1.picture());
    f.ImgBas(13).setTag(QStringLiteral("1"));

    f.mnuUvolnitPultony->click();
    EXPECT_EQ(f.picBecko(2).top(), 8400);
    EXPECT_EQ(f.picBecko(2).left(), 900);
    EXPECT_EQ(f.picOdrazka(5).top(), 9000);

    f.mnuUvolnitOdrazky->click();
    EXPECT_EQ(f.picOdrazka(5).top(), 8400);
    EXPECT_EQ(f.picOdrazka(5).left(), 1280);

    f.mnuUvolnitBasy->click();
    // Releasing the basses restores the imgBaVol picture and tag "0".
    EXPECT_EQ(f.ImgBas(13).picture(), f.imgBaVol.picture());
    EXPECT_EQ(f.ImgBas(13).tag(), "0");
}
