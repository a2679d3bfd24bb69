/*
 * Checks the design-time layout and states of Form1: the geometry in twips of the treble buttons
 * and their duplicates, the piano keys, the numbering labels, the staff page frames, the entry
 * staff, the interval rows, the commands and the menu. Each test gets a fresh Form1 from the
 * fixture and only reads properties, so every value is the one Form1 holds right after
 * construction. expectPlaces compares left, top, width and height for a list of controls, each
 * labelled for the failure trace.
 */
#include "song/form1.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The label shown when this place fails, the control read, and its expected left, top, width and
// height.
struct Place {
    const char* what;
    const Control* control;
    int left, top, width, height;
};

class Form1Layout : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees another's changes to the
    // form.
    Form1 f;
};

void expectPlaces(const std::vector<Place>& places) {
    for (const Place& p : places) {
        // Every mismatch reports which control it came from.
        SCOPED_TRACE(p.what);
        EXPECT_EQ(p.control->left(), p.left);
        EXPECT_EQ(p.control->top(), p.top);
        EXPECT_EQ(p.control->width(), p.width);
        EXPECT_EQ(p.control->height(), p.height);
    }
}

TEST_F(Form1Layout, TrebleButtonsAndDuplicatesStandInFiveColumns) {
    // Duplicates stand in other columns than their buttons: imgDiskant 2 sits at left 4800 while
    // imgDiskantPom 2 sits at 6600. lbl and lblSynchro are 615 square over the 600 × 570 buttons.
    expectPlaces({
        {"imgDiskant 1", &f.imgDiskant(1), 6000, 9720, 600, 570},
        {"imgDiskant 2", &f.imgDiskant(2), 4800, 9720, 600, 570},
        {"imgDiskant 3", &f.imgDiskant(3), 5400, 9360, 600, 570},
        {"imgDiskant 48", &f.imgDiskant(48), 5400, 360, 600, 570},
        {"imgDiskant 49", &f.imgDiskant(49), 6000, 120, 600, 570},
        {"imgDiskantPom 2", &f.imgDiskantPom(2), 6600, 9360, 600, 570},
        {"imgDiskantPom 49", &f.imgDiskantPom(49), 4200, 360, 600, 570},
        {"lbl 1", &f.lbl(1), 6000, 9720, 615, 615},
        {"lblSynchro 2", &f.lblSynchro(2), 6600, 9360, 615, 615},
        {"lblSynchro 49", &f.lblSynchro(49), 4200, 360, 615, 615},
    });
}

TEST_F(Form1Layout, OnlyButtonsWithARepeatRowHaveDuplicates) {
    int duplicates = 0;
    for (int n = 1; n <= 49; ++n) {
        // A duplicate exists from 2 on for every n that is not a multiple of 3. Of the 48 numbers
        // 2..49, 16 are multiples of 3, which leaves 32.
        const bool expected = n >= 2 && n % 3 != 0;
        EXPECT_EQ(f.imgDiskantPom.contains(n), expected) << n;
        EXPECT_EQ(f.lblSynchro.contains(n), expected) << n;
        duplicates += expected ? 1 : 0;
    }
    EXPECT_EQ(duplicates, 32);
    // Indexing an index the array lacks throws Failure rather than returning an empty control.
    EXPECT_THROW(f.lblSynchro(3), Failure);
}

TEST_F(Form1Layout, TagsMarkTheBlackKeyTonesAndFreeButtons) {
    // Numbers in dark must carry tag "1" on the button, the key and any duplicate. Every other
    // number carries "0", and lbl is always "0".
    const std::set<int> dark = {3, 5, 7, 10, 12, 15, 17, 19, 22, 24, 27, 29, 31, 34, 36, 39, 41, 43, 46, 48};
    for (int n = 1; n <= 49; ++n) {
        const QString tag = dark.contains(n) ? QStringLiteral("1") : QStringLiteral("0");
        EXPECT_EQ(f.imgDiskant(n).tag(), tag) << n;
        EXPECT_EQ(f.cmdKlavesa(n).tag(), tag) << n;
        if (f.imgDiskantPom.contains(n)) {
            EXPECT_EQ(f.imgDiskantPom(n).tag(), tag) << n;
        }
        EXPECT_EQ(f.lbl(n).tag(), "0") << n;
    }
}

TEST_F(Form1Layout, PianoKeysFormAStripWithTheirNames) {
    // Keys share left 9720 and stack upward from top 9840. Key 3 is narrower and lower (975 × 200
    // against 1575 × 255). Its name label stands on the left at 9240, while key 1's stands on the
    // right at 11400.
    expectPlaces({
        {"cmdKlavesa 1", &f.cmdKlavesa(1), 9720, 9840, 1575, 255},
        {"cmdKlavesa 2", &f.cmdKlavesa(2), 9720, 9600, 1575, 255},
        {"cmdKlavesa 3", &f.cmdKlavesa(3), 9720, 9480, 975, 200},
        {"cmdKlavesa 49", &f.cmdKlavesa(49), 9720, 3120, 1575, 255},
        {"lblTonKlav 1", &f.lblTonKlav(1), 11400, 9840, 495, 255},
        {"lblTonKlav 3", &f.lblTonKlav(3), 9240, 9480, 495, 255},
    });
    // Key 1 and key 3 are checked for different back colors.
    EXPECT_EQ(f.cmdKlavesa(1).backColor(), 0x80000009u);
    EXPECT_EQ(f.cmdKlavesa(3).backColor(), 0x80000008u);
    EXPECT_EQ(f.lblTonKlav(1).foreColor(), 0xFFu);
}

TEST_F(Form1Layout, RowCoversStandHiddenOverTheFiveColumns) {
    // The lefts step down by 600 from 6840, so cover i sits at 6840 − 600·(i − 1).
    const int lefts[] = {6840, 6240, 5640, 5040, 4440};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(f.cmdZabrana(i).left(), lefts[i - 1]);
        EXPECT_EQ(f.cmdZabrana(i).width(), 135);
        EXPECT_FALSE(f.cmdZabrana(i).visible());
    }
}

TEST_F(Form1Layout, DesignNumberingCountsUpAndDown) {
    struct Number {
        int index, left, top;
        const char* caption;
    };
    // Indexes 0 to 15 are at left 7200 and 16 to 31 at 3840. In the first group the captions rise
    // from "1" at index 0 to "8" at 7, then fall from "8" at 8 back to "1" at 15.
    const Number numbers[] = {{0, 7200, 9480, "1"},  {7, 7200, 5280, "8"},  {8, 7200, 4680, "8"},
                              {15, 7200, 480, "1"},  {16, 3840, 9480, "1"}, {24, 3840, 4680, "8"},
                              {25, 3840, 1680, "3"}, {30, 3840, 480, "1"},  {31, 3840, 1080, "2"}};
    for (const Number& n : numbers) {
        SCOPED_TRACE(n.index);
        EXPECT_EQ(f.lblCisKnofl(n.index).left(), n.left);
        EXPECT_EQ(f.lblCisKnofl(n.index).top(), n.top);
        EXPECT_EQ(f.lblCisKnofl(n.index).caption(), n.caption);
    }
}

TEST_F(Form1Layout, StaffPageFramesAndTheirPictures) {
    expectPlaces({
        {"fraNoty 1", &f.fraNoty(1), 9120, 120, 375, 2295},
        {"fraNoty 16", &f.fraNoty(16), 14520, 120, 375, 2295},
        {"lblSlabika2 1", &f.lblSlabika2(1), 9120, 2400, 735, 255},
        {"lblSlabika2 16", &f.lblSlabika2(16), 14520, 2640, 495, 255},
    });
    EXPECT_EQ(f.fraNoty(1).backColor(), 0x80000005u);
    // Column c owns pictures 5c..5c+4, drawn inside its frame and hidden at design.
    EXPECT_EQ(f.imgNota(5).host(), f.fraNoty(1).container());
    EXPECT_EQ(f.imgKrizek(84).host(), f.fraNoty(16).container());
    EXPECT_FALSE(f.imgBecko(40).visible());
    // The staff lines of the pages run from 17 up to 288: 17 lies in frame 1, 288 in frame 16, and
    // none exists past 288.
    EXPECT_EQ(f.LinOsnova(17).host(), f.fraNoty(1).container());
    EXPECT_EQ(f.LinOsnova(288).host(), f.fraNoty(16).container());
    EXPECT_FALSE(f.LinOsnova.contains(289));
}

TEST_F(Form1Layout, EntryStaffLinesAndPalettes) {
    // LinOsnova 0 to 16 are the entry staff lines. The sampled ones rise 120 twips per index:
    // 10080 at 0, 9480 at 5, 8160 at 16.
    EXPECT_EQ(f.LinOsnova(0).y1(), 10080);
    EXPECT_EQ(f.LinOsnova(0).x1(), 2280);
    EXPECT_EQ(f.LinOsnova(5).y1(), 9480);
    EXPECT_EQ(f.LinOsnova(5).x1(), 840);
    EXPECT_EQ(f.LinOsnova(16).y1(), 8160);
    EXPECT_EQ(f.LinOsnova(16).x2(), 2400);
    expectPlaces({
        {"imgHousKlic", &f.imgHousKlic, 960, 8925, 255, 690},
        {"picNota 0", &f.picNota(0), 1440, 8520, 135, 110},
        {"picNota 4", &f.picNota(4), 1650, 8400, 135, 110},
        {"picBecko 6", &f.picBecko(6), 810, 8400, 90, 255},
        {"picKrizek 4", &f.picKrizek(4), 120, 8400, 90, 300},
        {"picOdrazka 3", &f.picOdrazka(3), 1200, 8400, 90, 300},
        {"picBeckoStup 6", &f.picBeckoStup(6), 540, 7560, 90, 255},
        {"picKrizekStup 6", &f.picKrizekStup(6), -60, 7680, 90, 300},
    });
    EXPECT_EQ(f.imgNota(0).left(), 2160);
    EXPECT_EQ(f.imgBecko(4).left(), 1560);
    EXPECT_EQ(f.imgKrizek(0).top(), 9880);
}

TEST_F(Form1Layout, IntervalRows) {
    struct Row {
        int index, top;
        const char* caption;
    };
    // Only the tops and captions differ between rows. Every row shares the same lefts and sizes
    // for its four controls.
    const Row rows[] = {
        {0, 3480, "Prima"}, {10, 8280, "Undecima"}, {11, 8640, "Duodecima"}, {14, 9720, "Kvintdecima"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        expectPlaces({
            {"cmdInterval", &f.cmdInterval(r.index), 12120, r.top, 975, 375},
            {"cmdSpodInterval", &f.cmdSpodInterval(r.index), 13680, r.top, 975, 375},
            {"chkInterval", &f.chkInterval(r.index), 13200, r.top, 255, 370},
            {"chkSpodInterval", &f.chkSpodInterval(r.index), 14760, r.top, 255, 370},
        });
        EXPECT_EQ(f.cmdInterval(r.index).caption(), r.caption);
        EXPECT_EQ(f.cmdSpodInterval(r.index).caption(), r.caption);
        // Row 0 alone has cmdInterval and chkSpodInterval disabled.
        EXPECT_EQ(f.cmdInterval(r.index).enabled(), r.index != 0);
        EXPECT_EQ(f.chkSpodInterval(r.index).enabled(), r.index != 0);
    }
}

TEST_F(Form1Layout, DesignStatesOfTheCommands) {
    EXPECT_EQ(f.caption(), "Tonarka");
    // Every listed command must start disabled. A failure names the command.
    for (const CommandButton* disabled :
         {&f.cmdEndEdit, &f.cmdPrvni, &f.cmdPredchozi, &f.cmdDalsi, &f.cmdPosledni, &f.cmdReadTlak,
          &f.cmdReadTah, &f.cmdPredTlak, &f.cmdPredTah, &f.cmdDalsiTlak, &f.cmdDalsiTah, &f.cmdJakDal,
          &f.cmdJakDalZpet, &f.cmdTimer, &f.cmdTlak, &f.cmdTah, &f.cmdTlakNoty, &f.cmdTahNoty})
        EXPECT_FALSE(disabled->enabled()) << disabled->name().toStdString();
    EXPECT_FALSE(f.Combo1.enabled());
    EXPECT_FALSE(f.lblLadeni.visible());
    EXPECT_FALSE(f.Slider1.visible());
    EXPECT_FALSE(f.lblTempo.visible());
    EXPECT_EQ(f.lblTempo.caption(), "<--- Tempo --->");
    EXPECT_EQ(f.Slider1.value(), 0);
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_EQ(f.Timer1.interval(), 2000);
    EXPECT_EQ(f.lblTon.caption(), "1");
    EXPECT_EQ(f.cmdStupnice.caption(), "Vyberte tóninu");
    EXPECT_EQ(f.cmdPredTlak.caption(), "Před- chozí tlak");
    EXPECT_FALSE(f.cmdOPrg.visible());
    for (int i = 0; i <= 2; ++i)
        EXPECT_FALSE(f.cmdZvuk(i).visible());
    expectPlaces({
        {"cmdUvolDiskant", &f.cmdUvolDiskant, 0, 4800, 1215, 255},
        {"cmdUvolKnofl", &f.cmdUvolKnofl, 0, 5160, 1215, 255},
        {"cmdUvolNoty", &f.cmdUvolNoty, 120, 9720, 1095, 255},
        {"cmdUvolniPultony", &f.cmdUvolniPultony, 1200, 9720, 255, 255},
        {"cmdUvolOdrazky", &f.cmdUvolOdrazky, 120, 10080, 1335, 255},
        {"cmdZvuk 2", &f.cmdZvuk(2), 3120, 1080, 615, 375},
        {"cmdOPrg", &f.cmdOPrg, 120, 7200, 975, 255},
        {"lblSlabika 2", &f.lblSlabika(2), 120, 6120, 975, 255},
        {"lblTony", &f.lblTony, 7920, 9000, 1095, 2295},
        {"lblBasy", &f.lblBasy, 1680, 840, 1335, 735},
        {"lblStupnice", &f.lblStupnice, 7680, 8280, 1455, 375},
    });
}

// Checks captions, shortcuts, enabled and checked states, and that mnuFileBar4 is a separator.
TEST_F(Form1Layout, MenuAsDesigned) {
    EXPECT_EQ(f.mnuKonecPisne->caption(), "Konec písničky");
    EXPECT_EQ(f.mnuKonecPisne->action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_FALSE(f.mnuKonecPisne->enabled());
    EXPECT_FALSE(f.mnuOtocitHmatnik->enabled());
    EXPECT_TRUE(f.mnu2Rady->checked());
    EXPECT_TRUE(f.mnuCislovat->checked());
    EXPECT_EQ(f.mnuhtm->action()->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(f.mnuFileBar4->isSeparator());
}

} // namespace
