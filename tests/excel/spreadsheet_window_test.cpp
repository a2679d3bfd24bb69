/*
 * Tests the window that shows the component's workbooks, driving it both through the automation
 * objects (range, sheets, windows, workbooks) and through its Qt widgets (book tabs, sheet tabs,
 * grid and model), and checking that each side sees what the other did. FakeUi takes the inputs
 * and answers that a test queues, and records the message boxes the window shows. Failed
 * automation calls are checked by the number failureNumber returns, such as 9 for a name that is
 * not found and 91 once no workbook is open or the component has quit.
 */
#include "excel/application.h"
#include "excel/instance.h"
#include "excel/ui/book_view.h"
#include "excel/ui/sheet_model.h"
#include "excel/ui/spreadsheet_window.h"
#include "support/failure_of.h"
#include "support/fake_ui.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace excel;

namespace {

// A visible component with one saved song open, and the user's window on it.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        // createApplication is called twice: the first call only sets the default file path, and
        // the second gives the application that the tests keep.
        createApplication().setDefaultFilePath(folder.path());
        app.emplace(createApplication());
        app->setVisible(true);
        // Saving gives the workbook the name "píseň.xls" that the tests look up, and leaves a file
        // on disk that the close and quit tests open again.
        app->workbooks().add().saveAs(folder.filePath(QStringLiteral("píseň.xls")));
    }

    SpreadsheetWindow& window() const { return static_cast<SpreadsheetWindow&>(*app->window()); }
    BookView& view() const { return *window().activeView(); }
    // Automation rows and columns start at 1 and the model's at 0, so cell(12, 2) is model row 11,
    // column 1.
    QModelIndex cell(int row, int column) const { return view().model().index(row - 1, column - 1); }

    QTemporaryDir folder;
    FakeUi fakeUi;
    std::optional<Application> app;
};

} // namespace

TEST_F(WindowTest, ShowsWorkbooksSheetsAndFollowsTheCursor) {
    app->workbooks().add();
    EXPECT_EQ(window().bookTabs().count(), 2);
    EXPECT_EQ(window().bookTabs().tabText(0), QStringLiteral("píseň.xls"));
    // The newly added workbook becomes the current tab.
    EXPECT_EQ(window().bookTabs().currentIndex(), 1);
    app->windows(QStringLiteral("píseň.xls")).activate();
    EXPECT_EQ(window().bookTabs().currentIndex(), 0);

    // Sheets are counted from 1 in automation and from 0 in the tab bar, so item(2) is tab 1, and
    // tab 2 is the third sheet, "List3".
    app->sheets().item(2).select();
    EXPECT_EQ(view().sheetTabs().currentIndex(), 1);
    EXPECT_EQ(view().sheetTabs().tabText(2), QStringLiteral("List3"));
    app->range(QStringLiteral("B12")).select();
    app->activeCell().setValue(QStringLiteral("c1,"));
    EXPECT_EQ(view().grid().currentIndex(), cell(12, 2));
    EXPECT_EQ(view().model().data(cell(12, 2), Qt::DisplayRole).toString(), QStringLiteral("c1,"));
    // Header section 22 is the 23rd column, W.
    EXPECT_EQ(view().model().headerData(22, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("W"));
}

TEST_F(WindowTest, CursorBackInColumnBShowsTheLyricsAgain) {
    window().resize(400, 300);
    window().show();
    QApplication::processEvents();
    const QTableView& grid = view().grid();
    // In a 400 by 300 window, selecting U3 scrolls the grid right, and going back to B3 must
    // scroll it fully back to 0.
    app->range(QStringLiteral("U3")).select();
    EXPECT_GT(grid.horizontalScrollBar()->value(), 0);
    app->range(QStringLiteral("B3")).select();
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
}

TEST_F(WindowTest, ProgramWritesRepaintOnlyTheirCells) {
    std::vector<std::pair<QModelIndex, QModelIndex>> changes;
    QObject::connect(
        &view().model(), &QAbstractItemModel::dataChanged,
        [&](const QModelIndex& first, const QModelIndex& last) { changes.emplace_back(first, last); });
    // One program write to W7 must signal exactly one change, covering only that cell.
    app->range(QStringLiteral("W7")).setValue(QStringLiteral("C dur"));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, cell(7, 23));
    EXPECT_EQ(changes[0].second, cell(7, 23));
}

TEST_F(WindowTest, UserTypesAndMovesTheCursor) {
    EXPECT_TRUE(view().model().setData(cell(3, 1), QStringLiteral("Ško-"), Qt::EditRole));
    // "2,5" is stored as the number 2.5 with a decimal comma, as the later check expects.
    EXPECT_TRUE(view().model().setData(cell(3, 2), QStringLiteral("2,5"), Qt::EditRole));
    view().grid().setCurrentIndex(cell(3, 1));
    EXPECT_EQ(app->activeCell().address(), QStringLiteral("$A$3"));
    EXPECT_EQ(app->activeCell().value(), Variant(QStringLiteral("Ško-")));
    EXPECT_EQ(app->activeCell().offset(0, 1).value(), Variant(2.5));

    // clearSelectedCells acts on the grid's selection, here A3 to B3.
    view().grid().selectionModel()->select(QItemSelection(cell(3, 1), cell(3, 2)),
                                           QItemSelectionModel::Select);
    window().clearSelectedCells();
    EXPECT_EQ(app->range(QStringLiteral("A3")).value(), Variant());
    EXPECT_EQ(app->range(QStringLiteral("B3")).value(), Variant());
}

TEST_F(WindowTest, EnterAndTabCommitTheCellAndMoveTheCursor) {
    window().show();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTableView& grid = view().grid();
    grid.setFocus();
    grid.setCurrentIndex(cell(1, 1));
    struct Step {
        const char* typed;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* cellTyped;
        const char* cursorAfter;
    };
    // Return and Enter move down, Shift+Return moves up and Tab moves right. For example, "c1,"
    // typed in A2 followed by Tab moves to B2. Steps with no text check that the keys also move
    // the cursor when no editor is open.
    const Step steps[] = {
        {"La-", Qt::Key_Return, Qt::NoModifier, "A1", "$A$2"},
        {"la", Qt::Key_Enter, Qt::NoModifier, "A2", "$A$3"},
        {"lo", Qt::Key_Return, Qt::ShiftModifier, "A3", "$A$2"},
        {"c1,", Qt::Key_Tab, Qt::NoModifier, "A2", "$B$2"},
        {"", Qt::Key_Return, Qt::NoModifier, "", "$B$3"},
        {"", Qt::Key_Return, Qt::ShiftModifier, "", "$B$2"},
        {"", Qt::Key_Tab, Qt::NoModifier, "", "$C$2"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        // Each key goes where the user's would: the first opens the cell's editor, which takes the rest.
        for (const QChar c : QString::fromUtf8(step.typed))
            QTest::keyClicks(QApplication::focusWidget(), c);
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        // An empty cellTyped means nothing was typed, so only the cursor and focus are checked.
        if (*step.cellTyped) {
            EXPECT_EQ(app->range(QString::fromUtf8(step.cellTyped)).value().toText().toStdString(),
                      step.typed);
        }
        EXPECT_EQ(app->activeCell().address().toStdString(), step.cursorAfter);
        // The cell is no longer being edited: the next keys go to the grid.
        EXPECT_EQ(QApplication::focusWidget(), &grid);
    }
}

TEST_F(WindowTest, UserRenamesAndAddsSheets) {
    fakeUi.inputs.enqueue(QStringLiteral("Ladění č. 2"));
    window().renameActiveSheet();
    EXPECT_EQ(app->activeSheet().name(), QStringLiteral("Ladění č. 2"));
    EXPECT_EQ(view().sheetTabs().tabText(0), QStringLiteral("Ladění č. 2"));
    // After the rename, the old name "List1" is no longer found and selecting it fails with 9.
    EXPECT_EQ(failureNumber([&] { app->sheets().item(QStringLiteral("List1")).select(); }), 9);

    fakeUi.inputs.enqueue(QStringLiteral("List2"));
    // "List2" is already another sheet's name, so the rename is refused with one message box and
    // the name stays.
    window().renameActiveSheet();
    ASSERT_EQ(fakeUi.boxes.size(), 1);
    EXPECT_EQ(app->activeSheet().name(), QStringLiteral("Ladění č. 2"));

    // The new sheet takes the next free name, "List4", becomes active and lands at index 2, just
    // after the active first sheet.
    window().addSheet();
    EXPECT_EQ(app->sheets().count(), 4);
    EXPECT_EQ(app->activeSheet().name(), QStringLiteral("List4"));
    EXPECT_EQ(app->activeSheet().index(), 2);
}

TEST_F(WindowTest, AWorkbookTakesNoMoreSheetsThanItsFileMayHold) {
    Book& book = view().book();
    // Sheets are added straight to the Book up to maxSheets, so only addSheet's own limit check is
    // under test.
    while (book.sheetCount() < maxSheets)
        book.insertSheet(book.sheetCount(), QStringLiteral("L%1").arg(book.sheetCount()));
    window().addSheet();
    EXPECT_EQ(book.sheetCount(), maxSheets);
    ASSERT_EQ(fakeUi.boxes.size(), 1);
    EXPECT_EQ(fakeUi.boxes[0].text, QStringLiteral("Sešit už má tolik listů, kolik jich může mít."));
}

TEST_F(WindowTest, UserSavesAndClosesTheWorkbook) {
    app->range(QStringLiteral("A1")).setValue(QStringLiteral("text"));
    window().saveActiveWorkbook();
    app->range(QStringLiteral("A2")).setValue(QStringLiteral("neuloženo"));
    // Answering No closes without saving, so after reopening A1, saved earlier, holds its text
    // while A2 is empty.
    fakeUi.answers.enqueue(msg::Answer::No);
    EXPECT_TRUE(window().closeActiveWorkbook());
    ASSERT_EQ(fakeUi.boxes.size(), 1);
    EXPECT_EQ(fakeUi.boxes[0].buttons, msg::Buttons::YesNoCancel);
    EXPECT_EQ(window().bookTabs().count(), 0);
    EXPECT_EQ(failureNumber([&] { app->windows(QStringLiteral("píseň.xls")).activate(); }), 9);
    EXPECT_EQ(failureNumber([&] { app->activeWorkbook().save(); }), 91);

    app->workbooks().open(folder.filePath(QStringLiteral("píseň.xls")));
    EXPECT_EQ(app->range(QStringLiteral("A1")).value(), Variant(QStringLiteral("text")));
    EXPECT_EQ(app->range(QStringLiteral("A2")).value(), Variant());
}

TEST_F(WindowTest, UserQuitsTheComponent) {
    app->range(QStringLiteral("A1")).setValue(QStringLiteral("změna"));
    // Cancel stops the quit and the workbook stays open. Yes lets the quit go on and hides the
    // component, after which every call fails with 91, yet a new application can still open the
    // file.
    fakeUi.answers.enqueue(msg::Answer::Cancel);
    EXPECT_FALSE(window().quitComponent());
    EXPECT_EQ(app->activeWorkbook().name(), QStringLiteral("píseň.xls"));

    fakeUi.answers.enqueue(msg::Answer::Yes);
    EXPECT_TRUE(window().quitComponent());
    EXPECT_FALSE(app->isVisible());
    EXPECT_EQ(failureNumber([&] { app->windows(QStringLiteral("píseň.xls")).activate(); }), 91);
    EXPECT_EQ(failureNumber([&] { app->activeWorkbook().save(); }), 91);
    EXPECT_EQ(failureNumber([&] { app->quit(); }), 91);
    EXPECT_EQ(createApplication().workbooks().open(folder.filePath(QStringLiteral("píseň.xls"))).name(),
              QStringLiteral("píseň.xls"));
}

TEST_F(WindowTest, PlacedBesideTheMainWindowInsideTheScreen) {
    // availableGeometry leaves out the screen's panels, so the window must fit inside this area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        QRect mainFrame;
        bool roomBeside;
    };
    // The first two cases leave half the screen free on one side. The third leaves only 100
    // pixels, so the window has to overlap the main window while still staying inside the area at
    // its full height.
    const Case cases[] = {
        {"room on the right", QRect(area.topLeft(), QSize(area.width() / 2, 400)), true},
        {"room on the left", QRect(area.right() - area.width() / 2 + 1, area.top(), area.width() / 2, 400),
         true},
        {"too little room", QRect(area.topLeft(), QSize(area.width() - 100, 400)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget mainWindow;
        mainWindow.setGeometry(c.mainFrame);
        mainWindow.show();
        // The frame is moved again after show and checked, so that placement starts from a known
        // main-window frame.
        mainWindow.move(c.mainFrame.topLeft());
        ASSERT_EQ(mainWindow.frameGeometry().topLeft(), c.mainFrame.topLeft());
        app->placeBeside(mainWindow);
        const QRect frame = window().frameGeometry();
        EXPECT_TRUE(area.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_EQ(frame.height(), area.height());
        EXPECT_EQ(frame.intersects(mainWindow.frameGeometry()), !c.roomBeside);
    }
}
