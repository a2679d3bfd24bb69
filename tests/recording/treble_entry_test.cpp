/*
 * Tests the treble entry: presses and releases of lbl buttons through trebleEntry, the key and
 * duplicate handlers, the fingering prompts and real mouse clicks on the shown form. A press is
 * checked for the pressed look, a note at noteLeft and 9980 minus the tone's height, a sign at
 * signLeft 110 higher when the key needs one, and the record in slot 0. A release is checked for
 * the free look and the emptied staff. Answers queued in FakeUi steer the key questions, the key
 * dialog and the finger prompts.
 */
#include "dialogs/frm_stupnice.h"
#include "song/form1.h"
#include "support/fake_ui.h"

#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Lefts at which a button press places its note and its sign; drops from the palettes use 1800 or
// 1890 for signs instead.
constexpr int noteLeft = 2250;
constexpr int signLeft = 1980;

class TrebleEntryTest : public ::testing::Test {
protected:
    FakeUi ui;
    Form1 f;

    // Chooses `key` on the key button as the key dialog does.
    void chooseKey(const QString& key) {
        // Sets only the caption and the Zapis key, without opening frmStupnice, so it uses up no
        // queued answer or modal step.
        f.cmdStupnice.setCaption(key);
        f.Zapis.NastavStupnici(key);
    }

    // The step of the key dialog that chooses option `index` and confirms.
    static std::function<void(QWidget&)> choose(int index) {
        return [index](QWidget& window) {
            // A dynamic_cast to a reference throws std::bad_cast when the modal window is not a
            // frmStupnice, so a wrong dialog fails the test instead of being clicked.
            auto& dialog = dynamic_cast<frmStupnice&>(window);
            dialog.optStupnice(index).setValue(true);
            dialog.cmdOK.click();
        };
    }

    void expectPressed(int n, const QString& name) {
        const int t = f.imgDiskant(n).tag().toInt();
        EXPECT_EQ(f.lbl(n).tag(), "1") << n;
        EXPECT_EQ(f.imgDiskant(n).picture(), f.imgKnofCerv(t).picture()) << n;
        if (f.imgDiskantPom.contains(n)) {
            EXPECT_EQ(f.imgDiskantPom(n).picture(), f.imgKnofCerv(t).picture()) << n;
        }
        EXPECT_EQ(f.cmdKlavesa(n).backColor(), oleColor::red) << n;
        EXPECT_EQ(f.lblTonKlav(n).caption(), name) << n;
    }

    void expectFree(int n) {
        const int t = f.imgDiskant(n).tag().toInt();
        EXPECT_EQ(f.lbl(n).tag(), "0") << n;
        EXPECT_EQ(f.imgDiskant(n).picture(), f.imgKnoflikVol(t).picture()) << n;
        if (f.imgDiskantPom.contains(n)) {
            EXPECT_EQ(f.imgDiskantPom(n).picture(), f.imgKnoflikVol(t).picture()) << n;
        }
        // The free key colour follows the tag: captionText for tag 0, windowText for any other.
        EXPECT_EQ(f.cmdKlavesa(n).backColor(), t == 0 ? oleColor::captionText : oleColor::windowText) << n;
        EXPECT_EQ(f.lblTonKlav(n).caption(), "") << n;
    }

    static void expectAt(const Control& picture, int left, int top) {
        EXPECT_EQ(picture.left(), left) << picture.name().toStdString() << picture.index();
        EXPECT_EQ(picture.top(), top) << picture.name().toStdString() << picture.index();
    }

    // The middle of `control` in the main window, where a real click on it lands.
    QPoint centreOf(const Control& control) const {
        // Maps the centre of the control's rectangle from its host widget into the form's
        // coordinates, which QTest then uses on the form's window.
        return control.host()->mapTo(&f, control.rectInHost().center());
    }

    // True when a picture of `pictures` lies off its palette.
    static bool anyPlaced(const ControlArray<PictureBox>& pictures, int freeBelow) {
        // Every palette picture lies left of freeBelow, so a left at or past it means placed. The
        // tests use 1440 for signs, whose palette lefts reach at most 1280. For notes they use
        // 1700, since the last palette left is 1680 and the staff column is 2250.
        for (const auto& [i, picture] : pictures)
            if (picture->left() >= freeBelow)
                return true;
        return false;
    }
};

TEST_F(TrebleEntryTest, WithNoKeyEveryToneIsSpelledWithSharpsWithoutAQuestion) {
    struct Case {
        int n;
        const char* name;
        int h;
        bool sharp;
    };
    // h is the tone's height: the note's top is 9980 − h and a sharp's top is 9870 − h. For
    // example, fis1 at 600 gives 9380 and 9270. Only the cases marked sharp may place a picKrizek.
    const Case cases[] = {{1, "e,", 120, false},    {3, "fis,", 180, true},   {15, "fis1,", 600, true},
                          {22, "cis2,", 840, true}, {37, "e3,", 1380, false}, {49, "e4,", 1800, false}};
    for (const Case& c : cases) {
        f.trebleEntry.lbl_Click(c.n);
        expectPressed(c.n, QString::fromUtf8(c.name));
        expectAt(f.picNota(0), noteLeft, 9980 - c.h);
        EXPECT_EQ(f.Zapis.CervenaNota0(), QString::number(c.n));
        EXPECT_EQ(anyPlaced(f.picKrizek, 1440), c.sharp) << c.n;
        if (c.sharp)
            expectAt(f.picKrizek(0), signLeft, 9870 - c.h);

        // A second click on the same button releases it, parks the note at 1440, 8400, clears slot
        // 0 and takes any sharp away, with no box either way.
        f.trebleEntry.lbl_Click(c.n);
        expectFree(c.n);
        expectAt(f.picNota(0), 1440, 8400);
        EXPECT_EQ(f.Zapis.CervenaNota0(), "");
        EXPECT_FALSE(anyPlaced(f.picKrizek, 1440)) << c.n;
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(TrebleEntryTest, InGMajorTheSignatureSharpServesTheUpperFis) {
    chooseKey(QStringLiteral("G dur"));
    // In this key, button 27 (fis2 at height 1020) is drawn without a sharp, while button 15
    // (fis1) still gets one at 9270.
    f.trebleEntry.lbl_Click(27);
    expectPressed(27, QStringLiteral("fis2,"));
    expectAt(f.picNota(0), noteLeft, 9980 - 1020);
    EXPECT_FALSE(anyPlaced(f.picKrizek, 1440));

    f.trebleEntry.lbl_Click(15);
    expectPressed(15, QStringLiteral("fis1,"));
    expectAt(f.picKrizek(0), signLeft, 9870 - 600);
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(TrebleEntryTest, AToneOutsideTheKeyAsksAndEachAnswerDoesItsPart) {
    // F major: button 8 is "h," (height 360), a natural outside the key.
    const QString questionB = QStringLiteral(
        "Nota h, se ve stupnici F dur nepoužívá.\rMůžete použít odrážku pro dočasné zrušení půltónu, nebo "
        "zvolit jinou stupnici.\rPřejete si použít odrážku ?");
    chooseKey(QStringLiteral("F dur"));

    // The queued Yes answers the out-of-key question. The button is then pressed and a picOdrazka
    // placed at 2100, 110 above the note.
    ui.answers.enqueue(msg::Answer::Yes);
    f.trebleEntry.lbl_Click(8);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, questionB);
    EXPECT_EQ(ui.boxes[0].title, "Nota je mimo stupnici.");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Question);
    EXPECT_EQ(ui.boxes[0].buttons, msg::Buttons::YesNoCancel);
    expectPressed(8, QStringLiteral("h,"));
    expectAt(f.picOdrazka(0), 2100, 9870 - 360);
    expectAt(f.picNota(0), noteLeft, 9980 - 360);

    // A release leaves the natural; a second press finds it and asks nothing.
    f.trebleEntry.lbl_Click(8);
    expectFree(8);
    expectAt(f.picOdrazka(0), 2100, 9870 - 360);
    f.trebleEntry.lbl_Click(8);
    EXPECT_EQ(ui.boxes.size(), 1);
    // This third click releases 8 again, and VratOdrazky parks the picOdrazka, so the next press
    // has to ask once more.
    f.trebleEntry.lbl_Click(8);
    f.instrumentView.VratOdrazky();

    ui.answers.enqueue(msg::Answer::Cancel);
    // On Cancel, one more box appears and nothing is pressed, with neither a note nor a picOdrazka
    // left placed.
    f.trebleEntry.lbl_Click(8);
    EXPECT_EQ(ui.boxes.size(), 2);
    expectFree(8);
    EXPECT_FALSE(anyPlaced(f.picOdrazka, 1440));
    EXPECT_FALSE(anyPlaced(f.picNota, 1700));

    // No: the key dialog opens; C major holds the tone, so the note is drawn without a further question.
    ui.answers.enqueue(msg::Answer::No);
    // No opens the key dialog, and the queued step picks option 0. The caption becomes "C dur",
    // the press finishes with its note at 9620 and no picOdrazka, and the form is still visible
    // afterwards.
    ui.modalSteps.enqueue(choose(0));
    f.trebleEntry.lbl_Click(8);
    EXPECT_EQ(ui.boxes.size(), 3);
    EXPECT_EQ(ui.modalCaptions.size(), 1);
    EXPECT_EQ(f.cmdStupnice.caption(), "C dur");
    expectPressed(8, QStringLiteral("h,"));
    EXPECT_FALSE(anyPlaced(f.picOdrazka, 1440));
    expectAt(f.picNota(0), noteLeft, 9980 - 360);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(TrebleEntryTest, ChoosingTheSameKeyAgainAsksAgain) {
    // G major: button 10 is "cis1," (height 420), a sharp outside the key.
    chooseKey(QStringLiteral("G dur"));
    // One answer per question. No opens the dialog, whose option 1 gives G dur again, so the same
    // question comes back and Yes lets the press finish with its sharp at 9450.
    ui.answers.enqueue(msg::Answer::No);
    ui.answers.enqueue(msg::Answer::Yes);
    ui.modalSteps.enqueue(choose(1));
    f.trebleEntry.lbl_Click(10);
    ASSERT_EQ(ui.boxes.size(), 2);
    const QString questionA = QStringLiteral(
        "Nota cis1, se ve stupnici G dur nepoužívá.\rPokud skladba pokračuje v jiné stupnici, stiskněte "
        "tlačítko Ne a pak zvolte jinou stupnici.\rPřejete-li si i přes upozornění zvolenou notu zapsat, "
        "stiskněte Ano a pak Vámi požadované tlačítko pro zápis.");
    EXPECT_EQ(ui.boxes[0].text, questionA);
    EXPECT_EQ(ui.boxes[1].text, questionA);
    expectPressed(10, QStringLiteral("cis1,"));
    expectAt(f.picKrizek(0), signLeft, 9870 - 420);
    // The dialog put the signature back after parking it.
    expectAt(f.picKrizekStup(0), 1490, 8850);
}

TEST_F(TrebleEntryTest, TwoButtonsOfOneHeightShareTheFirstOnesNote) {
    for (const int released : {15, 14}) {
        // Runs once releasing 15 and once releasing 14. Both presses share slot 0's note at 9380,
        // recorded as "14", while slot 1 stays parked at 1560, 8520.
        f.trebleEntry.lbl_Click(14);
        f.trebleEntry.lbl_Click(15);
        expectPressed(14, QStringLiteral("f1,"));
        expectPressed(15, QStringLiteral("fis1,"));
        expectAt(f.picNota(0), noteLeft, 9380);
        expectAt(f.picNota(1), 1560, 8520);
        expectAt(f.picKrizek(0), signLeft, 9270);
        EXPECT_EQ(f.Zapis.CervenaNota0(), "14");
        EXPECT_EQ(f.Zapis.CervenaNota1(), "");

        f.trebleEntry.lbl_Click(released);
        const int kept = released == 15 ? 14 : 15;
        EXPECT_EQ(f.lbl(kept).tag(), "1");
        EXPECT_FALSE(anyPlaced(f.picNota, 1700));
        EXPECT_EQ(f.Zapis.CervenaNota0(), "");
        // Only the release of the sharp tone takes the sharp away.
        EXPECT_EQ(anyPlaced(f.picKrizek, 1440), released == 14);
        f.trebleEntry.lbl_Click(kept);
        f.instrumentView.VratPultony();
    }
}

TEST_F(TrebleEntryTest, AReleaseAfterAChangeOfKeyTakesOffWhatItsPressPlaced) {
    struct Case {
        const char* keyAtPress;
        int keyAfter; // option of the key dialog
        const char* name;
    };
    const Case cases[] = {
        {"Vyberte tóninu", 8, "fis1,"}, // respelled ges1, in F dur
        {"F dur", 1, "ges1,"},          // respelled fis1, in G dur
    };
    for (const Case& c : cases) {
        chooseKey(QString::fromUtf8(c.keyAtPress));
        ui.answers.enqueue(msg::Answer::Yes);
        f.trebleEntry.lbl_Click(15);
        expectPressed(15, QString::fromUtf8(c.name));
        ui.modalSteps.enqueue(choose(c.keyAfter));
        // The key changes between press and release, so the release must take off what the press
        // placed rather than what the new key would spell.
        f.keyDialog.cmdStupnice_Click();

        f.trebleEntry.lbl_Click(15);
        expectFree(15);
        EXPECT_FALSE(anyPlaced(f.picNota, 1700)) << c.name;
        EXPECT_FALSE(anyPlaced(f.picKrizek, 1440)) << c.name;
        EXPECT_FALSE(anyPlaced(f.picBecko, 1440)) << c.name;
        EXPECT_EQ(f.Zapis.CervenaNota0(), "") << c.name;
    }
}

TEST_F(TrebleEntryTest, ASixthButtonIsPressedWithoutANote) {
    // Five presses fill the five note slots without a box. The sixth, button 9, still presses its
    // button, but it raises "Omezení !" and no slot records it.
    for (const int n : {1, 2, 4, 6, 8})
        f.trebleEntry.lbl_Click(n);
    EXPECT_TRUE(ui.boxes.isEmpty());
    f.trebleEntry.lbl_Click(9);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Omezení !");
    expectPressed(9, QStringLiteral("c1,"));
    for (int slot = 0; slot <= 4; ++slot)
        EXPECT_NE(f.Zapis.cervenaNota(slot), "9");
}

TEST_F(TrebleEntryTest, KeysAndDuplicatesToggleTheirMainButton) {
    // cmdKlavesa and the lblSynchro onClick toggle the same main button: either one presses it and
    // either one releases it.
    f.cmdKlavesa(5).click();
    expectPressed(5, QStringLiteral("gis,"));
    ASSERT_TRUE(f.lblSynchro(5).onClick);
    f.lblSynchro(5).onClick();
    expectFree(5);
    f.lblSynchro(20).onClick();
    expectPressed(20, QStringLiteral("h1,"));
    f.cmdKlavesa(20).click();
    expectFree(20);
}

TEST_F(TrebleEntryTest, DoubleClicksAppendFingeringMarks) {
    // The four double clicks get "1", a cancelled box, an empty text and "x". Only the two
    // non-empty answers append, each as "l", the button, ";", the finger and a backslash. The
    // lblSynchro double click appends with "s" instead, and none of them presses button 5.
    for (const std::optional<QString>& answer :
         {std::optional(QStringLiteral("1")), std::optional<QString>(), std::optional(QString()),
          std::optional(QStringLiteral("x"))})
        ui.inputs.enqueue(answer);
    for (int i = 0; i < 4; ++i)
        f.trebleEntry.lbl_DblClick(5);
    EXPECT_EQ(f.Prstoklad, "l5;1\\l5;x\\");
    ui.inputs.enqueue(QStringLiteral("3"));
    f.trebleEntry.lblSynchro_DblClick(5);
    EXPECT_EQ(f.Prstoklad, "l5;1\\l5;x\\s5;3\\");
    EXPECT_EQ(ui.inputPrompts.back(),
              "Zadejte číslo prstu, kterým má být mačkán tento knoflík. 1 = palec až 5 = malíček.");
    EXPECT_EQ(f.lbl(5).tag(), "0");
}

TEST_F(TrebleEntryTest, ReleaseKeepsTheFingeringText) {
    f.Prstoklad = QStringLiteral("l12;2\\");
    f.trebleEntry.lbl_Click(12);
    f.trebleEntry.lbl_Click(12);
    EXPECT_EQ(f.Prstoklad, "l12;2\\");
}

TEST_F(TrebleEntryTest, RealMouseClicksReachTheButtons) {
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QWindow* window = f.windowHandle();

    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(f.lbl(13)));
    expectPressed(13, QStringLiteral("e1,"));

    // The first press of a double click releases the button, the second asks for the finger.
    ui.inputs.enqueue(QStringLiteral("2"));
    QTest::mouseDClick(window, Qt::LeftButton, {}, centreOf(f.lbl(13)));
    expectFree(13);
    EXPECT_EQ(f.Prstoklad, "l13;2\\");

    ui.inputs.enqueue(QStringLiteral("4"));
    QTest::mouseDClick(window, Qt::LeftButton, {}, centreOf(f.lblSynchro(20)));
    expectPressed(20, QStringLiteral("h1,"));
    EXPECT_EQ(f.Prstoklad, "l13;2\\s20;4\\");

    // The black keys cover the left part of the white ones.
    const QWidget* key = f.cmdKlavesa(20).widget();
    // A point 8 pixels in from the right edge of key 20, at half its height, hits that key rather
    // than a black one lying over its left part.
    QTest::mouseClick(window, Qt::LeftButton, {},
                      key->mapTo(&f, QPoint(key->width() - 8, key->height() / 2)));
    expectFree(20);
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(TrebleEntryTest, EveryClickCountsAfterTheFingerBoxTookTheReleaseOfTheDoubleClick) {
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QWindow* window = f.windowHandle();
    // The finger box is modal and still open when the double click's release comes: the box takes it.
    struct ModalFingerBox : FakeUi {
        std::unique_ptr<QDialog> box;
        // box is set only in this override, so the ASSERT below shows the form asked this FakeUi,
        // not ui, for the finger.
        std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                        const QString& defaultText) override {
            box = std::make_unique<QDialog>();
            box->setWindowModality(Qt::ApplicationModal);
            box->show();
            return FakeUi::inputBox(prompt, title, defaultText);
        }
    } fingerBox;
    fingerBox.inputs.enqueue(QStringLiteral("3"));

    QTest::mouseDClick(window, Qt::LeftButton, {}, centreOf(f.lbl(13)));
    ASSERT_TRUE(fingerBox.box);
    fingerBox.box.reset();
    EXPECT_EQ(f.Prstoklad, "l13;3\\");
    expectPressed(13, QStringLiteral("e1,"));

    // After the release command, each single click must press or release exactly once; the earlier
    // double click may swallow none of them.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(f.cmdUvolKnofl));
    expectFree(13);
    for (const auto& [n, name] : {std::pair{13, "e1,"}, std::pair{16, "g1,"}, std::pair{21, "c2,"}}) {
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(f.lbl(n)));
        expectPressed(n, QString::fromUtf8(name));
    }
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(f.lbl(13)));
    expectFree(13);
    EXPECT_TRUE(ui.boxes.isEmpty());
}

} // namespace
