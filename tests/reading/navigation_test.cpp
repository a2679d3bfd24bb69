/*
 * Tests for the commands of Form1 that step through a song sheet. Each test writes a song into a
 * SongFixture, opens it through the edit command as a user would, clicks stepping commands and
 * checks the active cell, the sixteen-column page, the keyboard pictures and the messages FakeUi
 * records. FakeUi supplies queued file names to the open path and runs queued steps inside modal
 * windows, so nothing waits for a user. The fixture puts a fresh spreadsheet application into
 * Module1::AplikaceExcel for every test. It drops the song file before it quits and releases that
 * application.
 */
#include "excel/application.h"
#include "excel/workbook.h"
#include "song/form1.h"
#include "song/module1.h"
#include "support/fake_ui.h"
#include "support/song_fixture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// The back colours of cmdJakDal and cmdJakDalZpet after a step onto a pushed or a pulled grip;
// other tests expect inactiveBorder where no recorded direction is shown.
const OleColor pushColor = 0xC000C0;
const OleColor pullColor = 0xFF8080;

// The direction words written into the grip rows; only these exact spellings count, as the
// lower-case test further down checks.
const QString Tlak = QStringLiteral("Tlak");
const QString Tah = QStringLiteral("Tah");

// Grip i (1-based) of the test song: a chord with a bass, every third one pulled, syllable "s<i>".
SongRow songRow(int i) {
    // The four chords repeat in order, so grip 5 is c1 e1 g1 again; that is why e1 appears on key
    // 13 exactly when i % 4 == 1.
    static const QList<QStringList> chords{
        {QStringLiteral("c1,"), QStringLiteral("e1,"), QStringLiteral("g1,")},
        {QStringLiteral("d1,"), QStringLiteral("fis1,")},
        {QStringLiteral("h,"), QStringLiteral("f1,")},
        {QStringLiteral("a1,")}};
    // Example: i = 3 gives chords[2] (h, f1) pulled, since 3 % 3 == 0. i = 4 gives chords[3] (a1)
    // pushed, with syllable "s4". Every grip has bass "C" and key "C dur".
    return grip(chords[(i - 1) % chords.size()], i % 3 == 0 ? Tah : Tlak, {QStringLiteral("C")},
                QStringLiteral("C dur"), QStringLiteral("s%1").arg(i));
}

// Sheet row i holds grip i, so row numbers and grip numbers agree in every test; song(0) is empty.
QList<SongRow> song(int grips) {
    QList<SongRow> rows;
    for (int i = 1; i <= grips; ++i)
        rows.append(songRow(i));
    return rows;
}

class NavigationTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so f already exists when the application is
    // created.
    NavigationTest() { Module1::AplikaceExcel = excel::createApplication(); }
    // The body runs before the members are destroyed. The fixture file is therefore released, and
    // the application quit, while f and ui still exist.
    ~NavigationTest() override {
        file.reset();
        Module1::AplikaceExcel->quit();
        Module1::AplikaceExcel.reset();
    }

    // Writes `rows` into a song file and opens it with "Otevřít", as the user would.
    void open(const QList<SongRow>& rows) {
        // emplace destroys any fixture from an earlier open before writing the new rows.
        file.emplace(rows);
        // Closes whatever workbook is active, so the song is reached only through cmdEdit.
        aplikaceExcel().activeWorkbook().close();
        ui.files.enqueue(file->path());
        // An ASSERT failing here returns only from open, not from the calling test; gtest still
        // marks the test failed.
        ASSERT_TRUE(f.cmdEdit.enabled());
        f.cmdEdit.click();
        ASSERT_EQ(Module1::NazevSkladby, QStringLiteral("Píseň.xls"));
        // Drops the messages raised while opening, so tests count only those of their own steps.
        ui.boxes.clear();
    }
    int row() const { return aplikaceExcel().activeCell().row(); }
    QString address() const { return aplikaceExcel().activeCell().address(); }
    // True when exactly the back commands' state is `enabled`.
    bool backCommands(bool enabled) const {
        // All four must match; a single mismatch gives false, so backCommands(false) means all
        // disabled, not any.
        for (const Control* command : {&f.cmdPredchozi, &f.cmdPredTlak, &f.cmdPredTah, &f.cmdJakDalZpet}) {
            if (command->enabled() != enabled)
                return false;
        }
        return true;
    }
    // The page column whose syllable is red, 0 for none.
    int markedColumn() const {
        // Returns the first red column scanning 1 to 16; later red columns go unnoticed.
        for (int c = 1; c <= 16; ++c) {
            if (f.lblSlabika2(c).foreColor() == oleColor::red)
                return c;
        }
        return 0;
    }
    // True when no treble button, key or bass is lit.
    bool keyboardAtRest() const {
        // Each treble face must show the resting picture picked by its own tag, and each key the
        // colour picked by whether its tag is "1"; only bass 30 is checked.
        for (const auto& [n, face] : f.imgDiskant) {
            if (face->picture() != f.imgKnoflikVol(face->tag().toInt()).picture())
                return false;
            const CommandButton& key = f.cmdKlavesa(n);
            if (key.backColor() != (key.tag() == "1" ? oleColor::windowText : oleColor::captionText))
                return false;
        }
        return f.ImgBas(30).picture() == f.imgBaVolC.picture();
    }

    FakeUi ui;
    Form1 f;
    std::optional<SongFixture> file;
};

// What the screen shows after every step is what the window draws anew. The slider is left out: its ticks
// take the colour of the focus, which a window drawn anew has not got.
TEST_F(NavigationTest, TheScreenShowsWhatTheControlsHoldAfterEveryStep) {
    // The screen grab needs a real window that has been exposed.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    open(song(40));
    // The slider's rectangle in form coordinates, the same frame that both grabs use.
    const QRect slider(f.Slider1.widget()->mapTo(&f, QPoint()), f.Slider1.widget()->size());
    // Both images are brought to one format and get the same black rectangle, so only the rest of
    // the window is compared.
    const auto withoutSlider = [&slider](QImage image) {
        image = image.convertToFormat(QImage::Format_RGB32);
        QPainter(&image).fillRect(slider, Qt::black);
        return image;
    };
    // Mixes the steps: a multiple of 4 steps back, another multiple of 3 takes cmdDalsi, the rest
    // cmdJakDal; for example, i = 12 steps back and i = 9 takes cmdDalsi.
    for (int i = 1; i <= 24; ++i) {
        (i % 4 == 0 ? f.cmdPredchozi : i % 3 == 0 ? f.cmdDalsi : f.cmdJakDal).click();
        // Lets pending paints reach the screen before it is grabbed.
        QApplication::processEvents();
        // The left side is what the screen holds; the right side is the widget rendered anew.
        ASSERT_EQ(withoutSlider(f.screen()->grabWindow(f.winId()).toImage()),
                  withoutSlider(f.grab().toImage()))
            << "step " << i;
    }
}

TEST_F(NavigationTest, TheRecordedDirectionWalksTheWholeSongPageByPage) {
    open(song(40));
    ASSERT_EQ(row(), 1);
    ASSERT_EQ(markedColumn(), 1);

    // Starts at 2 because opening leaves row 1 current; each click moves exactly one row.
    for (int i = 2; i <= 40; ++i) {
        f.cmdJakDal.click();
        ASSERT_EQ(row(), i);
        EXPECT_EQ(address(), QStringLiteral("$B$%1").arg(i));
        EXPECT_EQ(f.lblTon.caption(), QString::number(i));
        EXPECT_TRUE(backCommands(true));
        // Mirrors songRow, where every third grip is pulled.
        const bool pulled = i % 3 == 0;
        EXPECT_EQ(f.cmdJakDal.backColor(), pulled ? pullColor : pushColor) << i;
        EXPECT_EQ(f.cmdJakDalZpet.backColor(), f.cmdJakDal.backColor()) << i;
        EXPECT_EQ(f.ImgBas(30).picture(), (pulled ? f.imgBaTahC : f.imgBaTlakC).picture()) << i;
        EXPECT_EQ(f.lblTonKlav(13).caption(), i % 4 == 1 ? "e1," : "") << i;
        // Pages start at rows 1, 17 and 33.
        const int pageStart = 1 + 16 * ((i - 1) / 16);
        EXPECT_EQ(f.RadekStranky, pageStart) << i;
        EXPECT_EQ(markedColumn(), i - pageStart + 1) << i;
        EXPECT_EQ(f.lblSlabika2(1).caption(), QStringLiteral("s%1").arg(pageStart)) << i;
    }
    // On failure, prints the titles of any messages joined by "|".
    EXPECT_TRUE(ui.boxes.isEmpty()) << ui.titles().join(u'|').toStdString();

    // Past the last grip: the empty row, the message, and the keyboard at rest.
    f.cmdTimer.click();
    f.cmdJakDal.click();
    // The step still moves onto the empty row 41 before it fails.
    EXPECT_EQ(row(), 41);
    EXPECT_EQ(ui.titles(), QStringList{"Neprovedeno."});
    EXPECT_EQ(ui.boxes[0].text, "Další záznam neuveden, nebo chybí informace o směru tahu měchu.");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Critical);
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_TRUE(keyboardAtRest());
    EXPECT_EQ(f.cmdJakDal.backColor(), oleColor::inactiveBorder);
    EXPECT_EQ(f.lblTonKlav(21).caption(), "");
}

TEST_F(NavigationTest, StepsBackDisableTheBackCommandsOnTheFirstRow) {
    open(song(40));
    // One step forward enables the back commands, which the step back below must undo.
    f.cmdDalsi.click();
    EXPECT_EQ(f.lblTon.caption(), "2");
    EXPECT_TRUE(backCommands(true));

    f.cmdPredchozi.click();
    EXPECT_EQ(row(), 1);
    EXPECT_EQ(f.lblTon.caption(), "1");
    EXPECT_TRUE(backCommands(false));
    EXPECT_EQ(markedColumn(), 1);

    // On row 1 nothing moves; the command is disabled, so only a direct call reaches it.
    f.navigationState.PovolZpet();
    f.navigation.cmdPredchozi_Click();
    EXPECT_EQ(row(), 1);
    EXPECT_TRUE(backCommands(false));
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(NavigationTest, SteppingBackBeforeColumnOneStartsThePageAtTheGripReached) {
    open(song(40));
    // Nineteen steps forward reach row 20, which lies in the page started at row 17.
    for (int i = 0; i < 19; ++i)
        f.cmdDalsi.click();
    ASSERT_EQ(address(), "$B$20");
    ASSERT_EQ(f.RadekStranky, 17);
    // Three steps back reach row 17, column 1 of that page, without a redraw.
    for (int i = 0; i < 3; ++i)
        f.cmdPredchozi.click();
    EXPECT_EQ(f.RadekStranky, 17);
    EXPECT_EQ(markedColumn(), 1);

    // Row 16 lies before column 1. The page is redrawn starting at row 16, so column 2 now shows
    // s17. Row 16 is pushed (16 % 3 != 0).
    f.cmdJakDalZpet.click();
    EXPECT_EQ(row(), 16);
    EXPECT_EQ(f.RadekStranky, 16);
    EXPECT_EQ(markedColumn(), 1);
    EXPECT_EQ(f.lblSlabika2(2).caption(), "s17");
    EXPECT_EQ(f.cmdJakDal.backColor(), pushColor);
}

TEST_F(NavigationTest, PosledniGoesToTheLastGripAndTheNextStepRedrawsThePage) {
    open(song(40));
    // The jump to the end leaves the page where it was, still starting at row 1.
    f.cmdPosledni.click();
    EXPECT_EQ(row(), 40);
    EXPECT_EQ(f.lblTon.caption(), "40");
    EXPECT_TRUE(backCommands(true));
    EXPECT_EQ(f.RadekStranky, 1);
    EXPECT_TRUE(keyboardAtRest());

    // Row 39 is off the page, so the page is redrawn from 39. Row 39 is pulled (39 % 3 == 0) and
    // holds chord h, f1.
    f.cmdPredTah.click();
    EXPECT_EQ(row(), 39);
    EXPECT_EQ(f.RadekStranky, 39);
    EXPECT_EQ(markedColumn(), 1);
    EXPECT_EQ(f.cmdKlavesa(14).backColor(), 0xC00000u);
    // The directional commands leave the recorded-direction command neutral.
    EXPECT_EQ(f.cmdJakDal.backColor(), oleColor::inactiveBorder);
}

TEST_F(NavigationTest, PosledniOnShortAndEmptySongs) {
    open(song(1));
    // In a one-grip song the step forward moves to the empty row 2, and the jump to the end comes
    // back to row 1.
    f.cmdDalsi.click();
    f.cmdPosledni.click();
    EXPECT_EQ(row(), 1);
    EXPECT_TRUE(backCommands(false));
    // Ends editing so the next open starts from a closed song.
    f.cmdEndEdit.click();

    open({});
    // With an empty song, the jump stays on B1 and disables the enabled back commands. It leaves
    // the forced caption "7" as it was.
    f.navigationState.PovolZpet();
    f.lblTon.setCaption(QStringLiteral("7"));
    f.cmdPosledni.click();
    EXPECT_EQ(address(), "$B$1");
    EXPECT_EQ(aplikaceExcel().selection().address(), "$B$1");
    EXPECT_TRUE(backCommands(false));
    EXPECT_EQ(f.lblTon.caption(), "7");
}

TEST_F(NavigationTest, PosledniEndsTheSongAtTheFirstGap) {
    QList<SongRow> rows = song(30);
    // rows[12] is sheet row 13; without its B cell, row 12 is the last grip found.
    rows[12].remove(QStringLiteral("B"));
    open(rows);
    f.cmdPosledni.click();
    EXPECT_EQ(row(), 12);
}

TEST_F(NavigationTest, PosledniOnSongsOfFiveHundredGripsAndMoreFindsTheirEnd) {
    struct Case {
        int grips;
        int gap; // a row with an empty B cell, 0 for none
        int last;
    };
    // Each case gives the grip count, the gap row and the expected last row; for example, 620
    // grips with a gap at 550 end at 549.
    for (const Case& c : {Case{500, 0, 500}, Case{501, 0, 501}, Case{620, 0, 620}, Case{620, 550, 549}}) {
        QList<SongRow> rows = song(c.grips);
        if (c.gap)
            rows[c.gap - 1].remove(QStringLiteral("B"));
        open(rows);
        f.cmdPosledni.click();
        EXPECT_TRUE(ui.boxes.isEmpty()) << c.grips;
        EXPECT_EQ(address(), QStringLiteral("$B$%1").arg(c.last));
        EXPECT_EQ(aplikaceExcel().selection().address(), QStringLiteral("$B$%1").arg(c.last));
        EXPECT_EQ(f.lblTon.caption(), QString::number(c.last));
        EXPECT_TRUE(backCommands(true));
        // Ends editing before the next case opens its song.
        f.cmdEndEdit.click();
    }
}

TEST_F(NavigationTest, PrvniSelectsB1AndRedrawsThePage) {
    open(song(40));
    // Twenty pushed steps leave the cursor in the page started at row 17.
    for (int i = 0; i < 20; ++i)
        f.cmdDalsiTlak.click();
    ASSERT_EQ(f.RadekStranky, 17);
    // Puts the cursor on a cell outside column B, so the command must select B1 itself.
    aplikaceExcel().range(QStringLiteral("E21")).select();

    f.cmdPrvni.click();
    EXPECT_EQ(address(), "$B$1");
    EXPECT_EQ(f.lblTon.caption(), "1");
    EXPECT_TRUE(backCommands(false));
    EXPECT_EQ(f.RadekStranky, 1);
    EXPECT_EQ(f.PoradiHmatu, 1);
    EXPECT_EQ(markedColumn(), 1);
    // The redrawn page covers rows 1 to 16, so its last syllable is s16.
    EXPECT_EQ(f.lblSlabika2(16).caption(), "s16");
    EXPECT_TRUE(keyboardAtRest());
    EXPECT_EQ(f.lblTonKlav(13).caption(), "");
}

TEST_F(NavigationTest, ADirectionInSmallLettersIsNoRecordedDirection) {
    QList<SongRow> rows = song(3);
    rows[1].insert(QStringLiteral("I"), QStringLiteral("tlak"));
    open(rows);
    // The step reaches row 2 and then fails with the same message as past the end.
    f.cmdJakDal.click();
    EXPECT_EQ(row(), 2);
    EXPECT_EQ(ui.titles(), QStringList{"Neprovedeno."});
    EXPECT_TRUE(keyboardAtRest());
}

TEST_F(NavigationTest, ReadingAsPushLeavesTheRecordedDirectionCommandsNeutral) {
    open(song(3));
    f.cmdJakDal.click();
    ASSERT_EQ(f.cmdJakDal.backColor(), pushColor);
    // Reading as push clears the direction colours; key 11 takes the push key colour of row 2's d1
    // fis1.
    f.cmdReadTlak.click();
    EXPECT_EQ(f.cmdJakDal.backColor(), oleColor::inactiveBorder);
    EXPECT_EQ(f.cmdJakDalZpet.backColor(), oleColor::inactiveBorder);
    EXPECT_EQ(f.cmdKlavesa(11).backColor(), 0x800080u);
}

TEST_F(NavigationTest, EveryStepPutsTheIntervalButtonsToRest) {
    open(song(3));
    f.cmdDalsi.click();
    // Clicking an interval button on row 2 gives it tag "14", which the step back must clear.
    f.cmdInterval(2).click();
    ASSERT_EQ(f.cmdInterval(2).tag(), "14");
    f.cmdPredchozi.click();
    EXPECT_EQ(f.cmdInterval(2).tag(), "");
    EXPECT_EQ(f.cmdInterval(2).backColor(), oleColor::inactiveBorder);
}

TEST_F(NavigationTest, AMoveOffTheSheetTellsThatTheProgramLostTrackOfTheSong) {
    open(song(3));
    // Puts the cursor on the sheet's last row, so the next step has no row to move to.
    aplikaceExcel().range(QStringLiteral("B65536")).select();
    f.cmdDalsi.click();
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title,
              "Omlouváme se za vzniklé nedopatření ke kterému dochází maximálně jednou za ...");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Exclamation);
    EXPECT_EQ(
        ui.boxes[0].text,
        "Při komunikaci s aplikací Tonarka Tabulky došlo k chybě č 1004.\r\n"
        "Program Tonarka zřejmě ztratil kontrolu nad operacemi, které jste vykonal v tabulce s písní.\r\n"
        "Pro opravu klikněte prosím znovu do tabulky s písní, posuňte kurzor na jinou buňku a pak to "
        "zkuste znovu !");
    // The cursor stays on the last row after the message.
    EXPECT_EQ(row(), 65536);
}

TEST_F(NavigationTest, PrvniOnAClosedSongEndsWithTheGenericMessage) {
    open(song(3));
    f.cmdDalsi.click();
    // Replaces the song with a fresh workbook behind the form's back.
    aplikaceExcel().activeWorkbook().close();
    aplikaceExcel().workbooks().add();
    f.cmdPrvni.click();
    ASSERT_EQ(ui.titles(), QStringList{"Neočekávaná chyba !"});
    // The generic message ends with the error number; the counter keeps the row of the last good
    // step.
    EXPECT_TRUE(ui.boxes[0].text.endsWith(" 9"));
    EXPECT_EQ(f.lblTon.caption(), "2");
}

TEST_F(NavigationTest, TheSliderSetsTheTempoByItsTable) {
    // Below 0 each slider step adds 800 ms (2000 + 5 * 800 = 6000). Above 0 each step takes 380 ms
    // off (2000 - 5 * 380 = 100).
    const std::pair<int, int> table[] = {{-5, 6000}, {-4, 5200}, {-3, 4400}, {-2, 3600},
                                         {-1, 2800}, {0, 2000},  {1, 1620},  {2, 1240},
                                         {3, 860},   {4, 480},   {5, 100}};
    EXPECT_EQ(f.Timer1.interval(), 2000);
    for (const auto& [value, interval] : table) {
        // Sets a different value first, so the second call always changes the slider's value.
        f.Slider1.setValue(value == 0 ? 1 : 0);
        f.Slider1.setValue(value);
        EXPECT_EQ(f.Timer1.interval(), interval) << value;
    }
}

TEST_F(NavigationTest, AutomaticReadingStepsOnEachTickAndStopsAtTheEnd) {
    open(song(3));
    f.cmdTimer.click();
    EXPECT_TRUE(f.Timer1.enabled());
    // Ticks are called directly, so the test sets the timing itself.
    f.navigation.Timer1_Timer();
    f.navigation.Timer1_Timer();
    EXPECT_EQ(row(), 3);
    EXPECT_EQ(f.cmdJakDal.backColor(), pullColor);
    EXPECT_TRUE(f.Timer1.enabled());
    // The third tick moves onto the empty row 4, stops the timer and shows the message.
    f.navigation.Timer1_Timer();
    EXPECT_EQ(row(), 4);
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_EQ(ui.titles(), QStringList{"Neprovedeno."});

    // Started again on the empty row, the first tick moves on and stops at once.
    f.cmdTimer.click();
    // A restart on the empty row moves once more, to row 5, and stops with a second message.
    f.navigation.Timer1_Timer();
    EXPECT_EQ(row(), 5);
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_EQ(ui.boxes.size(), 2);

    // "Automat" again switches it off.
    f.cmdTimer.click();
    f.cmdTimer.click();
    EXPECT_FALSE(f.Timer1.enabled());
}

TEST_F(NavigationTest, ATickAfterTheSongWasClosedOnlySwitchesTheTimerOff) {
    open(song(3));
    f.cmdTimer.click();
    // Ending the edit disables the Automat command but leaves the timer running, as the asserts
    // check.
    f.cmdEndEdit.click();
    ASSERT_FALSE(f.cmdTimer.enabled());
    ASSERT_TRUE(f.Timer1.enabled());
    f.navigation.Timer1_Timer();
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(NavigationTest, ATickFallingDueUnderAMessageOfTheStepWaits) {
    QList<SongRow> rows = song(3);
    // Row 2's B cell holds a tone of bad syntax, so showing grip 2 raises a message.
    rows[1].insert(QStringLiteral("B"), QStringLiteral("x1,"));
    open(rows);
    f.cmdTimer.click();
    // The message of the grip display shows while the step runs; a tick at that moment does nothing.
    int ticksUnderBox = 0;
    struct TickingUi : FakeUi {
        std::function<void()> onBox;
        // Runs onBox before the message is recorded, so each message triggers a nested tick.
        msg::Answer msgBox(const QString& text, msg::Buttons buttons, msg::Icon icon, const QString& title,
                           msg::Default defaultButton) override {
            if (onBox)
                onBox();
            return FakeUi::msgBox(text, buttons, icon, title, defaultButton);
        }
    } ticking;
    ticking.onBox = [&] {
        ++ticksUnderBox;
        // A tick issued while the step's message is open.
        f.navigation.Timer1_Timer();
    };
    f.navigation.Timer1_Timer();
    // One outer tick, with nested ticks inside it, moves exactly one row.
    EXPECT_EQ(row(), 2);
    EXPECT_GE(ticksUnderBox, 1);
    EXPECT_TRUE(f.Timer1.enabled());
}

TEST_F(NavigationTest, NoTickStepsWhileAWindowHidesTheMainWindow) {
    const std::pair<const char*, std::function<void()>> windows[] = {
        {"key dialog",
         [this] {
             // Opens the key dialog.
             f.cmdStupnice.click();
         }},
        {"covered rows",
         [this] {
             // Opens the covered-rows window.
             f.mnuPrekrytRady->click();
         }},
    };
    open(song(5));
    f.cmdTimer.click();
    f.show();
    for (const auto& [name, openWindow] : windows) {
        const int before = row();
        bool hidden = false;
        // Runs inside the modal window. It records whether the main window is hidden and fires two
        // ticks that must not step.
        ui.modalSteps.enqueue([&](QWidget&) {
            hidden = !f.isVisible();
            f.Timer1.onTimer();
            f.Timer1.onTimer();
        });
        openWindow();
        EXPECT_TRUE(hidden) << name;
        EXPECT_EQ(row(), before) << name;
        EXPECT_TRUE(f.Timer1.enabled()) << name;
        // Back in front, the main window reads on.
        f.Timer1.onTimer();
        EXPECT_EQ(row(), before + 1) << name;
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(NavigationTest, PinnedIntervalsAreShownAgainWithEveryGrip) {
    open(song(8));
    // Pins upper interval 3 and lower interval 2, so each step shows them again.
    f.chkInterval(3).setValue(1);
    f.chkSpodInterval(2).setValue(1);
    // The expected tags for grips 1, 2 and 3 in turn.
    for (const auto& [upper, lower] : {std::pair{"16", "8"}, std::pair{"13", "4"}, std::pair{"23", "14"}}) {
        f.cmdJakDal.click();
        EXPECT_EQ(f.cmdInterval(3).tag(), upper);
        EXPECT_EQ(f.cmdSpodInterval(2).tag(), lower);
        EXPECT_EQ(f.cmdInterval(3).backColor(), 0x4080u);
    }
    // The upper interval's note comes first on the staff, after the grip's own notes.
    EXPECT_EQ(f.imgNota(1).top(), 9980 - 900);
    EXPECT_EQ(f.imgNota(2).top(), 9980 - 600);
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(NavigationTest, TheReleaseCommandsPutTheIntervalButtonsToRest) {
    open(song(3));
    // Each pass first steps and presses interval 1, so both release commands start from a set tag.
    for (CommandButton* release : {&f.cmdUvolDiskant, &f.cmdUvolKnofl}) {
        f.cmdDalsi.click();
        f.cmdInterval(1).click();
        ASSERT_FALSE(f.cmdInterval(1).tag().isEmpty());
        release->click();
        EXPECT_EQ(f.cmdInterval(1).tag(), "") << release->name().toStdString();
    }
}

TEST_F(NavigationTest, TheCombinedCommandsMoveAndShowTheGripInTheirDirection) {
    // Row 4 holds a1 (key 18), recorded as push; row 6 d1 fis1 (key 11), recorded as pull.
    struct Case {
        const char* name;
        int row;
        int key;
        OleColor keyColor;
        OleColor directionColor;
    };
    const OleColor pushKey = 0x800080;
    const OleColor pullKey = 0xC00000;
    // Only the recorded-direction pair colours cmdJakDal; the four directional commands leave it
    // neutral and show the grip in their own direction.
    const Case cases[] = {
        {"Další tlak", 6, 11, pushKey, oleColor::inactiveBorder},
        {"Další tah", 6, 11, pullKey, oleColor::inactiveBorder},
        {"Před- chozí tlak", 4, 18, pushKey, oleColor::inactiveBorder},
        {"Před- chozí tah", 4, 18, pullKey, oleColor::inactiveBorder},
        {"?", 6, 11, pullKey, pullColor},
        {"Zpět", 4, 18, pushKey, pushColor},
    };
    open(song(8));
    for (const Case& c : cases) {
        aplikaceExcel().range(QStringLiteral("B5")).select();
        CommandButton* command = nullptr;
        // Finds the command by its caption, so the captions in the cases must match exactly.
        for (CommandButton* candidate : {&f.cmdDalsiTlak, &f.cmdDalsiTah, &f.cmdPredTlak, &f.cmdPredTah,
                                         &f.cmdJakDal, &f.cmdJakDalZpet}) {
            if (candidate->caption() == QString::fromUtf8(c.name))
                command = candidate;
        }
        ASSERT_NE(command, nullptr) << c.name;
        command->click();
        EXPECT_EQ(row(), c.row) << c.name;
        EXPECT_EQ(address(), QStringLiteral("$B$%1").arg(c.row)) << c.name;
        EXPECT_EQ(f.cmdKlavesa(c.key).backColor(), c.keyColor) << c.name;
        EXPECT_EQ(f.cmdJakDal.backColor(), c.directionColor) << c.name;
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
}

} // namespace
