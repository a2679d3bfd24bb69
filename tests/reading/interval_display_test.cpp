/*
 * Tests the interval buttons. cmdInterval and cmdSpodInterval mark the tone reached above or below
 * the grip's lowest tone. The target button gets the brown faces, its key the brown colour and its
 * name beside it, and a note with any sign is shown on the staff. The clicked button's tag stores
 * the target button number. A second click takes the marks off unless the button's chk pin is set.
 * Further cases cover targets out of range, tones outside the key, missing keys, no open song and
 * the UvolniIntervaly reset.
 */
#include "excel/application.h"
#include "excel/workbook.h"
#include "song/form1.h"
#include "song/module1.h"
#include "support/fake_ui.h"
#include "support/song_fixture.h"

#include <gtest/gtest.h>

namespace {

// The colour the tests expect on marked keys and on interval buttons in use.
const OleColor brown = 0x4080;

class IntervalDisplayTest : public ::testing::Test {
protected:
    // Opens a song of one grip of `tones` and shows its key as the grip's key.
    void openGrip(const QStringList& tones, const QString& key = QStringLiteral("C dur")) {
        // The song and lblStupnice get the same key.
        song.emplace(QList<SongRow>{grip(tones, QStringLiteral("Tlak"), {}, key)});
        f.lblStupnice.setCaption(key);
    }
    // True when tone n shows no interval mark: free faces, key at rest, no name beside it.
    bool atRest(int n) const {
        const int face = f.imgDiskant(n).tag().toInt();
        const CommandButton& key = f.cmdKlavesa(n);
        return f.imgDiskant(n).picture() == f.imgKnoflikVol(face).picture() &&
               (!f.imgDiskantPom.contains(n) ||
                f.imgDiskantPom(n).picture() == f.imgKnoflikVol(face).picture()) &&
               key.backColor() == (key.tag() == "1" ? oleColor::windowText : oleColor::captionText) &&
               f.lblTonKlav(n).caption().isEmpty();
    }
    // Counts visible notes among the five staff slots 0 to 4.
    int notesShown() const {
        int shown = 0;
        for (int i = 0; i <= 4; ++i)
            shown += f.imgNota(i).visible() ? 1 : 0;
        return shown;
    }

    FakeUi ui;
    Form1 f;
    std::optional<SongFixture> song;
};

TEST_F(IntervalDisplayTest, AnUpperThirdMarksItsToneAndASecondClickTakesTheMarksOff) {
    openGrip({QStringLiteral("c1,"), QStringLiteral("g1,")});
    // An upper third from c1, lands on e1, at button 13, and its note is drawn 540 above the rest
    // top of 9980.
    f.cmdInterval(2).click();

    const int face = f.imgDiskant(13).tag().toInt();
    EXPECT_EQ(f.imgDiskant(13).picture(), f.imgKnofHnedy(face).picture());
    EXPECT_EQ(f.imgDiskantPom(13).picture(), f.imgKnofSvetleHnedy(face).picture());
    EXPECT_EQ(f.cmdKlavesa(13).backColor(), brown);
    EXPECT_EQ(f.lblTonKlav(13).caption(), "e1,");
    EXPECT_TRUE(f.imgNota(0).visible());
    EXPECT_EQ(f.imgNota(0).top(), 9980 - 540);
    EXPECT_EQ(f.cmdInterval(2).backColor(), brown);
    // The tag records the target button number; it is emptied when the marks come off.
    EXPECT_EQ(f.cmdInterval(2).tag(), "13");
    EXPECT_TRUE(ui.boxes.isEmpty());

    f.cmdInterval(2).click();

    EXPECT_TRUE(atRest(13));
    EXPECT_EQ(f.cmdInterval(2).backColor(), oleColor::buttonFace);
    EXPECT_EQ(f.cmdInterval(2).tag(), "");
    // Taking the marks off leaves note 0 on the staff.
    EXPECT_TRUE(f.imgNota(0).visible());
}

TEST_F(IntervalDisplayTest, APinnedIntervalIsShownAgainInsteadOfTakenOff) {
    openGrip({QStringLiteral("c1,"), QStringLiteral("g1,")});
    // With the pin set, the second click shows the interval again: the tag and colour stay, and a
    // second note appears at the same top as the first.
    f.chkInterval(2).setValue(1);
    f.cmdInterval(2).click();
    f.cmdInterval(2).click();

    EXPECT_EQ(f.cmdInterval(2).tag(), "13");
    EXPECT_EQ(f.cmdKlavesa(13).backColor(), brown);
    EXPECT_EQ(notesShown(), 2);
    EXPECT_EQ(f.imgNota(1).top(), f.imgNota(0).top());
}

TEST_F(IntervalDisplayTest, ALowerIntervalMarksTheLowerColumnsButton) {
    openGrip({QStringLiteral("g,")});
    // cmdSpodInterval(2) from g, reaches e, at button 1; the lower button's tag holds 1, and the
    // upper button of the same number is untouched.
    f.cmdSpodInterval(2).click();

    EXPECT_EQ(f.cmdSpodInterval(2).tag(), "1");
    EXPECT_EQ(f.cmdSpodInterval(2).backColor(), brown);
    EXPECT_EQ(f.lblTonKlav(1).caption(), "e,");
    EXPECT_EQ(f.imgDiskant(1).picture(), f.imgKnofHnedy(0).picture());
    EXPECT_EQ(f.cmdInterval(2).tag(), "");
}

TEST_F(IntervalDisplayTest, AnIntervalLeavingTheTrebleRangeMarksNothingAndCanBeTriedAgain) {
    struct Case {
        int steps;
        const char* title;
    };
    // From e, two steps down fails in the tone search, and four steps down leaves the range, each
    // with its own title. Nothing is marked and the tag stays empty, so the second click tries
    // again and shows the same box.
    for (const Case& c : {Case{2, "Chyba při vyhledávání tónu."}, Case{4, "Interval mimo rozsah !"}}) {
        openGrip({QStringLiteral("e,")});
        ui.boxes.clear();
        f.cmdSpodInterval(c.steps).click();
        f.cmdSpodInterval(c.steps).click();

        ASSERT_EQ(ui.boxes.size(), 2) << c.title;
        EXPECT_EQ(ui.boxes[0].title, c.title);
        EXPECT_EQ(ui.boxes[1].title, c.title);
        EXPECT_EQ(f.cmdSpodInterval(c.steps).tag(), "") << c.title;
        EXPECT_EQ(notesShown(), 0) << c.title;
        // Drops this song fixture before the next case emplaces another.
        song.reset();
    }
}

TEST_F(IntervalDisplayTest, WithFiveNotesOnTheStaffTheIntervalAddsNoNote) {
    openGrip({QStringLiteral("c1,")});
    // With all five note slots taken, the button and name are still marked, but no note leaves the
    // rest top.
    for (int i = 0; i <= 4; ++i)
        f.imgNota(i).setVisible(true);
    f.cmdInterval(2).click();

    EXPECT_EQ(f.cmdInterval(2).tag(), "13");
    EXPECT_EQ(f.lblTonKlav(13).caption(), "e1,");
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(f.imgNota(i).top(), 9980) << i;
}

TEST_F(IntervalDisplayTest, TheTargetsSignTakesTheFirstFreeSignOfItsKind) {
    // In G dur the third from d1, is fis1, at button 15. imgKrizek 0 and 1 are already shown, so
    // imgKrizek 2 is used, 600 above its rest top of 9880, with note 2 at 9980 - 600; no imgBecko
    // is shown.
    openGrip({QStringLiteral("d1,")}, QStringLiteral("G dur"));
    for (int i = 0; i <= 1; ++i) {
        f.imgNota(i).setVisible(true);
        f.imgKrizek(i).setVisible(true);
    }
    f.cmdInterval(2).click();

    EXPECT_EQ(f.cmdInterval(2).tag(), "15");
    EXPECT_EQ(f.lblTonKlav(15).caption(), "fis1,");
    EXPECT_TRUE(f.imgKrizek(2).visible());
    EXPECT_EQ(f.imgKrizek(2).top(), 9880 - 600);
    EXPECT_TRUE(f.imgNota(2).visible());
    EXPECT_EQ(f.imgNota(2).top(), 9980 - 600);
    EXPECT_FALSE(f.imgBecko(0).visible());
}

TEST_F(IntervalDisplayTest, ATargetWithoutADuplicateLightsOnlyItsButton) {
    openGrip({QStringLiteral("e,")}, QStringLiteral("G dur"));
    // In G dur, cmdInterval(1) from e, marks button 3 with face look 1; a second click returns it
    // to rest.
    f.cmdInterval(1).click();

    EXPECT_EQ(f.cmdInterval(1).tag(), "3");
    EXPECT_EQ(f.imgDiskant(3).picture(), f.imgKnofHnedy(1).picture());
    EXPECT_TRUE(ui.boxes.isEmpty());
    f.cmdInterval(1).click();
    EXPECT_TRUE(atRest(3));
}

TEST_F(IntervalDisplayTest, AFirstToneOutsideTheKeyAsksWithNoPreselected) {
    // FakeUi gives the queued answer to the question. No ends after the question, and Yes adds a
    // warning box.
    for (const msg::Answer answer : {msg::Answer::No, msg::Answer::Yes}) {
        openGrip({QStringLiteral("f1,")}, QStringLiteral("G dur"));
        ui.boxes.clear();
        ui.answers.enqueue(answer);
        f.cmdInterval(2).click();

        ASSERT_GE(ui.boxes.size(), 1);
        const ShownBox& question = ui.boxes[0];
        EXPECT_EQ(question.title, "Upozornění !!!");
        EXPECT_EQ(question.icon, msg::Icon::Question);
        EXPECT_EQ(question.buttons, msg::Buttons::YesNo);
        // The question preselects the second button, No.
        EXPECT_EQ(question.defaultButton, msg::Default::Second);
        EXPECT_EQ(question.text, "Nota f1, nepatří do tóniny G dur.\r"
                                 "Zásady pro určení intervalu ve stupnici nemohou být uplatněny !\r"
                                 "Trváte-li i přesto na zobrazení intervalu vrchní tercie od noty f1,\r"
                                 "zvažte, zda není na místě změna aktuální tóniny.\r"
                                 "\r"
                                 "Chcete se pokusit interval zobrazit ?");
        if (answer == msg::Answer::Yes) {
            ASSERT_EQ(ui.boxes.size(), 2);
            EXPECT_EQ(ui.boxes[1].title, "Odhad bez záruky !");
            EXPECT_EQ(ui.boxes[1].icon, msg::Icon::Exclamation);
            EXPECT_EQ(ui.boxes[1].text,
                      "Pro určení intervalu bude použita náhradní metoda na kterou se nelze spolehnout.\r"
                      "\r"
                      "Určit interval bez příslušnosti k tónině je neproveditelné !");
        } else {
            EXPECT_EQ(ui.boxes.size(), 1);
        }
        // The G major column does not hold f1, so nothing is marked either way.
        EXPECT_EQ(f.cmdInterval(2).tag(), "");
        EXPECT_EQ(notesShown(), 0);
        song.reset();
    }
}

TEST_F(IntervalDisplayTest, AGripWithoutAKeyGetsTheEnginesMessageAndNoMark) {
    // An empty key and the text "Vyberte tóninu" each give their own title, and no mark is stored.
    for (const auto& [key, title] :
         {std::pair{QString(), "Interval nelze určit !"},
          std::pair{QStringLiteral("Vyberte tóninu"), "Interval nelze zobrazit !"}}) {
        openGrip({QStringLiteral("c1,")}, key);
        ui.boxes.clear();
        f.cmdInterval(2).click();

        ASSERT_EQ(ui.boxes.size(), 1) << title;
        EXPECT_EQ(ui.boxes[0].title, title);
        EXPECT_EQ(f.cmdInterval(2).tag(), "");
        song.reset();
    }
}

TEST_F(IntervalDisplayTest, WithNoSongOpenEveryIntervalIsRefused) {
    // With no song open an interval button is refused outright; lower button 5 is the one tried.
    f.cmdSpodInterval(5).click();
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Požadavek odmítnut !");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Critical);
    EXPECT_EQ(ui.boxes[0].text,
              "NENÍ OTEVŘENA ŽÁDNÁ SKLADBA !\r"
              "Tlačítko, které bylo stisknuto má zobrazit zvolený interval od nejnižšího tónu\r"
              "aktuálního, již dříve zapsaného hmatu. V tuto chvíli nelze tuto funkci vykonat.");
}

TEST_F(IntervalDisplayTest, AClickOnAClosedSongTellsThatTheSongWindowIsGone) {
    openGrip({QStringLiteral("c1,")});
    // Closing the song's workbook and adding another leaves an active workbook that is not the
    // song, which gives a different box from the no-song refusal.
    aplikaceExcel().activeWorkbook().close();
    aplikaceExcel().workbooks().add();
    f.cmdInterval(2).click();

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Nenalezena externí aplikace.");
}

TEST_F(IntervalDisplayTest, TheResetPutsEveryIntervalButtonToRestAndKeepsThePins) {
    openGrip({QStringLiteral("c1,")});
    f.cmdInterval(2).click();
    // A disabled button and a set pin are arranged so the checks below show what the reset changes
    // and what it keeps.
    f.cmdSpodInterval(14).setEnabled(false);
    f.chkSpodInterval(3).setValue(1);

    f.instrumentView.UvolniIntervaly();

    for (int i = 1; i <= 14; ++i) {
        for (const CommandButton* button : {&f.cmdInterval(i), &f.cmdSpodInterval(i)}) {
            // Every button of both rows, 1 to 14, gets the inactiveBorder colour and an empty tag,
            // and is enabled.
            EXPECT_EQ(button->backColor(), oleColor::inactiveBorder) << i;
            EXPECT_EQ(button->tag(), "") << i;
            EXPECT_TRUE(button->enabled()) << i;
        }
    }
    // The pin is kept, and cmdInterval(0) is left disabled.
    EXPECT_EQ(f.chkSpodInterval(3).value(), 1);
    EXPECT_FALSE(f.cmdInterval(0).enabled());
    // The next click shows its interval at once.
    f.cmdInterval(2).click();
    // With the tag cleared, the next click marks the target afresh instead of taking marks off.
    EXPECT_EQ(f.cmdInterval(2).tag(), "13");
}

} // namespace
