/*
 * Tests two main menu toggles, tone names and button numbering. Each one stores its new state at
 * once under key Index in its own settings section. The fixture clears the Varimon12 INI store
 * before and after each test, and the main window is never shown.
 */
#include "platform/settings_store.h"
#include "song/form1.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

class MainMenuTest : public ::testing::Test {
protected:
    MainMenuTest() { clear(); }
    ~MainMenuTest() override { clear(); }
    static void clear() {
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Varimon12"),
                  QStringLiteral("Varimon12"))
            .clear();
    }
    static QString stored(const char* section) {
        return settings::get(QString::fromUtf8(section), QStringLiteral("Index"), QStringLiteral("none"));
    }

    Form1 f;
};

TEST_F(MainMenuTest, ToneNamesToggleAndAreStoredAtOnce) {
    // Tone names are loaded first so that the toggle has captions to clear and to bring back.
    f.gripLabels.NactiTony();
    ASSERT_TRUE(f.mnu2Rady->checked());
    f.mnu2Rady->click();
    EXPECT_FALSE(f.mnu2Rady->checked());
    // Clearing empties both the caption and the tool tip of the label.
    EXPECT_EQ(f.lbl(16).caption(), "");
    EXPECT_EQ(f.lbl(16).toolTipText(), "");
    EXPECT_EQ(f.lblSynchro(16).caption(), "");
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
    // All 32 number labels, indices 0 to 31, are hidden together.
    for (int i = 0; i <= 31; ++i)
        EXPECT_FALSE(f.lblCisKnofl(i).visible()) << i;
    EXPECT_EQ(stored("Cislovani"), "0");
    f.mnuCislovat->click();
    for (int i = 0; i <= 31; ++i)
        EXPECT_TRUE(f.lblCisKnofl(i).visible()) << i;
    EXPECT_EQ(stored("Cislovani"), "1");
}

// Clearing the names leaves the labels' italic 12-point font and the synchro label's colour as
// they were.
TEST_F(MainMenuTest, ClearedNamesKeepTheirStyle) {
    f.gripLabels.NactiTony();
    f.mnu2Rady->click();
    EXPECT_TRUE(f.lbl(5).font().italic());
    EXPECT_EQ(f.lbl(5).font().pointSize(), 12);
    EXPECT_EQ(f.lblSynchro(5).foreColor(), 0x8080u);
}

} // namespace
