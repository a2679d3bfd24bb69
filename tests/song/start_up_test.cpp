/*
 * Tests how the window starts up from stored settings. Each StartUpTest clears the Varimon12
 * user-scope INI store before and after it runs, stores values with settings::save, and then
 * builds the window lazily through f(), which runs PripravOkno once, so that whatever the test
 * stored is already in place. The FakeUi member records any message box shown during start-up. A
 * separate test checks storedSettings::readByte directly against a table of stored strings.
 */
#include "platform/program_info.h"
#include "platform/settings_store.h"
#include "song/form1.h"
#include "song/stored_settings.h"
#include "support/fake_ui.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

// This is the same store that the last fixture test reads back; clear removes every key in it.
void clearSettings() {
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Varimon12"),
              QStringLiteral("Varimon12"))
        .clear();
}

void store(const char* section, const char* key, const char* value) {
    settings::save(QString::fromUtf8(section), QString::fromUtf8(key), QString::fromUtf8(value));
}

class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() { clearSettings(); }
    ~StartUpTest() override { clearSettings(); }

    // True only when every numbering label is visible; an empty label list would also give true.
    bool numberingShown() const {
        for (const auto& [i, label] : f().lblCisKnofl)
            if (!label->visible())
                return false;
        return true;
    }
    bool numberingHidden() const {
        for (const auto& [i, label] : f().lblCisKnofl)
            if (label->visible())
                return false;
        return true;
    }
    // The window, made on first use so that each test stores its settings first.
    Form1& f() const {
        // form_ is mutable so that the const f() can create it on first use.
        if (!form_) {
            form_ = std::make_unique<Form1>();
            form_->startUp.PripravOkno();
        }
        return *form_;
    }

    FakeUi ui;

private:
    mutable std::unique_ptr<Form1> form_;
};

TEST_F(StartUpTest, FirstRunShowsPlainButtonsWithoutNumberingOrBars) {
    EXPECT_FALSE(f().mnu2Rady->checked());
    EXPECT_EQ(f().lbl(1).caption(), "");
    EXPECT_FALSE(f().mnuCislovat->checked());
    EXPECT_TRUE(numberingHidden());
    EXPECT_EQ(f().lblCisKnofl(1).caption(), "2");
    // No stored settings: every option keeps its start-up default, and no box is shown.
    EXPECT_EQ(f().lblCisKnofl(1).top(), 8880);
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(f().cmdZabrana(i).visible()) << i;
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(StartUpTest, LaysTheBassesOutInSixColumns) {
    struct Place {
        int bass, left, top;
    };
    // Basses run in columns of 20 that are 300 twips apart. Bass 1 and bass 20 share left 3240,
    // and their tops differ by 19 × 300 = 5700. Bass 21 starts the next column 300 twips to the
    // left, at 2940. Bass 120 ends the sixth column at 3240 − 5 × 300 = 1740.
    for (const Place& p :
         {Place{1, 3240, 1560}, Place{20, 3240, 7260}, Place{21, 2940, 1710}, Place{120, 1740, 8010}}) {
        EXPECT_EQ(f().ImgBas(p.bass).left(), p.left) << p.bass;
        EXPECT_EQ(f().ImgBas(p.bass).top(), p.top) << p.bass;
        EXPECT_EQ(f().ImgBas(p.bass).width(), 240);
    }
}

TEST_F(StartUpTest, ReleasesEveryButtonAndLoadsTheSignBitmaps) {
    // Pictures are compared with the form's own images or with bitmap resources by number.
    EXPECT_EQ(f().ImgBas(1).picture(), f().imgBaVol.picture());
    EXPECT_EQ(f().ImgBas(26).picture(), f().imgBaVolMriz.picture());
    EXPECT_EQ(f().ImgBas(34).picture(), f().imgBaVolMriz.picture());
    EXPECT_EQ(f().ImgBas(30).picture(), f().imgBaVolC.picture());
    EXPECT_EQ(f().ImgBas(120).tag(), "0");
    EXPECT_EQ(f().imgDiskant(3).picture(), f().imgKnoflikVol(1).picture());
    EXPECT_EQ(f().imgDiskantPom(2).picture(), f().imgKnoflikVol(0).picture());
    EXPECT_EQ(f().imgBecko(5).picture(), bitmap(122));
    EXPECT_EQ(f().imgBecko(84).picture(), bitmap(122));
    EXPECT_NE(f().imgBecko(4).picture(), bitmap(122));
    EXPECT_EQ(f().picKrizekStup(6).picture(), bitmap(131));
    EXPECT_EQ(f().picBeckoStup(0).picture(), bitmap(132));
    EXPECT_EQ(f().picOdrazka(3).picture(), bitmap(133));
}

TEST_F(StartUpTest, StoredNamesWithoutNumbering) {
    // A stored PopisKnof Index of 1 checks mnu2Rady and fills the button captions. It does not
    // show the numbering.
    store("PopisKnof", "Index", "1");
    EXPECT_TRUE(f().mnu2Rady->checked());
    EXPECT_EQ(f().lbl(1).caption(), "e");
    EXPECT_EQ(f().lbl(9).caption(), "c1");
    EXPECT_EQ(f().lbl(16).caption(), "g1");
    EXPECT_EQ(f().lbl(16).toolTipText(), "g1");
    EXPECT_EQ(f().lblSynchro(16).caption(), "g1");
    EXPECT_EQ(f().lblSynchro(16).toolTipText(), "");
    EXPECT_EQ(f().lblSynchro(49).caption(), "e4");
    EXPECT_TRUE(f().lbl(49).font().italic());
    EXPECT_EQ(f().lbl(49).foreColor(), 0x8080u);
    EXPECT_TRUE(numberingHidden());
}

TEST_F(StartUpTest, LetteredNumberingShown) {
    store("Znaceni", "Index", "1");
    store("Cislovani", "Index", "1");
    EXPECT_TRUE(f().mnuCislovat->checked());
    EXPECT_TRUE(numberingShown());
    struct Number {
        int index, left, top;
        const char* caption;
    };
    // In the first column (left 7200), tops fall by 600 from 7440, so index 12 sits at 7440 − 12 ×
    // 600 = 240. The second column (left 3840) starts at 6840, giving index 15 at 5640 and index
    // 24 at 240.
    for (const Number& n :
         {Number{0, 7200, 7440, "1"}, Number{1, 7200, 6840, "A"}, Number{2, 7200, 6240, "B"},
          Number{12, 7200, 240, "11"}, Number{13, 3840, 6840, "1"}, Number{15, 3840, 5640, "2"},
          Number{18, 3840, 3840, "5s"}, Number{24, 3840, 240, "11"}, Number{25, 3840, 1680, "3"},
          Number{31, 3840, 1080, "2"}}) {
        SCOPED_TRACE(n.index);
        EXPECT_EQ(f().lblCisKnofl(n.index).left(), n.left);
        EXPECT_EQ(f().lblCisKnofl(n.index).top(), n.top);
        EXPECT_EQ(f().lblCisKnofl(n.index).caption(), n.caption);
    }
}

TEST_F(StartUpTest, OnlyOneMeansLettered) {
    // Only the value 1 turns on the lettering; the value 2 leaves caption "2", as on a first run.
    store("Znaceni", "Index", "2");
    EXPECT_EQ(f().lblCisKnofl(1).caption(), "2");
}

TEST_F(StartUpTest, CoveredRowsFromTheirTruthValues) {
    // The stored values "1", "True" and "2" show a bar, while "0" and "ano" hide one. A PopisKnof
    // of "nan" reads as 0, so mnu2Rady stays unchecked.
    store("Zabrany", "1", "1");
    store("Zabrany", "2", "0");
    store("Zabrany", "3", "True");
    store("Zabrany", "4", "ano");
    store("Zabrany", "5", "2");
    store("PopisKnof", "Index", "nan");
    const bool shown[] = {true, false, true, false, true};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(f().cmdZabrana(i).visible(), shown[i - 1]) << i;
    EXPECT_FALSE(f().mnu2Rady->checked());
}

TEST_F(StartUpTest, UnreadableValuesCountAsZeroWithoutAMessage) {
    // Unparsable text and an empty value both read as 0 without raising a failure.
    store("Znaceni", "Index", "A");
    store("PopisKnof", "Index", "ano");
    store("Cislovani", "Index", "");
    EXPECT_EQ(f().lblCisKnofl(1).caption(), "2");
    EXPECT_FALSE(f().mnu2Rady->checked());
    EXPECT_TRUE(numberingHidden());
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(StartUpTest, NumberOutsideAByteStopsTheStartUpWithAMessage) {
    store("Znaceni", "Index", "1");
    store("PopisKnof", "Index", "256");
    store("Cislovani", "Index", "1");
    store("Zabrany", "1", "1");
    // f() returns normally: the out-of-range value ends start-up with failure 6, reported through
    // one box rather than thrown to the test.
    f();
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Neočekávaná chyba programu.");
    EXPECT_EQ(ui.boxes[0].text,
              "V programu došlo k chybě číslo 6. Možná budete moci dále pokračovat. V případě "
              "problémů kontaktujte " +
                  program::contactText());
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Exclamation);
    // The lettering came before the failure; the numbering, the bass layout and the bars never came.
    EXPECT_EQ(f().lblCisKnofl(1).caption(), "A");
    EXPECT_TRUE(f().mnuCislovat->checked());
    EXPECT_EQ(f().ImgBas(21).left(), 3240);
    EXPECT_FALSE(f().cmdZabrana(1).visible());
}

TEST_F(StartUpTest, StartingAndClosingWriteNoSetting) {
    {
        // A local window is used, so that show and close both run; afterwards the store must hold
        // no key.
        Form1 window;
        window.startUp.PripravOkno();
        window.show();
        window.close();
    }
    const QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Varimon12"),
                          QStringLiteral("Varimon12"));
    EXPECT_TRUE(store.allKeys().isEmpty());
}

TEST(StoredSettings, ReadAsAByte) {
    clearSettings();
    struct Case {
        const char* stored;
        int expected; // -1: failure 6
    };
    // The cases trace readByte. " 1 " gives 1, so the spaces are ignored. "1.5" and "2.5" both
    // give 2, so halves round to even. "255.5" rounds to 256 and fails, as do "-1" and "300". "x",
    // "nan", "inf", "-inf" and "" read as 0.
    for (const Case& c : {Case{"", 0}, Case{"0", 0}, Case{"1", 1}, Case{" 1 ", 1}, Case{"1.5", 2},
                          Case{"2.5", 2}, Case{"255", 255}, Case{"255.5", -1}, Case{"-1", -1},
                          Case{"300", -1}, Case{"x", 0}, Case{"nan", 0}, Case{"inf", 0}, Case{"-inf", 0}}) {
        SCOPED_TRACE(c.stored);
        store("Znaceni", "Index", c.stored);
        if (c.expected >= 0) {
            EXPECT_EQ(storedSettings::readByte(QStringLiteral("Znaceni"), QStringLiteral("Index")),
                      c.expected);
        } else {
            try {
                storedSettings::readByte(QStringLiteral("Znaceni"), QStringLiteral("Index"));
                // Reached only when a case that should have failed returned instead.
                ADD_FAILURE();
            } catch (const Failure& failure) {
                EXPECT_EQ(failure.number(), 6);
            }
        }
    }
    // After clearing the store, a missing key also reads as 0.
    clearSettings();
    EXPECT_EQ(storedSettings::readByte(QStringLiteral("Znaceni"), QStringLiteral("Index")), 0);
}

} // namespace
