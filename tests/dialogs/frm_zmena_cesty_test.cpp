/*
 * Tests the dialog that changes Module1::PuvodniCesta, the default folder path, opened from the
 * main window's menu. The fixture points HOME at a fresh temporary folder so the preset folders
 * are built under it, and sets PuvodniCesta to a known value. Both are restored afterwards. After
 * the menu click the dialog is found with shownWindow and driven directly, and the message boxes
 * it shows are read from FakeUi.
 */
#include "dialogs/frm_zmena_cesty.h"
#include "song/form1.h"
#include "song/module1.h"
#include "support/fake_ui.h"
#include "support/shown_window.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The dialog opened from the menu, in a home folder of its own.
class DefaultFolder : public ::testing::Test {
protected:
    // The old HOME is kept so the destructor can put it back after the temporary folder is gone.
    DefaultFolder() : previousHome_(qgetenv("HOME")) {
        qputenv("HOME", home_.path().toUtf8());
        Module1::PuvodniCesta = QStringLiteral("/puvodni/cesta");
        f.show();
    }
    ~DefaultFolder() override {
        // A dialog still shown at the end of a test is closed here, before the fixture's Form1 is
        // destroyed.
        if (frmZmenaCesty* d = shownWindow<frmZmenaCesty>())
            d->close();
        Module1::PuvodniCesta.clear();
        qputenv("HOME", previousHome_);
    }
    frmZmenaCesty& open() {
        f.mnuNastavCestu->click();
        frmZmenaCesty* d = shownWindow<frmZmenaCesty>();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Native separators make the expected text match what the dialog shows.
    QString home() const { return QDir::toNativeSeparators(home_.path()); }

    QByteArray previousHome_;
    QTemporaryDir home_;
    FakeUi ui;
    Form1 f;
};

// Option 0 offers the Dokumenty folder under HOME and starts selected. The typed path starts at
// HOME itself. Cancel leaves the path unchanged and brings the main window back.
TEST_F(DefaultFolder, ShowsThePathToRestoreInPlaceOfTheMainWindow) {
    frmZmenaCesty& d = open();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(d.caption(), "Změna implicitní cesty při otvírání souborů v Excelu.");
    EXPECT_EQ(d.lblStaraCesta.caption(), "/puvodni/cesta");
    EXPECT_EQ(d.Option1(0).caption(), home() + "/Dokumenty");
    EXPECT_TRUE(d.Option1(0).value());
    EXPECT_EQ(d.txtCesta.text(), home());
    EXPECT_TRUE(d.Label2.caption().contains(home() + "/Dokumenty/Vuvozevad/Tonarka  bez ohledu"));
    d.CancelButton.click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Module1::PuvodniCesta, "/puvodni/cesta");
}

// Option 2 takes the typed path, which already holds HOME. HOME exists, so it is stored, one
// information box confirms it, and the dialog closes.
TEST_F(DefaultFolder, TypedFolderThatExistsIsTaken) {
    frmZmenaCesty& d = open();
    d.Option1(2).click();
    d.OKButton.click();
    EXPECT_EQ(Module1::PuvodniCesta, home());
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, "Jako výchozí pro aplikaci Excel byla nastavena cesta do " + home());
    EXPECT_EQ(ui.boxes[0].title, "Změna konfigurace Excelu z Bravíka.");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Information);
    EXPECT_EQ(shownWindow<frmZmenaCesty>(), nullptr);
    EXPECT_TRUE(f.isVisible());
    // The next opening shows the value chosen.
    EXPECT_EQ(open().lblStaraCesta.caption(), home());
}

TEST_F(DefaultFolder, FolderThatIsNotThereIsRefused) {
    struct Case {
        int option;
        QString typed;
    };
    // The songs' documents folder is not made yet; a typed path must be a whole one.
    const Case cases[] = {{0, {}}, {2, QStringLiteral("/neni/tu")}, {2, QStringLiteral("Dokumenty")}};
    frmZmenaCesty& d = open();
    for (const Case& c : cases) {
        // Boxes are cleared each round so each refused case is counted as exactly one box. The
        // dialog stays open between cases.
        ui.boxes.clear();
        d.Option1(c.option).click();
        if (c.option == 2)
            d.txtCesta.setText(c.typed);
        d.OKButton.click();
        ASSERT_EQ(ui.boxes.size(), 1) << c.option;
        EXPECT_EQ(ui.boxes[0].text, "Požadovanou změnu nebylo možno provést.");
        EXPECT_EQ(ui.boxes[0].title, "Neexistující složka");
        EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Critical);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Module1::PuvodniCesta, "/puvodni/cesta");
    }
    d.CancelButton.click();
    EXPECT_EQ(Module1::PuvodniCesta, "/puvodni/cesta");
    EXPECT_TRUE(f.isVisible());
}

// Once Dokumenty exists, OK with the preselected option 0 stores it.
TEST_F(DefaultFolder, PresetTakesItsFolderOnceItExists) {
    QDir(home_.path()).mkdir(QStringLiteral("Dokumenty"));
    open().OKButton.click();
    EXPECT_EQ(Module1::PuvodniCesta, home() + "/Dokumenty");
}

// Option 3 stores a fixed reset text in place of a path and shows a box about it.
TEST_F(DefaultFolder, ResetStoresItsTextAndSaysSo) {
    frmZmenaCesty& d = open();
    d.Option1(3).click();
    d.OKButton.click();
    EXPECT_EQ(Module1::PuvodniCesta, "X:\\Nastavení bylo resetováno !!");
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, "Po ukončení Bravíka můžete zkontrolovat, zda volba splnila Vaše očekávání.");
    EXPECT_EQ(ui.boxes[0].title, "Reset nastavení");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Information);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(open().lblStaraCesta.caption(), "X:\\Nastavení bylo resetováno !!");
}

// An empty typed path closes the dialog with no box and no change.
TEST_F(DefaultFolder, EmptyTypedFolderClosesSilently) {
    frmZmenaCesty& d = open();
    d.Option1(2).click();
    d.txtCesta.setText({});
    d.OKButton.click();
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(shownWindow<frmZmenaCesty>(), nullptr);
    EXPECT_EQ(Module1::PuvodniCesta, "/puvodni/cesta");
}

// autoExclusive is switched off because Qt keeps the checked button of an auto-exclusive set
// checked. Only then can every option be cleared at once.
TEST_F(DefaultFolder, NoOptionChosenIsAnError) {
    frmZmenaCesty& d = open();
    for (const auto& [i, option] : d.Option1) {
        option->widget()->setProperty("autoExclusive", false);
        option->setValue(false);
    }
    d.OKButton.click();
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, "Cesta nenastavena, nesprávné zadání.");
    EXPECT_EQ(ui.boxes[0].title, "Chyba, nic nezadáno.");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Critical);
    EXPECT_TRUE(d.isVisible());
}

} // namespace
