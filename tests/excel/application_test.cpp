/*
 * Tests the excel component's Application, Workbook, Sheet and Range objects against real files in
 * a temporary folder. The tests check the results and the numbered failures raised (429, 91, 9 and
 * 1004). componentFailure runs a call and returns the number of any failure it raises, after
 * checking that the failure names the component as its source. The fixture sets the default file
 * path on a throwaway instance before creating the one the tests use, so the path must carry over
 * between instances. FileSizeLimit caps the size of written files so a save can be made to fail
 * partway.
 */
#include "excel/application.h"
#include "support/failure_of.h"
#include "support/fake_ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace excel;

namespace {

// The number of the failure `call` raises (0 for none), checking that the component reported it.
template <typename Call> int componentFailure(Call call) {
    // A call that raises nothing yields no failure and counts as 0.
    const std::optional<Failure> failure = failureOf(call);
    if (!failure)
        return 0;
    EXPECT_EQ(failure->source(), QStringLiteral("Tonarka Tabulky"));
    return failure->number();
}

// Lets the process write files of at most `bytes` bytes while it lives; a write past that fails (EFBIG)
// instead of ending the process.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored so that a write past RLIMIT_FSIZE fails with EFBIG instead of killing the
    // process. The previous handler is kept to restore later.
    explicit FileSizeLimit(rlim_t bytes) : ignored_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise
        // the soft limit back.
        const rlimit limit{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is restored before the signal handler, so no oversized write can hit the old
    // handler.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, ignored_);
    }
    // Copying is deleted because each copy's destructor would restore the limit and handler again.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*ignored_)(int);
    rlimit old_{};
};

// A component whose default folder is a fresh temporary folder.
class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() {
        createApplication().setDefaultFilePath(folder.path());
        // The instance lives in an optional so it can be made in the constructor body, after the
        // default path is set.
        app.emplace(createApplication());
    }

    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // Adds a workbook and saves it under `name` in the folder.
    Workbook addSaved(const char* name) const {
        Workbook book = app->workbooks().add();
        book.saveAs(path(name));
        return book;
    }

    QTemporaryDir folder;
    std::optional<Application> app;
};

} // namespace

// The path set on one instance is still read after that instance quits, and a new instance reads
// it too.
TEST_F(ApplicationTest, DefaultFilePathOutlivesTheInstance) {
    const QString songs = folder.filePath(QStringLiteral("Písně"));
    Application first = createApplication();
    first.setDefaultFilePath(songs);
    first.quit();
    EXPECT_EQ(first.defaultFilePath(), songs);
    EXPECT_EQ(createApplication().defaultFilePath(), songs);
}

// setApplicationFactory returns the factory it replaces. Putting it back makes creation succeed
// again, which the second check shows as 0.
TEST_F(ApplicationTest, FactoryThatCannotStartGives429) {
    const auto previous = setApplicationFactory([]() -> Application {
        throw Failure(Failure::CannotCreateObject, QStringLiteral("Tonarka Tabulky"));
    });
    EXPECT_EQ(componentFailure([] { createApplication(); }), 429);
    setApplicationFactory(previous);
    EXPECT_EQ(componentFailure([] { createApplication(); }), 0);
}

// A new workbook gets three sheets and becomes active with A1 as the active cell. Sheets are
// counted from 1, so item(3) is the last sheet. Each further workbook takes the next number.
TEST_F(ApplicationTest, NewWorkbookHasThreeSheetsAndBecomesActive) {
    const Workbook book = app->workbooks().add();
    EXPECT_EQ(book.name(), QStringLiteral("Sešit1"));
    EXPECT_EQ(app->activeWorkbook().name(), QStringLiteral("Sešit1"));
    EXPECT_EQ(app->sheets().count(), 3);
    EXPECT_EQ(app->activeSheet().name(), QStringLiteral("List1"));
    EXPECT_EQ(app->sheets().item(3).name(), QStringLiteral("List3"));
    EXPECT_EQ(app->activeCell().address(), QStringLiteral("$A$1"));
    EXPECT_EQ(app->workbooks().add().name(), QStringLiteral("Sešit2"));
}

// Closing the only workbook leaves none active, which raises 91. Reopening restores the renamed
// sheet, the selected cell and its value.
TEST_F(ApplicationTest, SaveAsAndReopen) {
    Workbook book = app->workbooks().add();
    book.saveAs(path("Nová píseň.xls"), workbookNormal, {}, {}, false, false);
    EXPECT_EQ(book.name(), QStringLiteral("Nová píseň.xls"));
    app->activeSheet().setName(QStringLiteral("Varimon XII"));
    app->range(QStringLiteral("B12")).select();
    app->activeCell().setValue(QStringLiteral("c1,"));
    app->activeWorkbook().save();
    app->activeWorkbook().close();
    EXPECT_EQ(componentFailure([&] { app->activeWorkbook(); }), 91);

    const Workbook again = app->workbooks().open(path("Nová píseň.xls"));
    EXPECT_EQ(again.name(), QStringLiteral("Nová píseň.xls"));
    EXPECT_EQ(app->activeSheet().name(), QStringLiteral("Varimon XII"));
    EXPECT_EQ(app->activeCell().address(), QStringLiteral("$B$12"));
    EXPECT_EQ(app->activeCell().value(), Variant(QStringLiteral("c1,")));
}

// A bare name gets the .xls extension and is saved in the default folder.
TEST_F(ApplicationTest, BareNameIsSavedInTheDefaultFolder) {
    app->workbooks().add().saveAs(QStringLiteral("Píseň G dur"));
    EXPECT_EQ(app->activeWorkbook().name(), QStringLiteral("Píseň G dur.xls"));
    EXPECT_TRUE(QFile::exists(path("Píseň G dur.xls")));
}

// Each case raises 1004: a folder that does not exist, file format 51, a password, and a path that
// resolves to taken.xls, which another open workbook holds.
TEST_F(ApplicationTest, SaveAsRefusals) {
    Workbook book = app->workbooks().add();
    addSaved("taken.xls");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"missing folder",
         [&] {
             book.saveAs(path("není/píseň.xls"));
         }},
        {"other format",
         [&] {
             book.saveAs(path("a.xls"), 51);
         }},
        {"password",
         [&] {
             book.saveAs(path("a.xls"), workbookNormal, QStringLiteral("heslo"));
         }},
        {"name of another open workbook",
         [&] {
             book.saveAs(path("jinde/../taken.xls"));
         }},
    };
    for (const auto& [name, call] : cases)
        EXPECT_EQ(componentFailure(call), 1004) << name;
}

TEST_F(ApplicationTest, WriteProtectedFileIsRefusedAndStaysAsItWas) {
    // The user takes up the offer to save under another name but cancels its file dialog.
    FakeUi user;
    const std::pair<const char*, std::function<void(Workbook&)>> saves[] = {
        {"save",
         [](Workbook& book) {
             book.save();
         }},
        {"save as itself",
         [&](Workbook& book) {
             book.saveAs(path("chráněná.xls"));
         }},
    };
    for (const auto& [name, save] : saves) {
        // Each round makes the file afresh and removes it at the end, so both rounds start from
        // the same unprotected file.
        Workbook book = addSaved("chráněná.xls");
        QFile file(path("chráněná.xls"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        // Read permission only, for owner, group and others, makes the file write protected.
        ASSERT_TRUE(
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        app->range(QStringLiteral("A1")).setValue(QStringLiteral("nové"));

        const std::optional<Failure> failure = failureOf([&] { save(book); });
        ASSERT_TRUE(failure) << name;
        EXPECT_EQ(failure->number(), 1004) << name;
        EXPECT_EQ(failure->description(), QStringLiteral("Soubor je chráněn proti zápisu.")) << name;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before) << name;
        file.close();
        EXPECT_EQ(file.permissions() & QFileDevice::WriteOwner, 0) << name;
        // Nothing beside the workbook but the lock file that marks it open.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  QStringList({QStringLiteral(".~lock.chráněná.xls#"), QStringLiteral("chráněná.xls")}))
            << name;
        book.close();
        // Write permission is given back first so that the file can be removed.
        ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::WriteOwner));
        ASSERT_TRUE(file.remove());
    }
}

// A text file and a missing file are both refused, and no workbook is left open.
TEST_F(ApplicationTest, OpenRefusesWhatIsNoWorkbook) {
    QFile text(path("text.xls"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Tohle není sešit.");
    text.close();
    EXPECT_EQ(componentFailure([&] { app->workbooks().open(path("text.xls")); }), 1004);
    EXPECT_EQ(componentFailure([&] { app->workbooks().open(path("chybí.xls")); }), 1004);
    EXPECT_EQ(app->workbooks().count(), 0);
}

// Activating a window makes its workbook active again with the cell it had selected. An unknown
// window name raises 9. After první.xls closes, the other workbook becomes active and its window
// can no longer be found.
TEST_F(ApplicationTest, WindowsActivateTheirWorkbook) {
    addSaved("první.xls");
    app->range(QStringLiteral("C3")).select();
    addSaved("druhá.xls");
    app->windows(QStringLiteral("první.xls")).activate();
    EXPECT_EQ(app->activeWorkbook().name(), QStringLiteral("první.xls"));
    EXPECT_EQ(app->activeCell().address(), QStringLiteral("$C$3"));
    EXPECT_EQ(componentFailure([&] { app->windows(QStringLiteral("třetí.xls")); }), 9);
    app->activeWorkbook().close();
    EXPECT_EQ(app->activeWorkbook().name(), QStringLiteral("druhá.xls"));
    EXPECT_EQ(componentFailure([&] { app->windows(QStringLiteral("první.xls")).activate(); }), 9);
}

// The walk follows next() from the first sheet until a sheet's index equals the count. Moving past
// the last sheet raises 91. Lookup by name ignores case, and an unknown name or an index of 4
// raises 9.
TEST_F(ApplicationTest, SheetsBySelectNextAndIndex) {
    app->workbooks().add();
    app->sheets().item(1).select();
    QStringList names;
    const int count = app->sheets().count();
    for (;;) {
        names << app->activeSheet().name();
        if (app->activeSheet().index() == count)
            break;
        app->activeSheet().next().select();
    }
    EXPECT_EQ(names, (QStringList{"List1", "List2", "List3"}));
    EXPECT_EQ(componentFailure([&] { app->activeSheet().next(); }), 91);
    app->sheets().item(QStringLiteral("list2")).select();
    EXPECT_EQ(app->activeSheet().index(), 2);
    EXPECT_EQ(componentFailure([&] { app->sheets().item(QStringLiteral("Varimon XII")); }), 9);
    EXPECT_EQ(componentFailure([&] { app->sheets().item(4); }), 9);
}

TEST_F(ApplicationTest, SheetNamesThatAreRefused) {
    app->workbooks().add();
    // Refused names are: empty, a name already used by a sheet, a slash, square brackets, a
    // question mark, and a 32-character name.
    for (const char* name : {"", "List2", "a/b", "[x]", "otazník?", "příliš dlouhý název listu sešitu"})
        EXPECT_EQ(componentFailure([&] { app->activeSheet().setName(QString::fromUtf8(name)); }), 1004)
            << name;
    // Accented letters, spaces and a dot are accepted in a sheet name.
    app->activeSheet().setName(QStringLiteral("Ladění č. 2"));
    EXPECT_EQ(app->sheets().item(1).name(), QStringLiteral("Ladění č. 2"));
}

// A range address is read relative to the top-left cell of the range it is taken from. From C6, B1
// is D6 and A1:H1 is C6:J6. Moving above row 1 or naming row 0 raises 1004.
TEST_F(ApplicationTest, CursorMovesRelativeToTheActiveCell) {
    app->workbooks().add();
    app->range(QStringLiteral("B5")).select();
    app->activeCell().offset(1, 0).range(QStringLiteral("A1")).select();
    EXPECT_EQ(app->activeCell().row(), 6);
    app->activeCell().offset(0, 1).range(QStringLiteral("A1")).select();
    EXPECT_EQ(app->activeCell().address(), QStringLiteral("$C$6"));
    EXPECT_EQ(app->activeCell().offset(0, 0).range(QStringLiteral("B1")).address(), QStringLiteral("$D$6"));
    EXPECT_EQ(app->activeCell().range(QStringLiteral("A1:H1")).address(), QStringLiteral("$C$6:$J$6"));
    app->range(QStringLiteral("B1")).select();
    EXPECT_EQ(componentFailure([&] { app->activeCell().offset(-1, 0); }), 1004);
    EXPECT_EQ(componentFailure([&] { app->range(QStringLiteral("B0")); }), 1004);
}

// Taken from B3, A1:H1 covers B3:I3. Clearing it removes the x values but leaves J3. Offset (0, 7)
// is I3, and offset (0, 21) from B3 is W3. A 32768-character string is refused with 1004.
TEST_F(ApplicationTest, GripRowWrittenAndCleared) {
    app->workbooks().add();
    app->range(QStringLiteral("B3")).select();
    const Range cell = app->activeCell();
    app->range(QStringLiteral("J3")).setValue(QStringLiteral("zůstane"));
    cell.offset(0, 0).range(QStringLiteral("A1:H1")).setValue(QStringLiteral("x"));
    cell.offset(0, 0).range(QStringLiteral("A1:H1")).clearContents();
    cell.setValue(QStringLiteral("c1,"));
    cell.offset(0, 7).setValue(QStringLiteral("Tlak"));
    app->range(QStringLiteral("W3")).setValue(QStringLiteral("C dur"));
    EXPECT_EQ(app->range(QStringLiteral("B3")).value(), Variant(QStringLiteral("c1,")));
    EXPECT_EQ(app->range(QStringLiteral("C3")).value(), Variant());
    EXPECT_EQ(app->range(QStringLiteral("I3")).value(), Variant(QStringLiteral("Tlak")));
    EXPECT_EQ(app->range(QStringLiteral("H3")).value(), Variant());
    EXPECT_EQ(app->range(QStringLiteral("J3")).value(), Variant(QStringLiteral("zůstane")));
    EXPECT_EQ(app->activeCell().offset(0, 21).value(), Variant(QStringLiteral("C dur")));
    EXPECT_EQ(componentFailure([&] { cell.setValue(QString(32768, QLatin1Char('a'))); }), 1004);
}

// Searching for empty text from the active cell finds the first empty cell of the selection, and
// the selection stays the same. When every cell of B1:B500 is filled, nothing is found and the
// call raises 91.
TEST_F(ApplicationTest, FindTheFirstEmptyCellOfColumnB) {
    app->workbooks().add();
    const auto findEmpty = [&] {
        app->range(QStringLiteral("B1:B500")).select();
        const Range found =
            app->selection().find(QString(), app->activeCell(), LookIn::Formulas, LookAt::Part,
                                  SearchOrder::ByRows, SearchDirection::Next, false);
        found.activate();
        return app->activeCell().address();
    };
    for (int row = 1; row <= 10; ++row)
        app->range(QStringLiteral("B%1").arg(row)).setValue(QStringLiteral("c1,"));
    EXPECT_EQ(findEmpty(), QStringLiteral("$B$11"));
    EXPECT_EQ(app->selection().address(), QStringLiteral("$B$1:$B$500"));
    app->range(QStringLiteral("B1:B500")).setValue(QStringLiteral("c1,"));
    EXPECT_EQ(componentFailure(findEmpty), 91);
}

// A search ignores case by default, so TLAK finds tlak. Searching by columns finds Tah in A2
// before tlak in C1. With case matching on, nothing is found and the call raises 91.
TEST_F(ApplicationTest, FindText) {
    app->workbooks().add();
    app->range(QStringLiteral("A2")).setValue(QStringLiteral("Tah"));
    app->range(QStringLiteral("C1")).setValue(QStringLiteral("tlak"));
    const Range area = app->range(QStringLiteral("A1:C3"));
    const Range first = app->range(QStringLiteral("A1"));
    EXPECT_EQ(area.find(QStringLiteral("TLAK"), first).address(), QStringLiteral("$C$1"));
    EXPECT_EQ(
        area.find(QStringLiteral("a"), first, LookIn::Values, LookAt::Part, SearchOrder::ByColumns).address(),
        QStringLiteral("$A$2"));
    EXPECT_EQ(componentFailure([&] {
                  area.find(QStringLiteral("TLAK"), first, LookIn::Values, LookAt::Whole, SearchOrder::ByRows,
                            SearchDirection::Next, true);
              }),
              91);
}

// Copying A1:A900 also copies the empty cells, so the empty A2 overwrites staré in the target.
TEST_F(ApplicationTest, CopyLyricColumnIntoAnotherWorkbook) {
    addSaved("píseň.xls");
    app->range(QStringLiteral("A1")).setValue(QStringLiteral("Ško-"));
    app->range(QStringLiteral("A3")).setValue(QStringLiteral("la"));
    const Range lyrics = app->range(QStringLiteral("A1:A900"));
    app->workbooks().add();
    app->range(QStringLiteral("A2")).setValue(QStringLiteral("staré"));
    lyrics.copyTo(app->range(QStringLiteral("A1")));
    EXPECT_EQ(app->range(QStringLiteral("A1")).value(), Variant(QStringLiteral("Ško-")));
    EXPECT_EQ(app->range(QStringLiteral("A2")).value(), Variant());
    EXPECT_EQ(app->range(QStringLiteral("A3")).value(), Variant(QStringLiteral("la")));
}

// After quit, every call raises 91, including a second quit. The visible flag is cleared and the
// default path is still readable.
TEST_F(ApplicationTest, EverythingFailsWith91AfterQuit) {
    addSaved("píseň.xls");
    app->setVisible(true);
    app->quit();
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"activeWorkbook",
         [&] {
             app->activeWorkbook();
         }},
        {"windows",
         [&] {
             app->windows(QStringLiteral("píseň.xls")).activate();
         }},
        {"activeCell",
         [&] {
             app->activeCell();
         }},
        {"workbooks",
         [&] {
             app->workbooks().add();
         }},
        {"quit",
         [&] {
             app->quit();
         }},
        {"getOpenFilename",
         [&] {
             app->getOpenFilename(QStringLiteral("Excel Files,*.xls"), QString());
         }},
    };
    for (const auto& [name, call] : cases)
        EXPECT_EQ(componentFailure(call), 91) << name;
    EXPECT_FALSE(app->isVisible());
    EXPECT_EQ(app->defaultFilePath(), folder.path());
}

// FakeUi answers file dialogs from its queue. The first call gets the queued path. The second
// finds the queue empty and gets no file. Both titles are recorded.
TEST_F(ApplicationTest, GetOpenFilenameAsksInTheDefaultFolder) {
    FakeUi fake;
    fake.files.enqueue(path("píseň.xls"));
    EXPECT_EQ(app->getOpenFilename(QStringLiteral("Excel Files,*.xls"), QStringLiteral("Vyberte")),
              std::optional(path("píseň.xls")));
    EXPECT_EQ(app->getOpenFilename(QStringLiteral("Excel Files,*.xls"), QStringLiteral("Vyberte")),
              std::nullopt);
    EXPECT_EQ(fake.fileTitles, (QList<QString>{"Vyberte", "Vyberte"}));
}

TEST_F(ApplicationTest, FailedSaveLeavesTheOldFile) {
    Workbook book = addSaved("píseň.xls");
    QFile file(path("píseň.xls"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    app->range(QStringLiteral("A1")).setValue(QStringLiteral("nové"));
    // The folder listing is taken before the save so it can be compared afterwards for leftover
    // files.
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    // A limit on the size of the files the process writes, which binds a privileged user too.
    const FileSizeLimit limit(static_cast<rlim_t>(before.size() / 2));
    EXPECT_EQ(componentFailure([&] { book.saveAs(path("píseň.xls")); }), 1004);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The failed save leaves the old contents and no extra file beside it.
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), files);
}
