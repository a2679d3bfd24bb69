/*
 * Tests dragging and clicking of note and sign pictures onto the staff of a shown Form1. snapTop
 * is checked alone against a table. The fixture then drives pointer drags through dropOnStaff and
 * dragWithMouse and checks several results: where each picture ends, which treble button the
 * note's height presses, the Zapis slot records, and the message boxes the FakeUi caught. Later
 * groups mix drops with treble buttons and release commands, so the staff and the buttons must
 * agree from either side.
 */
#include "recording/staff_drag.h"
#include "song/form1.h"
#include "support/fake_ui.h"
#include "support/pointer.h"

#include <gtest/gtest.h>

namespace {

// Treble buttons of the tones read on the staff in these tests.
constexpr int e2 = 25, f2 = 26, fis2 = 27, h1 = 20, f3 = 38, a3 = 42;

// Note Tops of the staff heights used (9980 − height).
constexpr int topE2 = 9020, topF2 = 8960, topH1 = 9200;

const QString noToneTitle = QStringLiteral("Chyba při vyhledávání tónu.");

class StaffDragTest : public ::testing::Test {
protected:
    // Declared before f, so the fake is constructed before the form and destroyed after it.
    FakeUi ui;
    Form1 f;

    StaffDragTest() { f.show(); }

    // Drags `picture` with the mouse onto the staff and lets it go where it snaps to `snapped`.
    void dropAt(Control& picture, int snapped, Qt::MouseButton button = Qt::LeftButton) {
        dropOnStaff(f, picture, snapped, button);
    }
    // Presses and releases the mouse on `picture` without moving it.
    void click(Control& picture, Qt::MouseButton button = Qt::LeftButton) {
        dragWithMouse(f, picture, {}, button);
    }

    // Button n as a drop presses it: the red face from the staff, pressed, its key red, its tone name shown.
    void expectPressedFromStaff(int n, const char* name) {
        // A press from the staff shows bitmap(102) rather than an imgKnofCerv face. expectReleased
        // instead picks the free face through the button's tag.
        EXPECT_EQ(f.imgDiskant(n).picture(), bitmap(102)) << n;
        EXPECT_EQ(f.lbl(n).tag(), "1") << n;
        EXPECT_EQ(f.cmdKlavesa(n).backColor(), oleColor::red) << n;
        EXPECT_EQ(f.lblTonKlav(n).caption(), name) << n;
    }
    void expectReleased(int n) {
        EXPECT_EQ(f.imgDiskant(n).picture(), f.imgKnoflikVol(f.imgDiskant(n).tag().toInt()).picture()) << n;
        EXPECT_EQ(f.lbl(n).tag(), "0") << n;
        EXPECT_EQ(f.lblTonKlav(n).caption(), "") << n;
    }
    void expectNoButtonPressed() {
        for (const auto& [n, label] : f.lbl)
            EXPECT_NE(label->tag(), "1") << n;
    }
    static void expectAt(const Control& picture, int left, int top) {
        EXPECT_EQ(picture.left(), left) << picture.name().toStdString() << picture.index();
        EXPECT_EQ(picture.top(), top) << picture.name().toStdString() << picture.index();
    }
};

// --- The snap ---

struct SnapCase {
    int top;
    int offset;
    int snapped;
};

class SnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapTest, NearestStepOfSixtyEvenOnTies) {
    // Every case fits one rule: round top / 60 to the nearest whole, with ties going to the even
    // one, then multiply by 60 and add offset. For example, 8130 / 60 = 135.5 rounds to 136, and
    // 136 × 60 + 30 = 8190; -90 / 60 = -1.5 rounds to -2, giving -120.
    EXPECT_EQ(snapTop(GetParam().top, GetParam().offset), GetParam().snapped);
}

INSTANTIATE_TEST_SUITE_P(Tops, SnapTest,
                         ::testing::Values(SnapCase{8070, 30, 8070}, // 134.5: down to the even 134
                                           SnapCase{8130, 30, 8190}, // 135.5: up to the even 136
                                           SnapCase{8069, 0, 8040}, SnapCase{8071, 0, 8100},
                                           SnapCase{8100, 0, 8100}, SnapCase{8520, 20, 8540},
                                           SnapCase{8400, 30, 8430}, SnapCase{9990, 20, 9980}, // 166.5
                                           SnapCase{10050, 20, 10100},                         // 167.5
                                           SnapCase{-30, 0, 0}, SnapCase{-90, 0, -120},        // -0.5, -1.5
                                           SnapCase{-31, 0, -60}));

// --- Following the pointer ---

TEST_F(StaffDragTest, NoteFollowsThePointerAndPressesTheButtonReadWhereItIsLetGo) {
    // The seen points are slot 0's palette place 1440, 8520 plus each move, e.g. 8520 + 450 =
    // 8970. The drop does not keep left 1740; it uses the note column 2250. 8970 snaps to 150
    // steps, 9000, and the note's 20 on top gives topE2.
    const QList<QPoint> seen = dragWithMouse(f, f.picNota(0), {{150, 150}, {300, 450}});
    EXPECT_EQ(seen, (QList<QPoint>{{1590, 8670}, {1740, 8970}}));
    expectAt(f.picNota(0), 2250, topE2); // 8970 / 60 = 149.5 snaps to the even 150
    expectPressedFromStaff(e2, "e2,");
    EXPECT_EQ(f.imgDiskantPom(e2).picture(), bitmap(102));
    EXPECT_EQ(f.Zapis.CervenaNota0(), "25");
    EXPECT_TRUE(ui.boxes.isEmpty());
}

// Sharps at 8850, 8970 and 9090 lie on odd ties (147.5, 149.5, 151.5 steps): a press reported twice would
// snap them a step further.
TEST_F(StaffDragTest, AnyMouseButtonDragsOncePerPress) {
    // Each mouse button drags its own picKrizek, so each pass tests one press. The targets are 120
    // apart, two steps, so every one stays on an odd tie.
    const std::pair<Qt::MouseButton, int> cases[] = {
        {Qt::LeftButton, 0}, {Qt::RightButton, 1}, {Qt::MiddleButton, 2}};
    for (const auto& [button, index] : cases) {
        dropAt(f.picKrizek(index), 8850 + 120 * index, button);
        expectAt(f.picKrizek(index), 1800, 8850 + 120 * index);
    }
}

// --- Clicks without a move ---

TEST_F(StaffDragTest, ClickOnANoteOnTheStaffPressesItsButtonAgainFromTheStaff) {
    dropAt(f.picNota(1), topH1);
    // The face is changed first, so the check below shows the click on the note put bitmap(102)
    // back rather than leaving the earlier face.
    f.imgDiskant(h1).setPicture(f.imgKnofCerv(0).picture()); // as a click on the button shows it
    click(f.picNota(1));
    expectAt(f.picNota(1), 2250, topH1);
    expectPressedFromStaff(h1, "h1,");
    EXPECT_EQ(f.Zapis.CervenaNota1(), "20");
}

TEST_F(StaffDragTest, ClickOnASignOnTheStaffSnapsItsTop) {
    struct Case {
        PictureBox& sign;
        int top;
        int snapped;
        int left;
    };
    // Tops 8070 and 8130 are the tie cases of the snap table, so a sign clicked in place snaps as
    // a drop would: 8070 stays and 8130 moves to 8190. Both release helpers park all signs after
    // each case, and no case may press a button.
    const Case cases[] = {{f.picKrizek(0), 8070, 8070, 1800},
                          {f.picKrizek(1), 8130, 8190, 1800},
                          {f.picOdrazka(5), 8070, 8070, 2050},
                          {f.picOdrazka(6), 8130, 8190, 2050},
                          {f.picBecko(0), 8100, 8100, 1890}};
    for (const Case& c : cases) {
        c.sign.move(c.left, c.top, c.sign.width(), c.sign.height());
        click(c.sign);
        expectAt(c.sign, c.left, c.snapped);
        f.instrumentView.VratPultony();
        f.instrumentView.VratOdrazky();
    }
    expectNoButtonPressed();
}

TEST_F(StaffDragTest, ClickOnPalettePicturesPutsThemOnTheStaff) {
    // Clicks on palette pictures move them to fixed places. Slot 0 goes to 2250, 8540 and reads f3
    // (38); slot 3 goes to 2250, 8420 and reads a3 (42). The picBecko goes to top 8400, and the
    // picKrizek and picOdrazka to 8430.
    click(f.picNota(0));
    click(f.picNota(3));
    click(f.picBecko(0));
    click(f.picKrizek(0));
    click(f.picOdrazka(5));
    expectAt(f.picNota(0), 2250, 8540);
    expectAt(f.picNota(3), 2250, 8420);
    expectPressedFromStaff(f3, "f3,");
    expectPressedFromStaff(a3, "a3,");
    EXPECT_EQ(f.Zapis.CervenaNota0(), "38");
    EXPECT_EQ(f.Zapis.CervenaNota3(), "42");
    expectAt(f.picBecko(0), 1890, 8400);
    expectAt(f.picKrizek(0), 1800, 8430);
    expectAt(f.picOdrazka(5), 2050, 8430);
}

// --- Notes the instrument cannot play ---

TEST_F(StaffDragTest, NoteOutsideTheInstrumentStaysAndPressesNothing) {
    struct Case {
        int top;
        QString text;
        QString title;
        msg::Icon icon;
    };
    const QString noTone = QStringLiteral(
        " v nastaveném ladění neexistuje.\rZkontrolujte prosím aktuální záznam v písničce a opravte uvedenou "
        "notu,\rnebo proveďte pomocí programu nový záznam aktuálního akordu znovu.\r\rV tuto chvíli tón "
        "nemůže "
        "být zobrazen !");
    // 8060 and 9980 are read as tones the tuning lacks and get the exclamation box. 10040 fails in
    // another way and gets the critical box with its own title. In each case the note stays where
    // dropped, exactly one OK box appears, slot 2 stays empty and no button is pressed.
    const Case cases[] = {
        {8060, QStringLiteral("Nota g4,") + noTone, noToneTitle, msg::Icon::Exclamation},
        {9980, QStringLiteral("Nota c,") + noTone, noToneTitle, msg::Icon::Exclamation},
        {10040,
         QStringLiteral("Nota není platná pro tonarku. Nebude zapsána a procedura bude předčasně ukončena. "
                        "Upozorněte prosím na tuto chybu autora programu."),
         QStringLiteral("Chyba programu"), msg::Icon::Critical}};
    for (const Case& c : cases) {
        ui.boxes.clear();
        dropAt(f.picNota(2), c.top);
        expectAt(f.picNota(2), 2250, c.top);
        ASSERT_EQ(ui.boxes.size(), 1) << c.top;
        EXPECT_EQ(ui.boxes[0].text, c.text);
        EXPECT_EQ(ui.boxes[0].title, c.title);
        EXPECT_EQ(ui.boxes[0].icon, c.icon);
        EXPECT_EQ(ui.boxes[0].buttons, msg::Buttons::Ok);
        EXPECT_EQ(f.Zapis.CervenaNota2(), "");
        expectNoButtonPressed();
    }
}

// --- Parking ---

TEST_F(StaffDragTest, NoteDroppedOffTheStaffIsParkedAndItsButtonReleased) {
    // 7980 lies above the staff and 10100 below it. Either drop parks slot 0 at 1440, 8400 and
    // releases h1, which each pass first presses again with a drop at topH1.
    for (const int off : {7980, 10100}) {
        dropAt(f.picNota(0), topH1);
        expectPressedFromStaff(h1, "h1,");
        dropAt(f.picNota(0), off);
        expectAt(f.picNota(0), 1440, 8400);
        expectReleased(h1);
        EXPECT_EQ(f.Zapis.CervenaNota0(), "");
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(StaffDragTest, SignsDroppedOffTheStaffAreParkedBesideIt) {
    struct Case {
        PictureBox& sign;
        int snapped;
        int left;
    };
    // A flat beside the notes of heights 1860 and 1920 lies above the staff.
    const Case cases[] = {{f.picBecko(0), 7980, 1005},  {f.picBecko(2), 7920, 1005},
                          {f.picBecko(5), 10140, 1005}, {f.picKrizek(0), 8010, 405},
                          {f.picKrizek(2), 10110, 405}, {f.picOdrazka(6), 10110, 1305},
                          {f.picOdrazka(5), 8010, 1280}};
    // Each sign parks at top 8400 at the left of its kind: 1005 for picBecko, 405 for picKrizek,
    // and 1305 or 1280 for picOdrazka, depending on index.
    for (const Case& c : cases) {
        dropAt(c.sign, c.snapped);
        expectAt(c.sign, c.left, 8400);
    }
}

TEST_F(StaffDragTest, LowestAndHighestPlacesStayOnTheStaff) {
    // These are the outermost tops that stay: 8040 and 10080 for picBecko, 8070 and 10050 for
    // picKrizek. One step further out, the previous test shows them parked.
    dropAt(f.picBecko(0), 8040);
    dropAt(f.picBecko(1), 10080);
    dropAt(f.picKrizek(0), 8070);
    dropAt(f.picKrizek(1), 10050);
    expectAt(f.picBecko(0), 1890, 8040);
    expectAt(f.picBecko(1), 1890, 10080);
    expectAt(f.picKrizek(0), 1800, 8070);
    expectAt(f.picKrizek(1), 1800, 10050);
}

// --- Notes and signs together ---

TEST_F(StaffDragTest, TwoNotesAtOneHeightShareTheButtonAndEitherReleasesIt) {
    dropAt(f.picNota(0), topH1);
    dropAt(f.picNota(1), topH1);
    expectPressedFromStaff(h1, "h1,");
    EXPECT_EQ(f.Zapis.CervenaNota0(), "20");
    EXPECT_EQ(f.Zapis.CervenaNota1(), "20");
    // Taking away either note releases the shared button h1 at once, while note 0 stays at topH1
    // and slot 0 keeps "20".
    dropAt(f.picNota(1), 7980); // the one on top
    expectReleased(h1);
    expectAt(f.picNota(0), 2250, topH1);
    EXPECT_EQ(f.Zapis.CervenaNota0(), "20");
}

TEST_F(StaffDragTest, NoteDraggedAwayFromItsSharpLeavesItForTheNextNote) {
    // The note sits at 8960 with its picKrizek 110 above at 8850. The sharp stays when its note
    // leaves, so the next note dropped at that height reads fis2 (27) instead of f2.
    dropAt(f.picNota(0), topF2);
    dropAt(f.picKrizek(0), topF2 - 110);
    expectPressedFromStaff(f2, "f2,"); // a sign presses nothing
    dropAt(f.picNota(0), 7980);
    expectReleased(f2);
    expectAt(f.picKrizek(0), 1800, topF2 - 110);
    dropAt(f.picNota(1), topF2);
    expectPressedFromStaff(fis2, "fis2,");
    EXPECT_EQ(f.Zapis.CervenaNota1(), "27");
}

// --- With the treble entry ---

TEST_F(StaffDragTest, NotePlacedByAButtonLeavesItsSharpWhenDraggedAway) {
    // The button places its note at 2250, topF2 and its sharp at 1980, not at the 1800 a drop
    // gives. That sharp also stays after its note is dragged off and serves the next drop.
    click(f.lbl(fis2));
    expectAt(f.picNota(0), 2250, topF2);
    expectAt(f.picKrizek(0), 1980, topF2 - 110);
    dropAt(f.picNota(0), 7980);
    expectReleased(fis2);
    EXPECT_EQ(f.Zapis.CervenaNota0(), "");
    expectAt(f.picKrizek(0), 1980, topF2 - 110);
    dropAt(f.picNota(1), topF2);
    expectPressedFromStaff(fis2, "fis2,");
}

TEST_F(StaffDragTest, WithFiveNotesDroppedASixthButtonDrawsNoNote) {
    // These five drops fill slots 0 to 4. Button 13 then raises the "Omezení !" box, and no note
    // or slot record changes.
    const int tops[] = {topE2, topF2, topH1, 9140, 9080};
    for (int s = 0; s <= 4; ++s)
        dropAt(f.picNota(s), tops[s]);
    click(f.lbl(13));
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Omezení !");
    const char* records[] = {"25", "26", "20", "21", "23"};
    for (int s = 0; s <= 4; ++s) {
        expectAt(f.picNota(s), 2250, tops[s]);
        EXPECT_EQ(f.Zapis.cervenaNota(s), records[s]);
    }
}

// --- Release commands over what the staff holds ---

TEST_F(StaffDragTest, NoteReleaseFreesTheButtonsDropsPressed) {
    dropAt(f.picNota(1), topH1);
    dropAt(f.picNota(4), topF2);
    f.cmdUvolNoty.click();
    expectReleased(h1);
    expectReleased(f2);
    const int lefts[] = {1440, 1560, 1680, 1515, 1635};
    for (int s = 0; s <= 4; ++s) {
        expectAt(f.picNota(s), lefts[s], s <= 2 ? 8520 : 8400);
        EXPECT_EQ(f.Zapis.cervenaNota(s), "");
    }
}

TEST_F(StaffDragTest, SemitoneReleaseParksDroppedSignsAndLeavesNotesAndNaturals) {
    dropAt(f.picNota(0), topF2);
    dropAt(f.picBecko(0), 9060);
    dropAt(f.picBecko(6), 8880);
    dropAt(f.picKrizek(2), topF2 - 110);
    dropAt(f.picOdrazka(5), 9090);
    f.cmdUvolniPultony.click();
    expectAt(f.picBecko(0), 1080, 8400);
    expectAt(f.picBecko(6), 810, 8400);
    expectAt(f.picKrizek(2), 300, 8400);
    expectAt(f.picNota(0), 2250, topF2);
    expectAt(f.picOdrazka(5), 2050, 9090);
    expectPressedFromStaff(f2, "f2,");
}

TEST_F(StaffDragTest, TrebleReleaseEmptiesTheStaffOfTheUsersNotesAndSigns) {
    dropAt(f.picNota(0), topF2);
    dropAt(f.picKrizek(0), topF2 - 110);
    dropAt(f.picOdrazka(5), 9090);
    // Unlike cmdUvolniPultony, cmdUvolDiskant also parks the note and the picOdrazka. The note
    // goes to 1440, 8520, not the 8400 that a drop off the staff gives.
    f.cmdUvolDiskant.click();
    expectReleased(f2);
    expectAt(f.picNota(0), 1440, 8520);
    expectAt(f.picKrizek(0), 480, 8400);
    expectAt(f.picOdrazka(5), 1280, 8400);
    // What lies on its palette can be dragged again.
    dropAt(f.picNota(0), topF2);
    expectPressedFromStaff(f2, "f2,");
}

} // namespace
