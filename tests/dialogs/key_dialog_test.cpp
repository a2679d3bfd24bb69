/*
 * Tests the key dialog opened by the main window's cmdStupnice button. The tests check the chosen
 * key's caption on that button and where the sharp and flat pictures of the key signature are
 * placed. openDialog queues a step for FakeUi to run on the modal dialog and expects the main
 * window visible again once the click returns. A parked signature has every sharp at top 7680 and
 * every flat at 7560.
 */
#include "dialogs/frm_stupnice.h"
#include "song/form1.h"
#include "support/fake_ui.h"

#include <gtest/gtest.h>

namespace {

class KeyDialogTest : public ::testing::Test {
protected:
    FakeUi ui;
    Form1 f;

    void SetUp() override { f.show(); }

    // Opens the key dialog and lets `step` work it.
    void openDialog(std::function<void(frmStupnice&)> step) {
        ui.modalSteps.enqueue([this, step](QWidget& window) {
            EXPECT_FALSE(f.isVisible());
            step(dynamic_cast<frmStupnice&>(window));
        });
        f.cmdStupnice.click();
        EXPECT_TRUE(f.isVisible());
    }

    // Builds a step that selects option index and confirms with OK.
    static std::function<void(frmStupnice&)> choose(int index) {
        return [index](frmStupnice& dialog) {
            dialog.optStupnice(index).setValue(true);
            dialog.cmdOK.click();
        };
    }

    // All seven sharp and seven flat pictures, indices 0 to 6, must be at their parked tops.
    void expectNoSignature() {
        for (int i = 0; i <= 6; ++i) {
            EXPECT_EQ(f.picKrizekStup(i).top(), 7680) << i;
            EXPECT_EQ(f.picBeckoStup(i).top(), 7560) << i;
        }
    }
};

// Option 7 is Cis dur. All seven sharps leave their parked top, and the first moves to 8850.
TEST_F(KeyDialogTest, OkWithCisMajorPutsSevenSharps) {
    openDialog(choose(7));
    EXPECT_EQ(ui.modalCaptions, QList<QString>{"Znáte-li tóninu, vyberte a potvrďte Ok !"});
    EXPECT_EQ(f.cmdStupnice.caption(), "Cis dur");
    for (int i = 0; i <= 6; ++i)
        EXPECT_NE(f.picKrizekStup(i).top(), 7680) << i;
    EXPECT_EQ(f.picKrizekStup(0).top(), 8850);
}

// A key set earlier through Zapis does not survive OK with nothing chosen. The caption becomes
// empty and the signature is parked.
TEST_F(KeyDialogTest, OkWithNoKeyChosenLeavesAnEmptyCaptionAndNoSignature) {
    f.Zapis.NastavStupnici(QStringLiteral("D dur"));
    openDialog([](frmStupnice& dialog) { dialog.cmdOK.click(); });
    EXPECT_EQ(f.cmdStupnice.caption(), "");
    expectNoSignature();
}

// Cancelling after a key was chosen sets the caption back to the prompt and parks the signature.
TEST_F(KeyDialogTest, CancellingTheSettingSaysNoKeyAndLeavesTheSignatureParked) {
    openDialog(choose(1));
    openDialog([](frmStupnice& dialog) { dialog.cmdZrusit.click(); });
    EXPECT_EQ(f.cmdStupnice.caption(), "Vyberte tóninu");
    expectNoSignature();
}

// Option 8 is F dur, whose flat at index 4 moves to 9060.
TEST_F(KeyDialogTest, ReopeningStartsWithNoKeyAndTheSignatureParked) {
    openDialog(choose(8));
    EXPECT_EQ(f.picBeckoStup(4).top(), 9060);
    openDialog([this](frmStupnice& dialog) {
        for (const auto& [i, key] : dialog.optStupnice)
            EXPECT_FALSE(key->value()) << i;
        // The flat is already parked while the reopened dialog is shown, before any button is
        // pressed.
        EXPECT_EQ(f.picBeckoStup(4).top(), 7560);
    });
    // Closed without a choice: nothing changes and the flat stays parked.
    EXPECT_EQ(f.cmdStupnice.caption(), "F dur");
    expectNoSignature();
}

TEST_F(KeyDialogTest, HelpLeavesTheDialogOpen) {
    openDialog([this](frmStupnice& dialog) {
        dialog.cmdHelp.click();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(ui.boxes.size(), 1);
        EXPECT_EQ(ui.boxes[0].title, "Nápověda k výběru tóniny.");
        EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Information);
        EXPECT_TRUE(ui.boxes[0].text.startsWith(
            QStringLiteral("Tóninu skladby, kterou hodláte zapsat, je vhodné identifikovat")));
        EXPECT_TRUE(ui.boxes[0].text.endsWith(QStringLiteral("stiskněte tlačítko Zrušit nastavení.")));
    });
    EXPECT_EQ(f.cmdStupnice.caption(), "Vyberte tóninu");
}

// Selecting option 12 clears option 3, so all options form one exclusive group. Option n sits at
// top 240 + 360 * n. For option 14 that is 240 + 5040 = 5280.
TEST_F(KeyDialogTest, OptionsAreOneGroupInTheirDesignedPlaces) {
    openDialog([](frmStupnice& dialog) {
        dialog.optStupnice(3).setValue(true);
        dialog.optStupnice(12).setValue(true);
        EXPECT_FALSE(dialog.optStupnice(3).value());
        EXPECT_EQ(dialog.optStupnice(14).caption(), "Ces dur");
        EXPECT_EQ(dialog.optStupnice(14).top(), 240 + 360 * 14);
        dialog.cmdOK.click();
    });
    // The caption comes from option 12, the last one selected.
    EXPECT_EQ(f.cmdStupnice.caption(), "Des dur");
}

} // namespace
