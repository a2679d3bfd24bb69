/*
 * Tests the frmBrowser help window, which is opened from Form1's help menu item. The fixture shows
 * Form1, opens help through the menu, writes test pages into a temporary folder, and closes any
 * help window that is still open. Navigation is driven by sending Enter to the address box,
 * choosing items from its list, and clicking toolbar buttons by name. The results are read from
 * the window caption and the timer state.
 */
#include "dialogs/frm_browser.h"
#include "platform/data_folder.h"
#include "song/form1.h"
#include "support/shown_window.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The main window has to be shown for the test of hiding it to mean anything. The destructor
// closes any help window left open, so a later test sees no stray window.
class HelpWindow : public ::testing::Test {
protected:
    HelpWindow() { f.show(); }
    ~HelpWindow() override {
        if (frmBrowser* help = shownWindow<frmBrowser>())
            help->close();
    }
    // EXPECT_NE is used because gtest's ASSERT macros can only be used in functions that return
    // void.
    frmBrowser& open() {
        f.mnuhtm->click();
        frmBrowser* help = shownWindow<frmBrowser>();
        EXPECT_NE(help, nullptr);
        return *help;
    }
    // Writes a page with that title into the temporary folder and returns its path.
    QString page(const QString& name, const QString& title) const {
        // %1 is filled in both places, so the page's title and body text are the same.
        const QString path = pages.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            QStringLiteral("<html><head><title>%1</title></head><body>%1</body></html>").arg(title).toUtf8());
        return path;
    }
    static void pressEnter(ComboBox& box) {
        // The key goes where the user types: the box's line.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The Enter key is sent straight to the combo box's own line edit, so it does not depend
        // on which widget has focus.
        QCoreApplication::sendEvent(box.widget()->findChild<QLineEdit*>(), &enter);
    }

    // pages is declared before f, so the temporary folder is deleted only after the window is
    // gone.
    QTemporaryDir pages;
    Form1 f;
};

TEST_F(HelpWindow, ShowsTheManualInPlaceOfTheMainWindow) {
    ASSERT_EQ(f.mnuhtm->action()->shortcut(), QKeySequence(Qt::Key_F1));
    frmBrowser& help = open();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(help.caption(), "Tonarka – ovládání programu");
    // Help always starts at Bravík.htm in the data folder.
    EXPECT_EQ(help.brwWebBrowser.LocationURL(), dataFile(QStringLiteral("Bravík.htm")));
    EXPECT_EQ(help.cboAddress.left(), 50);
    EXPECT_EQ(help.cboAddress.top(), 330);
    help.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(shownWindow<frmBrowser>(), nullptr);
}

// Every img src in the manual must name a file in the data folder. The minimum of three pictures
// makes the test fail if the pattern matches nothing.
TEST_F(HelpWindow, EveryPictureOfTheManualShips) {
    QFile manual(dataFile(QStringLiteral("Bravík.htm")));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(manual.readAll());
    int pictures = 0;
    for (const auto& match : QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\"")).globalMatch(text)) {
        EXPECT_TRUE(QFile::exists(dataFile(match.captured(1)))) << match.captured(1).toStdString();
        ++pictures;
    }
    EXPECT_GE(pictures, 3);
}

TEST_F(HelpWindow, AddressBoxNavigatesOnEnterAndOnAChoice) {
    frmBrowser& help = open();
    help.cboAddress.setText(page(QStringLiteral("první.htm"), QStringLiteral("První stránka")));
    pressEnter(help.cboAddress);
    EXPECT_EQ(help.caption(), "První stránka");
    // Navigating with Enter does not add the address to the box's list.
    EXPECT_EQ(help.cboAddress.listCount(), 0);
    // One Enter is one step of the history.
    help.tbToolBar.click(QStringLiteral("Back"));
    EXPECT_EQ(help.caption(), "Tonarka – ovládání programu");
    help.tbToolBar.click(QStringLiteral("Forward"));

    // Choosing the added item navigates at once and puts the second page after the first one in
    // the history.
    help.cboAddress.addItem(page(QStringLiteral("druhá.htm"), QStringLiteral("Druhá stránka")));
    help.cboAddress.choose(0);
    EXPECT_EQ(help.caption(), "Druhá stránka");

    help.tbToolBar.click(QStringLiteral("Back"));
    EXPECT_EQ(help.caption(), "První stránka");
    help.tbToolBar.click(QStringLiteral("Forward"));
    EXPECT_EQ(help.caption(), "Druhá stránka");
    // Home goes back to the manual from anywhere in the history.
    help.tbToolBar.click(QStringLiteral("Home"));
    EXPECT_EQ(help.caption(), "Tonarka – ovládání programu");
}

// A missing htm file, a missing txt file and a web address all give the same error caption. The
// failing address is printed with the failure.
TEST_F(HelpWindow, AddressItCannotShowIsReportedInTheWindow) {
    frmBrowser& help = open();
    for (const QString& address :
         {pages.filePath(QStringLiteral("není.htm")), pages.filePath(QStringLiteral("není.txt")),
          QStringLiteral("http://www.example.cz/")}) {
        help.cboAddress.setText(address);
        pressEnter(help.cboAddress);
        EXPECT_EQ(help.caption(), "Stránku nelze zobrazit") << address.toStdString();
    }
}

// When a page has no title, the caption falls back to the full file path, and the same happens
// when the page is reached through the history.
TEST_F(HelpWindow, PageWithoutTitleShowsItsOwnAddress) {
    frmBrowser& help = open();
    const QString untitled = pages.filePath(QStringLiteral("bez názvu.htm"));
    QFile file(untitled);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body>Bez názvu</body></html>");
    file.close();
    help.cboAddress.setText(untitled);
    pressEnter(help.cboAddress);
    EXPECT_EQ(help.caption(), untitled);
    help.tbToolBar.click(QStringLiteral("Back"));
    help.tbToolBar.click(QStringLiteral("Forward"));
    EXPECT_EQ(help.caption(), untitled);
}

TEST_F(HelpWindow, FileThatIsNoPageIsReportedAndPlainTextIsShown) {
    frmBrowser& help = open();
    // Explicit lengths keep the bytes after embedded zero bytes, which would otherwise end the
    // string.
    const std::pair<const char*, QByteArray> files[] = {
        {"obrázek.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 20)},
        {"data.bin", QByteArray("\0\x01\x02\xff\xfe binary \0", 15)},
        {"poznámky.txt", QByteArray("Jen text, bez značek.")},
    };
    for (const auto& [name, bytes] : files) {
        const QString path = pages.filePath(QString::fromUtf8(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        help.cboAddress.setText(path);
        pressEnter(help.cboAddress);
        // Only the .txt file is expected to display, with its path as the caption. The other two
        // files give the error caption.
        const bool text = QString::fromUtf8(name).endsWith(QStringLiteral(".txt"));
        EXPECT_EQ(help.caption(), text ? path : QStringLiteral("Stránku nelze zobrazit")) << name;
    }
}

// Search changes nothing at first and only starts timTimer. Calling the tick by hand sets the
// caption to the current page's title and stops the timer, and Stop also turns the timer off.
TEST_F(HelpWindow, SearchOnlyWaitsForThePageTitle) {
    frmBrowser& help = open();
    help.setCaption(QStringLiteral("jiný"));
    help.tbToolBar.click(QStringLiteral("Search"));
    EXPECT_TRUE(help.timTimer.enabled());
    EXPECT_EQ(help.caption(), "jiný");
    help.timTimer_Timer();
    EXPECT_FALSE(help.timTimer.enabled());
    EXPECT_EQ(help.caption(), "Tonarka – ovládání programu");
    help.tbToolBar.click(QStringLiteral("Search"));
    help.tbToolBar.click(QStringLiteral("Stop"));
    EXPECT_FALSE(help.timTimer.enabled());
}

TEST_F(HelpWindow, ResizeFitsTheBoxAndThePageUnlessTooNarrow) {
    frmBrowser& help = open();
    // The resize event is handled only after processEvents, which is when the box and the page
    // widget get their new sizes.
    help.resizeClient(9000, 6000);
    QCoreApplication::processEvents();
    EXPECT_EQ(help.cboAddress.width(), help.scaleWidth() - 100);
    EXPECT_EQ(help.brwWebBrowser.width(), help.scaleWidth() - 100);
    // The page height is the window height minus 1215 for the controls above it, minus a 100
    // margin.
    EXPECT_EQ(help.brwWebBrowser.height(), help.scaleHeight() - 1215 - 100);
    const int width = help.brwWebBrowser.width();
    const int height = help.brwWebBrowser.height();
    // The client area is made too narrow and Form_Resize is called directly, so the sizes from the
    // large resize should stay the same.
    help.client()->resize(6, 300);
    help.Form_Resize();
    EXPECT_EQ(help.brwWebBrowser.width(), width);
    EXPECT_EQ(help.brwWebBrowser.height(), height);
}

} // namespace
