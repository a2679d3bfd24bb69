#include "excel/application.h"
#include "excel/format/xls_file.h"
#include "excel/lock_file.h"
#include "excel/name_follower.h"
#include "excel/rescue.h"
#include "excel/ui/spreadsheet_window.h"
#include "platform/ui_services.h"
#include "support/failure_of.h"
#include "support/fake_ui.h"
#include "support/xlrd_reader.h"
#include "xls_process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace excel;

namespace {

using Renames = std::vector<std::pair<QString, QString>>;

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of cell A1 of the first sheet of the file, as xlrd reads it.
QString firstCell(const QString& path) {
    const auto sheets = readWithXlrd(path);
    if (sheets.empty() || sheets[0].cells.empty())
        return {};
    return std::get<2>(sheets[0].cells[0]).toString();
}

const QString protectedReason = QStringLiteral("Soubor je chráněn proti zápisu.");
const QString readOnlyReason = QStringLiteral("Soubor je otevřen jen pro čtení.");
const QString otherLock = QStringLiteral(",jana,jiny-pocitac,05.03.2024 14:20,file:///home/jana;");

// Marks the song in use by another user's office program on another host; returns its lock file.
QString markInUseByAnother(const QString& song) {
    QFile file(LockFile::pathFor(song));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(otherLock.toUtf8());
    return file.fileName();
}

// Songs in a temporary folder, the component with that folder as its default, and the names it reports
// renamed while the test runs.
class ReadOnlyTest : public ::testing::Test {
protected:
    ReadOnlyTest() {
        createApplication().setDefaultFilePath(folder.path());
        app.emplace(createApplication());
        previousFollower_ = setNameFollower([this](const QString& oldName, const QString& newName) {
            renames.emplace_back(oldName, newName);
        });
    }
    ~ReadOnlyTest() override {
        setNameFollower(std::move(previousFollower_));
        app->quit();
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            QFile(folder.filePath(name)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // Saves a song holding "stará" in A1 under `name`, closes it and returns its path; write-protected when
    // asked.
    QString makeSong(const char* name, bool writeProtected = false) const {
        Workbook made = app->workbooks().add();
        app->range(QStringLiteral("A1")).setValue(QStringLiteral("stará"));
        made.saveAs(path(name));
        made.close();
        constexpr QFileDevice::Permissions readOnly =
            QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        if (writeProtected) {
            EXPECT_TRUE(QFile(path(name)).setPermissions(readOnly));
        }
        return path(name);
    }

    // Opens the song and writes "nová" into its A1, with no box counted yet.
    Workbook openAndChange(const QString& song) {
        Workbook book = app->workbooks().open(song);
        app->range(QStringLiteral("A1")).setValue(QStringLiteral("nová"));
        ui.boxes.clear();
        return book;
    }

    // Expects the one box of a save refused for `reason`, offering another name for the song at `song`.
    void expectOffer(const ShownBox& box, const QString& reason, const QString& song) const {
        EXPECT_EQ(box.text, QStringLiteral("Píseň nelze uložit !\r\n") + reason + QStringLiteral("\r\n") +
                                song + QStringLiteral("\r\nChcete píseň uložit pod jiným názvem ?"));
        EXPECT_EQ(box.buttons, msg::Buttons::YesNo);
        EXPECT_EQ(box.icon, msg::Icon::Exclamation);
        EXPECT_EQ(box.title, QStringLiteral("Píseň jen pro čtení."));
    }

    // The files of the folder, hidden ones included.
    QStringList files() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    const QTemporaryDir folder;
    FakeUi ui;
    std::optional<Application> app;
    Renames renames;

private:
    NameFollower previousFollower_;
};

} // namespace

TEST_F(ReadOnlyTest, OpeningAWriteProtectedSongSaysSoOnce) {
    app->workbooks().open(makeSong("volná.xls"));
    EXPECT_TRUE(ui.boxes.isEmpty());

    const QString song = makeSong("chráněná.xls", true);
    app->workbooks().open(song);
    app->workbooks().open(song);

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, QStringLiteral("Soubor je chráněn proti zápisu.\r\n") + song +
                                    QStringLiteral("\r\nZměny v písni lze uložit jen pod jiným názvem."));
    EXPECT_EQ(ui.boxes[0].buttons, msg::Buttons::Ok);
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Information);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Píseň jen pro čtení."));
}

TEST_F(ReadOnlyTest, ARefusedSaveGoesOnUnderTheNameTheUserChooses) {
    const QString song = makeSong("chráněná.xls", true);
    const QByteArray before = bytesOf(song);
    Workbook book = openAndChange(song);
    ui.answers.enqueue(msg::Answer::Yes);
    ui.saveFiles.enqueue(path("Kopie.xls"));

    book.save();

    ASSERT_EQ(ui.boxes.size(), 1);
    expectOffer(ui.boxes[0], protectedReason, song);
    EXPECT_EQ(ui.saveFileTitles, QStringList{"Uložte píseň pod jiným názvem !"});
    EXPECT_EQ(ui.saveFileFolders, QStringList{folder.path()});
    EXPECT_EQ(book.name(), QStringLiteral("Kopie.xls"));
    EXPECT_EQ(book.fullName(), path("Kopie.xls"));
    EXPECT_EQ(firstCell(path("Kopie.xls")), QStringLiteral("nová"));
    EXPECT_EQ(bytesOf(song), before);
    EXPECT_EQ(files(), (QStringList{".~lock.Kopie.xls#", "Kopie.xls", "chráněná.xls"}));
    EXPECT_EQ(renames, (Renames{{"chráněná.xls", "Kopie.xls"}}));
    const auto* window = static_cast<SpreadsheetWindow*>(app->window());
    EXPECT_EQ(window->bookTabs().tabText(0), QStringLiteral("Kopie.xls"));

    // From now on the song is saved where it went.
    app->range(QStringLiteral("A1")).setValue(QStringLiteral("další"));
    book.save();
    EXPECT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(firstCell(path("Kopie.xls")), QStringLiteral("další"));
}

TEST_F(ReadOnlyTest, DecliningTheOtherNameKeepsTheRefusal) {
    const std::pair<const char*, std::function<void(FakeUi&)>> declines[] = {
        {"Ne",
         [](FakeUi& user) {
             user.answers.enqueue(msg::Answer::No);
         }},
        {"the file dialog cancelled",
         [](FakeUi& user) {
             user.answers.enqueue(msg::Answer::Yes);
             user.saveFiles.enqueue(std::nullopt);
         }},
    };
    const QString song = makeSong("chráněná.xls", true);
    const QByteArray before = bytesOf(song);
    Workbook book = openAndChange(song);
    for (const auto& [name, decline] : declines) {
        SCOPED_TRACE(name);
        ui.boxes.clear();
        decline(ui);
        const std::optional<Failure> failure = failureOf([&] { book.save(); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->number(), 1004);
        EXPECT_EQ(failure->description(), protectedReason);
        ASSERT_EQ(ui.boxes.size(), 1);
        expectOffer(ui.boxes[0], protectedReason, song);
        EXPECT_EQ(book.name(), QStringLiteral("chráněná.xls"));
        EXPECT_EQ(bytesOf(song), before);
        EXPECT_EQ(files(), (QStringList{".~lock.chráněná.xls#", "chráněná.xls"}));
        EXPECT_TRUE(renames.empty());
    }
}

TEST_F(ReadOnlyTest, AChosenFileThatIsWriteProtectedTooIsOfferedAgain) {
    const QString song = makeSong("chráněná.xls", true);
    const QString other = makeSong("jiná.xls", true);
    const QByteArray before = bytesOf(other);
    Workbook book = openAndChange(song);
    ui.answers << msg::Answer::Yes << msg::Answer::Yes;
    ui.saveFiles << other << path("Kopie.xls");

    book.save();

    ASSERT_EQ(ui.boxes.size(), 2);
    expectOffer(ui.boxes[1], protectedReason, other);
    EXPECT_EQ(bytesOf(other), before);
    EXPECT_EQ(book.name(), QStringLiteral("Kopie.xls"));
    EXPECT_EQ(firstCell(path("Kopie.xls")), QStringLiteral("nová"));
}

TEST_F(ReadOnlyTest, TheWindowsSaveCommandOffersTheSame) {
    const QString song = makeSong("chráněná.xls", true);
    openAndChange(song);
    auto* window = static_cast<SpreadsheetWindow*>(app->window());

    ui.answers.enqueue(msg::Answer::No);
    window->saveActiveWorkbook();
    ASSERT_EQ(ui.boxes.size(), 2);
    expectOffer(ui.boxes[0], protectedReason, song);
    EXPECT_EQ(ui.boxes[1].text, protectedReason);
    EXPECT_EQ(ui.boxes[1].title, QStringLiteral("Tonarka Tabulky"));

    ui.boxes.clear();
    ui.answers.enqueue(msg::Answer::Yes);
    ui.saveFiles.enqueue(path("Kopie.xls"));
    window->saveActiveWorkbook();
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(window->bookTabs().tabText(0), QStringLiteral("Kopie.xls"));
    EXPECT_EQ(firstCell(path("Kopie.xls")), QStringLiteral("nová"));
    EXPECT_EQ(renames, (Renames{{"chráněná.xls", "Kopie.xls"}}));
}

TEST_F(ReadOnlyTest, ASongAnotherProgramUsesOpensReadOnlyWhenTheUserWishes) {
    const QString song = makeSong("Polka.xls");
    const QString lock = markInUseByAnother(song);
    const QByteArray before = bytesOf(song);
    ui.answers.enqueue(msg::Answer::Yes);
    Workbook book = app->workbooks().open(song);

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, QStringLiteral("Píseň Polka.xls právě používá jana (od 05.03.2024 14:20).\r\n"
                                               "Chcete ji otevřít jen pro čtení ?"));
    EXPECT_EQ(ui.boxes[0].buttons, msg::Buttons::YesNo);
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Question);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Píseň je používána."));

    // Its own file is never written, also when the user picks it in the file dialog.
    app->range(QStringLiteral("A1")).setValue(QStringLiteral("nová"));
    ui.boxes.clear();
    ui.answers.enqueue(msg::Answer::No);
    const std::optional<Failure> failure = failureOf([&] { book.save(); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number(), 1004);
    EXPECT_EQ(failure->description(), readOnlyReason);
    ASSERT_EQ(ui.boxes.size(), 1);
    expectOffer(ui.boxes[0], readOnlyReason, song);

    ui.answers << msg::Answer::Yes << msg::Answer::Yes;
    ui.saveFiles << song << path("Polka kopie.xls");
    book.save();
    ASSERT_EQ(ui.boxes.size(), 3);
    expectOffer(ui.boxes[2], readOnlyReason, song);
    EXPECT_EQ(bytesOf(song), before);
    EXPECT_EQ(bytesOf(lock), otherLock.toUtf8());
    EXPECT_EQ(book.name(), QStringLiteral("Polka kopie.xls"));
    EXPECT_EQ(firstCell(path("Polka kopie.xls")), QStringLiteral("nová"));
    EXPECT_EQ(renames, (Renames{{"Polka.xls", "Polka kopie.xls"}}));
}

TEST_F(ReadOnlyTest, ASongAnotherProgramUsesOpensForEditingOtherwise) {
    const QString song = makeSong("Polka.xls");
    const QString lock = markInUseByAnother(song);
    ui.answers.enqueue(msg::Answer::No);
    Workbook book = openAndChange(song);
    book.save();
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(firstCell(song), QStringLiteral("nová"));
    EXPECT_EQ(bytesOf(lock), otherLock.toUtf8());
}

TEST_F(ReadOnlyTest, OurOwnMarkAsksNothing) {
    const QString song = makeSong("Polka.xls");
    // Our mark as a copy of the program that was killed leaves it: no running copy holds it any more.
    const QByteArray left = [&] {
        const LockFile ours(song);
        return bytesOf(ours.path());
    }();
    QFile lock(LockFile::pathFor(song));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    ASSERT_EQ(lock.write(left), left.size());
    lock.close();
    app->workbooks().open(song);
    EXPECT_TRUE(ui.boxes.isEmpty());
}

namespace {

// Makes a folder refuse new files and changes, also to a privileged user; false where the file system has
// no such attribute.
bool makeImmutable(const QString& folder, bool immutable) {
    return QProcess::execute(QStringLiteral("chattr"),
                             {immutable ? QStringLiteral("+i") : QStringLiteral("-i"), folder}) == 0;
}

// A song in a folder of its own inside the test's folder.
class RefusedAnyway : public ReadOnlyTest {
protected:
    ~RefusedAnyway() override { makeImmutable(inner, false); }

    const QString inner = path("učitel");
    const QString song = inner + QStringLiteral("/Polka.xls");
};

// How a song's own file comes to refuse a save; false when the machine cannot make it so.
struct Refusal {
    const char* name;
    bool (*beforeOpen)(const QString& folder);
    bool (*afterChange)(const QString& folder);
    const char* reason;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

bool nothing(const QString&) {
    return true;
}

const Refusal refusals[] = {
    {"the folder removed", nothing, [](const QString& folder) { return QDir(folder).removeRecursively(); },
     "Složka písně už neexistuje."},
    {"a folder that takes no new file", [](const QString& folder) { return makeImmutable(folder, true); },
     nothing, "Složka písně nepřijímá nové soubory."},
};

class RefusedFor : public RefusedAnyway, public ::testing::WithParamInterface<Refusal> {};

} // namespace

TEST_P(RefusedFor, TheSaveOffersAnotherNameAndLeavesTheSongAsItWas) {
    ASSERT_TRUE(QDir().mkdir(inner));
    Workbook made = app->workbooks().add();
    made.saveAs(song);
    made.close();
    const QByteArray before = bytesOf(song);
    if (!GetParam().beforeOpen(inner))
        GTEST_SKIP() << "the file system cannot make a folder refuse new files";
    Workbook book = openAndChange(song);
    ASSERT_TRUE(GetParam().afterChange(inner));
    ui.answers.enqueue(msg::Answer::Yes);
    ui.saveFiles.enqueue(path("Kopie.xls"));

    book.save();

    ASSERT_EQ(ui.boxes.size(), 1);
    expectOffer(ui.boxes[0], QString::fromUtf8(GetParam().reason), song);
    EXPECT_EQ(book.name(), QStringLiteral("Kopie.xls"));
    EXPECT_EQ(firstCell(path("Kopie.xls")), QStringLiteral("nová"));
    if (QFile::exists(song)) {
        EXPECT_EQ(bytesOf(song), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Causes, RefusedFor, ::testing::ValuesIn(refusals), [](const auto& refusal) {
    QString name = QString::fromUtf8(refusal.param.name);
    return name.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
});

TEST_F(ReadOnlyTest, AChosenNameThatCannotBeSavedIsOfferedAgain) {
    const QString inUse = makeSong("Obsazená.xls");
    const QString lock = markInUseByAnother(inUse);
    const QByteArray inUseBefore = bytesOf(inUse);
    const std::pair<QString, QString> refused[] = {
        {path("nikde/Kopie.xls"), QStringLiteral("Složka písně už neexistuje.")},
        {inUse, QStringLiteral("Píseň právě používá jana (od 05.03.2024 14:20).")},
    };
    for (const auto& [chosen, reason] : refused) {
        SCOPED_TRACE(chosen.toStdString());
        const QString song = makeSong("chráněná.xls", true);
        Workbook book = openAndChange(song);
        ui.answers << msg::Answer::Yes << msg::Answer::Yes;
        ui.saveFiles << chosen << path("Kopie.xls");

        book.save();

        ASSERT_EQ(ui.boxes.size(), 2);
        expectOffer(ui.boxes[1], reason, chosen);
        EXPECT_EQ(book.name(), QStringLiteral("Kopie.xls"));
        EXPECT_EQ(firstCell(path("Kopie.xls")), QStringLiteral("nová"));
        book.close();
        QFile::remove(path("Kopie.xls"));
        QFile(song).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(song);
    }
    EXPECT_EQ(bytesOf(inUse), inUseBefore);
    EXPECT_EQ(bytesOf(lock), otherLock.toUtf8());
}

TEST_F(ReadOnlyTest, AnUnchangedSongThatCannotBeSavedStaysAsItsFileHasIt) {
    const QString protectedSong = makeSong("chráněná.xls", true);
    const QString inUse = makeSong("Polka.xls");
    markInUseByAnother(inUse);
    ui.answers.enqueue(msg::Answer::Yes); // read-only
    for (const QString& song : {protectedSong, inUse}) {
        SCOPED_TRACE(song.toStdString());
        const QByteArray before = bytesOf(song);
        Workbook book = app->workbooks().open(song);
        ui.boxes.clear();
        EXPECT_FALSE(failureOf([&] { book.save(); }));
        EXPECT_TRUE(ui.boxes.isEmpty());
        EXPECT_EQ(book.fullName(), song);
        EXPECT_EQ(bytesOf(song), before);
    }
    EXPECT_TRUE(renames.empty());
}

TEST_F(RefusedAnyway, WhileNoOneAnswersTheChangesGoUnderAFreeNameNeverOverAFile) {
    ASSERT_TRUE(QDir().mkdir(inner));
    const QString protectedSong = makeSong("chráněná.xls", true);
    const QString taken = path("chráněná (neuložené změny).xls");
    QFile takenFile(taken);
    ASSERT_TRUE(takenFile.open(QIODevice::WriteOnly));
    takenFile.write("hráčův soubor");
    takenFile.close();
    Workbook made = app->workbooks().add();
    made.saveAs(song);
    made.close();

    // Beside the song, past a name that is taken.
    Workbook book = openAndChange(protectedSong);
    {
        const Unattended nobody;
        book.save();
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(book.fullName(), path("chráněná (neuložené změny 2).xls"));
    EXPECT_EQ(firstCell(book.fullName()), QStringLiteral("nová"));
    EXPECT_EQ(bytesOf(taken), QByteArray("hráčův soubor"));
    EXPECT_EQ(renames, (Renames{{"chráněná.xls", "chráněná (neuložené změny 2).xls"}}));

    // In the component's folder when the song's folder takes no new file.
    Workbook other = openAndChange(song);
    if (!makeImmutable(inner, true))
        GTEST_SKIP() << "the file system cannot make a folder refuse new files";
    {
        const Unattended nobody;
        other.save();
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(other.fullName(), path("Polka (neuložené změny).xls"));
    EXPECT_EQ(firstCell(other.fullName()), QStringLiteral("nová"));

    const rescue::Remembered remembered = rescue::remembered();
    EXPECT_EQ(remembered.copies,
              (QStringList{path("chráněná (neuložené změny 2).xls"), path("Polka (neuložené změny).xls")}));
    rescue::forget(remembered);
    EXPECT_TRUE(rescue::remembered().isEmpty());
}

TEST_F(ReadOnlyTest, WhileNoOneAnswersAnUnchangedSongWritesNothing) {
    const QString song = makeSong("chráněná.xls", true);
    Workbook book = app->workbooks().open(song);
    const QStringList before = files();
    {
        const Unattended nobody;
        book.save();
    }
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(rescue::remembered().isEmpty());
}

// A song whose name fills nearly all the folder allows: the name of the copy that keeps its changes is
// shortened before a whole character so that the folder takes it, also past a name that is taken.
TEST_F(ReadOnlyTest, WhileNoOneAnswersACopyOfALongNamedSongFitsTheFolder) {
    const auto letters = [](int count) {
        return QString(count, QChar(u'ř'));
    };
    // 250 bytes of "ř" and ".xls": 254 bytes of the 255 the folder takes.
    const QString song = makeSong((letters(125) + QStringLiteral(".xls")).toUtf8().constData(), true);
    const QString taken = folder.filePath(letters(115) + QStringLiteral(" (neuložené změny).xls"));
    QFile takenFile(taken);
    ASSERT_TRUE(takenFile.open(QIODevice::WriteOnly));
    takenFile.close();
    Workbook book = openAndChange(song);

    {
        const Unattended nobody;
        book.save();
    }

    const QString copy = folder.filePath(letters(114) + QStringLiteral(" (neuložené změny 2).xls"));
    EXPECT_EQ(book.fullName(), copy);
    EXPECT_EQ(firstCell(copy), QStringLiteral("nová"));
    EXPECT_EQ(bytesOf(taken), QByteArray());
    EXPECT_EQ(rescue::remembered(), (rescue::Remembered{{copy}, {}}));
    rescue::forget({{copy}, {}});
}

// A player who never made a song has no songs folder: the component's folder is made, with its parents, for
// the copy of a song whose own folder is gone.
TEST_F(RefusedAnyway, WhileNoOneAnswersTheComponentsFolderIsMadeForTheCopy) {
    ASSERT_TRUE(QDir().mkdir(inner));
    Workbook made = app->workbooks().add();
    made.saveAs(song);
    made.close();
    const QString songs = path("Dokumenty/Vuvozevad/Tonarka");
    createApplication().setDefaultFilePath(songs);
    const Application player = createApplication();
    Workbook book = player.workbooks().open(song);
    player.range(QStringLiteral("A1")).setValue(QStringLiteral("nová"));
    ASSERT_TRUE(QDir(inner).removeRecursively());

    {
        const Unattended nobody;
        book.save();
    }
    player.quit();

    const QString copy = songs + QStringLiteral("/Polka (neuložené změny).xls");
    EXPECT_EQ(firstCell(copy), QStringLiteral("nová"));
    EXPECT_EQ(rescue::remembered(), (rescue::Remembered{{copy}, {}}));
    rescue::forget({{copy}, {}});
}

namespace {

// What another program does to a song's file while the song is open here.
struct ForeignWrite {
    const char* name;
    void (*write)(const QString& song, const QByteArray& bytes);
};

void PrintTo(const ForeignWrite& write, std::ostream* out) {
    *out << write.name;
}

const ForeignWrite foreignWrites[] = {
    {"another_copy_saves_it",
     [](const QString& song, const QByteArray& /*bytes*/) {
         EXPECT_EQ(callXls({QStringLiteral("save"), song, QStringLiteral("cizí")}).ending, Ending::Done);
     }},
    {"another_program_writes_into_it",
     [](const QString& song, const QByteArray& bytes) {
         QFile file(song);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
         file.write(bytes);
     }},
};

// A song open here whose file another program wrote since: "cizí" in its A1.
class ChangedByAnother : public ReadOnlyTest, public ::testing::WithParamInterface<ForeignWrite> {
protected:
    // Opens the song, then lets the other program write it; returns the song as the other program left it.
    QByteArray openThenWriteAnother(const QString& song) {
        book.emplace(app->workbooks().open(song));
        Workbook other = app->workbooks().add();
        app->range(QStringLiteral("A1")).setValue(QStringLiteral("cizí"));
        other.saveAs(path("jinde.xls"));
        other.close();
        GetParam().write(song, bytesOf(path("jinde.xls")));
        EXPECT_EQ(firstCell(song), QStringLiteral("cizí"));
        ui.boxes.clear();
        return bytesOf(song);
    }

    std::optional<Workbook> book;
};

} // namespace

TEST_P(ChangedByAnother, AnUnchangedSongIsLeftAsTheOtherProgramWroteIt) {
    const QString song = makeSong("Polka.xls");
    const QByteArray theirs = openThenWriteAnother(song);

    EXPECT_FALSE(failureOf([&] { book->save(); }));

    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(bytesOf(song), theirs);
}

TEST_P(ChangedByAnother, ChangesAreRefusedWithTheReasonAndTheOfferOfAnotherName) {
    const QString song = makeSong("Polka.xls");
    const QByteArray theirs = openThenWriteAnother(song);
    app->range(QStringLiteral("A1")).setValue(QStringLiteral("nová"));
    ui.answers.enqueue(msg::Answer::No);

    const std::optional<Failure> failure = failureOf([&] { book->save(); });

    const QString reason = QStringLiteral("Píseň mezitím změnil jiný program.");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number(), 1004);
    EXPECT_EQ(failure->description(), reason);
    ASSERT_EQ(ui.boxes.size(), 1);
    expectOffer(ui.boxes[0], reason, song);
    EXPECT_EQ(bytesOf(song), theirs);
}

INSTANTIATE_TEST_SUITE_P(Writes, ChangedByAnother, ::testing::ValuesIn(foreignWrites),
                         [](const auto& write) { return std::string(write.param.name); });

namespace {

// A save onto one file that two copies of the program make at the same instant (a logout ends both).
struct SaveAtOnce {
    const char* name;
    // The file that both save onto, given the song they have open; made beforehand where it exists.
    const char* target;
    bool targetExists;
    // The call of xls_call by which one copy saves the song, with `text` recorded, onto `target`.
    QStringList (*call)(const QString& song, const QString& target, const QString& text);
};

void PrintTo(const SaveAtOnce& save, std::ostream* out) {
    *out << save.name;
}

QStringList saveAsAtOnce(const QString& /*song*/, const QString& target, const QString& text) {
    return {QStringLiteral("save-as-at-once"), target, text};
}

const SaveAtOnce savesAtOnce[] = {
    {"the_songs_own_file", "Polka.xls", true,
     [](const QString& song, const QString& /*target*/, const QString& text) {
         return QStringList{QStringLiteral("save-at-once"), song, text};
     }},
    {"save_as_onto_a_new_file", "nová.xls", false, saveAsAtOnce},
    {"save_as_onto_an_existing_file", "jiná.xls", true, saveAsAtOnce},
};

class TwoCopiesAtOnce : public ReadOnlyTest, public ::testing::WithParamInterface<SaveAtOnce> {};

} // namespace

// The copy that comes second finds the file no longer as it knew it and writes nothing over it: the file
// holds the first copy's changes and the second is refused, so its changes take the refusal's road. Rounds,
// as the two saves overlap by chance; the song is large, so that they mostly do.
TEST_P(TwoCopiesAtOnce, TheSecondFindsTheFileChanged) {
    const QString song = path("Polka.xls");
    Workbook made = app->workbooks().add();
    app->range(QStringLiteral("A1:Z5000")).setValue(QStringLiteral("tón"));
    made.saveAs(song);
    made.close();
    const QString target = path(GetParam().target);
    if (GetParam().targetExists && target != song) {
        ASSERT_TRUE(QFile::copy(song, target));
    }
    constexpr int rounds = 4;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        if (!GetParam().targetExists)
            QFile::remove(target);
        const QString texts[] = {QStringLiteral("první %1").arg(round),
                                 QStringLiteral("druhá %1").arg(round)};
        QProcess copies[2];
        for (int i = 0; i < 2; ++i) {
            startXls(copies[i], GetParam().call(song, target, texts[i]));
            while (!copies[i].canReadLine())
                ASSERT_TRUE(copies[i].waitForReadyRead(60000)) << "the copy did not read the song";
            ASSERT_EQ(copies[i].readLine(), "waiting\n");
        }
        for (QProcess& copy : copies)
            copy.closeWriteChannel();
        std::vector<QString> saved;
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(copies[i].waitForFinished(120000));
            ASSERT_EQ(copies[i].exitStatus(), QProcess::NormalExit);
            if (copies[i].exitCode() == 0) {
                saved.push_back(texts[i]);
                continue;
            }
            EXPECT_EQ(copies[i].exitCode(), 1);
            // A copy that comes late enough finds the file already marked in use by the first.
            const QString reason = QString::fromUtf8(copies[i].readAllStandardOutput());
            EXPECT_TRUE(reason == QStringLiteral("Píseň mezitím změnil jiný program.") ||
                        reason.startsWith(QStringLiteral("Píseň právě používá ")))
                << reason.toStdString();
        }
        ASSERT_EQ(saved.size(), 1u) << "both copies wrote the file";
        EXPECT_EQ(xls::load(target)->sheet(0).value(1, 1).toText(), saved[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, TwoCopiesAtOnce, ::testing::ValuesIn(savesAtOnce),
                         [](const auto& save) { return std::string(save.param.name); });
