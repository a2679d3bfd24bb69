/*
 * Tests the covered-rows dialog (frmNastaveni) opened from the main window's menu. The tests check
 * which rows its presets tick, how the fingering-type options rotate the preset groups and their
 * labels, and what OK, cancel and close write through settings. The fixture clears the Varimon12
 * INI store before and after each test and shows the main window. A dialog step is queued on
 * FakeUi, and the menu is then clicked, so the step runs while the dialog is modal and the main
 * window is hidden.
 */
#include "dialogs/frm_nastaveni.h"
#include "platform/settings_store.h"
#include "song/form1.h"
#include "support/fake_ui.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

class CoveredRows : public ::testing::Test {
protected:
    // Clearing before the window is shown means the form reads no value left behind by an earlier
    // test or run.
    CoveredRows() {
        clear();
        f.show();
    }
    // Clearing again keeps this test's stored rows and type from reaching the next test.
    ~CoveredRows() override { clear(); }
    static void clear() {
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Varimon12"),
                  QStringLiteral("Varimon12"))
            .clear();
    }
    // The fallback "none" is returned for an absent key, so a test can tell a row never written
    // from one stored as "0".
    static QString stored(const QString& section, const QString& key) {
        return settings::get(section, key, QStringLiteral("none"));
    }
    // Row r is key r in section Zabrany. For example, row(3) reads Zabrany/3.
    static QString row(int r) { return stored(QStringLiteral("Zabrany"), QString::number(r)); }
    static void storeType(const QString& value) {
        settings::save(QStringLiteral("TypPrstokladu"), QStringLiteral("Index"), value);
    }
    // The captions of the three preset buttons, left to right.
    static QStringList presets(const frmNastaveni& d) {
        return {d.cmdCDur.caption(), d.cmdGDur.caption(), d.cmdFDur.caption()};
    }
    // Opens the dialog from the menu and does `step` in it while it is shown.
    void open(std::function<void(frmNastaveni&)> step) {
        // The step is queued before the click because the click opens the dialog modally and
        // FakeUi runs the queued step on it. The main window must already be hidden when the step
        // runs.
        ui.modalSteps.enqueue([step, this](QWidget& window) {
            EXPECT_FALSE(f.isVisible());
            // A dynamic_cast to a reference throws std::bad_cast if the modal window is some other
            // type, which fails the test instead of running the step on the wrong window.
            step(dynamic_cast<frmNastaveni&>(window));
        });
        f.mnuPrekrytRady->click();
    }

    FakeUi ui;
    Form1 f;
};

// Stored type "1" starts the dialog with option 1 selected, shifts the three preset captions one
// place (G, F, C), and relabels the key labels.
TEST_F(CoveredRows, StoredTypeOneOpensWithItsGroups) {
    storeType(QStringLiteral("1"));
    open([](frmNastaveni& d) {
        EXPECT_TRUE(d.optTypPrstokladu(1).value());
        EXPECT_EQ(d.optTypPrstokladu(1).caption(), "Prstoklad Lipovník (doporučeno)");
        EXPECT_EQ(presets(d), (QStringList{"G Dur", "F Dur", "C Dur"}));
        EXPECT_EQ(d.Label1(0).caption(), "B Dur");
        EXPECT_EQ(d.Label1(1).caption(), "E Dur");
        EXPECT_EQ(d.Label1(2).caption(), "Des Dur");
        EXPECT_EQ(d.Label1(3).caption(), "Cis Dur");
        EXPECT_EQ(d.Label1(8).caption(), "A Dur");
        // The left place always ticks rows 1 and 2, whatever group it shows.
        d.chkZabrany(3).setValue(1);
        // cmdCDur now shows G Dur but still ticks rows 1 and 2. Row 3, ticked just before, is
        // cleared, so a preset sets all five boxes rather than adding its own rows.
        d.cmdCDur.click();
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(d.chkZabrany(r).value(), r <= 2 ? 1 : 0) << r;
    });
    // One caption is recorded per modal opening, so this also proves the dialog was shown exactly
    // once.
    EXPECT_EQ(ui.modalCaptions, QStringList{"Slouží k pozičnímu prstokladu"});
    EXPECT_TRUE(f.isVisible());
}

// With no stored type, the dialog opens on type 0 with presets in C, G, F order.
TEST_F(CoveredRows, TypesRotateTheGroupsAndLeaveTheBoxes) {
    open([](frmNastaveni& d) {
        EXPECT_EQ(presets(d), (QStringList{"C Dur", "G Dur", "F Dur"}));
        d.cmdGDur.click();
        // Type 2 rotates the captions to F, C, G. Returning to type 0 restores C, G, F, and the
        // boxes ticked by cmdGDur (rows 1 and 5) stay as they were.
        d.optTypPrstokladu(2).click();
        EXPECT_EQ(presets(d), (QStringList{"F Dur", "C Dur", "G Dur"}));
        EXPECT_EQ(d.Label1(4).caption(), "A Dur");
        d.optTypPrstokladu(0).click();
        EXPECT_EQ(presets(d), (QStringList{"C Dur", "G Dur", "F Dur"}));
        EXPECT_EQ(d.Label1(0).caption(), "A Dur");
        EXPECT_EQ(d.Label1(11).caption(), "Ces Dur");
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(d.chkZabrany(r).value(), r == 1 || r == 5 ? 1 : 0) << r;
    });
}

// Each case uses a dialog built directly, without showing it. All five boxes are ticked first, so
// every expected 0 proves the preset cleared that row. cmdNic clears every row.
TEST_F(CoveredRows, PresetsTickTheirRows) {
    struct Case {
        const char* preset;
        QList<int> ticked;
    };
    const Case cases[] = {{"cmdCDur", {1, 1, 0, 0, 0}},
                          {"cmdGDur", {1, 0, 0, 0, 1}},
                          {"cmdFDur", {0, 0, 0, 1, 1}},
                          {"cmdNic", {0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        frmNastaveni d(f);
        for (int r = 1; r <= 5; ++r)
            d.chkZabrany(r).setValue(1);
        // The button is picked by comparing its name() with the table entry, so the table can hold
        // plain strings.
        for (CommandButton* preset : {&d.cmdCDur, &d.cmdGDur, &d.cmdFDur, &d.cmdNic})
            if (preset->name() == QLatin1String(c.preset))
                preset->click();
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(d.chkZabrany(r).value(), c.ticked[r - 1]) << c.preset << " row " << r;
    }
}

// The bars on the main window and the dialog's hiding are checked inside the step, while the
// dialog is still modal. This shows OK updates the bars before it closes.
TEST_F(CoveredRows, OkStoresAndShowsTheBarsBeforeClosing) {
    open([this](frmNastaveni& d) {
        d.optTypPrstokladu(1).click();
        d.chkZabrany(4).click();
        d.chkZabrany(5).click();
        d.cmdOK.click();
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(f.cmdZabrana(r).visible(), r >= 4) << r;
        EXPECT_FALSE(d.isVisible());
    });
    // Rows 1 to 3 read "0" rather than "none", so OK writes every row, including unticked ones.
    EXPECT_EQ((QStringList{row(1), row(2), row(3), row(4), row(5)}), (QStringList{"0", "0", "0", "1", "1"}));
    EXPECT_EQ(stored(QStringLiteral("TypPrstokladu"), QStringLiteral("Index")), "1");
    EXPECT_TRUE(f.isVisible());
}

// Every row starts stored as "1" with its bar visible, so the zeros and hidden bars afterwards
// come from cmdNic followed by OK.
TEST_F(CoveredRows, ClearThenOkStoresZerosAndHidesEveryBar) {
    for (int r = 1; r <= 5; ++r) {
        settings::save(QStringLiteral("Zabrany"), QString::number(r), QStringLiteral("1"));
        f.cmdZabrana(r).setVisible(true);
    }
    open([](frmNastaveni& d) {
        d.cmdNic.click();
        d.cmdOK.click();
    });
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(row(r), "0") << r;
        EXPECT_FALSE(f.cmdZabrana(r).visible()) << r;
    }
}

// Row 3 was never stored, so "none" after cancel shows nothing was written, and its bar stays
// hidden.
TEST_F(CoveredRows, CancelStoresNothing) {
    open([](frmNastaveni& d) {
        d.chkZabrany(3).click();
        d.cmdZrusit.click();
    });
    EXPECT_EQ(row(3), "none");
    EXPECT_FALSE(f.cmdZabrana(3).visible());
    // Closing the window any other way stores nothing either.
    open([](frmNastaveni& d) {
        d.chkZabrany(3).click();
        d.close();
    });
    EXPECT_EQ(row(3), "none");
    EXPECT_TRUE(f.isVisible());
}

// Each bad type value ("7" is out of range, "x" is not a number, "-1" is negative) falls back to
// option 0 and the C, G, F order. A row stored as "x" reads as unticked.
TEST_F(CoveredRows, ValuesTheControlsCannotTakeCountAsZero) {
    for (const char* type : {"7", "x", "-1"}) {
        storeType(QString::fromLatin1(type));
        settings::save(QStringLiteral("Zabrany"), QStringLiteral("2"), QStringLiteral("x"));
        settings::save(QStringLiteral("Zabrany"), QStringLiteral("3"), QStringLiteral("2"));
        frmNastaveni d(f);
        EXPECT_TRUE(d.optTypPrstokladu(0).value()) << type;
        EXPECT_EQ(presets(d), (QStringList{"C Dur", "G Dur", "F Dur"})) << type;
        EXPECT_EQ(d.chkZabrany(2).value(), 0) << type;
        // "2" shows the greyed state and counts as ticked.
        EXPECT_EQ(d.chkZabrany(3).value(), 2) << type;
    }
    // The bad stored values are handled without showing any message box.
    EXPECT_TRUE(ui.boxes.isEmpty());
}

// A greyed row survives a round trip. It is read as 2, written back as "2", and its bar is shown.
TEST_F(CoveredRows, GreyedRowIsStoredAsTwoAndShowsItsBar) {
    settings::save(QStringLiteral("Zabrany"), QStringLiteral("3"), QStringLiteral("2"));
    open([](frmNastaveni& d) { d.cmdOK.click(); });
    EXPECT_EQ(row(3), "2");
    EXPECT_TRUE(f.cmdZabrana(3).visible());
}

// The help box is shown while the dialog stays open, and closing it does not close the dialog.
TEST_F(CoveredRows, HelpKeepsTheDialogOpen) {
    open([this](frmNastaveni& d) {
        d.cmdNapoveda.click();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(ui.boxes.size(), 1);
        const ShownBox& box = ui.boxes.front();
        EXPECT_EQ(box.title, "Nápověda");
        EXPECT_EQ(box.icon, msg::Icon::Information);
        EXPECT_EQ(box.buttons, msg::Buttons::Ok);
        const QStringList lines = box.text.split(QLatin1Char('\r'));
        ASSERT_EQ(lines.size(), 10);
        EXPECT_EQ(lines[0], "Tento formulář slouží k určení řad, které mají být jako jediné používány při "
                            "pozičním prstokladu a hře v konkrétní tónině.");
        EXPECT_EQ(lines[6], "Zaškrtnutím políček 1 až 5 můžete označit řady ručně bez ohledu na doporučené "
                            "volby.");
        EXPECT_EQ(lines[7], "");
        EXPECT_EQ(lines[9], "Nastavení se při potvrzení automaticky ukládá.");
    });
}

} // namespace
