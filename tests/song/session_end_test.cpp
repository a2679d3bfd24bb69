#include "excel/application.h"
#include "excel/format/xls_file.h"
#include "excel/instance.h"
#include "excel/lock_file.h"
#include "support/xlrd_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How long one step of the program in its own process may take on a busy machine.
constexpr int patienceMs = 60000;

// Writes a song of one grip to `path` through a component of the test's own; with `rows`, its third sheet
// holds that many rows of 26 cells.
void writeSong(const QString& path, int rows = 0) {
    const excel::Application app(std::make_shared<excel::Instance>());
    const excel::Workbook book = app.workbooks().add();
    app.activeSheet().setName(QStringLiteral("Varimon XII"));
    app.range(QStringLiteral("B1")).setValue(QStringLiteral("c1,"));
    if (rows > 0)
        app.sheets().item(3).range(QStringLiteral("A1:Z%1").arg(rows)).setValue(QStringLiteral("tón"));
    book.saveAs(path);
    app.quit();
}

// The program in a process of its own with a home folder of its own, ended from outside while a song is open
// in it with a cell recorded since it was opened.
class ProgramProcess : public ::testing::Test {
protected:
    ~ProgramProcess() override {
        for (QProcess* process : {&program, &second, &display}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(patienceMs);
            }
        }
    }

    // Starts the program in `copy` with `environment` (and program_run's `options`), to open the song once it
    // is up.
    void launch(QProcessEnvironment environment, QProcess& copy, const QStringList& options = {}) {
        if (!QFileInfo::exists(song))
            writeSong(song);
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        copy.setProcessEnvironment(environment);
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy.start(QCoreApplication::applicationDirPath() + QStringLiteral("/program_run"),
                   options + QStringList{song});
        ASSERT_TRUE(copy.waitForStarted(patienceMs));
    }

    // Starts the program in `copy` with `environment` (and program_run's `options`) and waits until it begins
    // to open the song.
    void startOpening(QProcessEnvironment environment, QProcess& copy, const QStringList& options = {}) {
        ASSERT_NO_FATAL_FAILURE(launch(std::move(environment), copy, options));
        ASSERT_EQ(nextLine(copy), "opening");
    }
    void startOpening(QProcessEnvironment environment) { startOpening(std::move(environment), program); }

    // Starts the program in `copy` with `environment` (and program_run's `options`) and waits until it has
    // opened the song and recorded the cell.
    void start(QProcessEnvironment environment, QProcess& copy, const QStringList& options = {}) {
        ASSERT_NO_FATAL_FAILURE(startOpening(std::move(environment), copy, options));
        ASSERT_EQ(nextLine(copy), "ready");
        ASSERT_TRUE(QFileInfo::exists(excel::LockFile::pathFor(song)));
    }
    void start(QProcessEnvironment environment) { start(std::move(environment), program); }

    // Starts the program on a display of its own (Xvfb), as on a desktop.
    void startOnDisplay() {
        QProcessEnvironment environment;
        ASSERT_NO_FATAL_FAILURE(startDisplay(environment));
        ASSERT_NO_FATAL_FAILURE(start(environment));
    }

    // Starts a display of its own (Xvfb) and puts into `environment` what a program needs to use it.
    void startDisplay(QProcessEnvironment& environment) {
        display.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ASSERT_TRUE(display.waitForStarted(patienceMs)) << "Xvfb (Debian's xvfb) serves this test's display";
        while (!display.canReadLine())
            ASSERT_TRUE(display.waitForReadyRead(patienceMs)) << "Xvfb did not start a display";
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display.readLine().trimmed());
    }

    // Waits until the program in `copy` ends, which it does without anyone answering a box.
    static void expectEnd(int exitCode, QProcess& copy) {
        ASSERT_TRUE(copy.waitForFinished(patienceMs)) << "the program waits";
        EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy.exitCode(), exitCode);
    }
    void expectEnd(int exitCode) { expectEnd(exitCode, program); }

    // The next line the program in `copy` writes to its standard output.
    static QByteArray nextLine(QProcess& copy) {
        while (!copy.canReadLine()) {
            if (!copy.waitForReadyRead(patienceMs))
                return "(nothing)";
        }
        return copy.readLine().trimmed();
    }
    QByteArray nextLine() { return nextLine(program); }

    // Expects the song saved with the recorded cell and no longer in use.
    void expectSongSaved() const {
        EXPECT_FALSE(QFileInfo::exists(excel::LockFile::pathFor(song)));
        const auto sheets = readWithXlrd(song);
        ASSERT_FALSE(sheets.empty());
        ASSERT_EQ(sheets[0].cells.size(), 2u);
        EXPECT_EQ(sheets[0].cells[0], std::make_tuple(1, 2, QVariant(QStringLiteral("c1,"))));
        EXPECT_EQ(sheets[0].cells[1], std::make_tuple(20, 2, QVariant(QStringLiteral("zapsáno"))));
    }

    // Expects the changes recorded as `text` kept in the new file `copy`, which is remembered for the next
    // start and not marked in use.
    void expectChangesKeptIn(const QString& copy, const QString& text = QStringLiteral("zapsáno")) const {
        // Read by the program's own reader: a large song is too slow for another.
        std::unique_ptr<excel::Book> kept;
        ASSERT_NO_THROW(kept = excel::xls::load(copy));
        EXPECT_EQ(kept->sheet(0).value(20, 2).toText(), text);
        EXPECT_FALSE(QFileInfo::exists(excel::LockFile::pathFor(copy)));
        EXPECT_EQ(rememberedCopies(), QStringList{copy});
    }

    // The store where the program remembers the copies that kept a song's changes.
    QSettings rescueStore() const {
        return {home.filePath(QStringLiteral(".config/TonarkaTabulky/TonarkaTabulky.ini")),
                QSettings::IniFormat};
    }

    // The files written where the program remembers the copies that kept a song's changes.
    QStringList rememberedCopies() const { return rescueStore().value(rescuedKey).toStringList(); }

    const QString rescuedKey = QStringLiteral("Options/RescuedFiles");

    QTemporaryDir home;
    QString song = home.filePath(QStringLiteral("píseň.xls"));
    QProcess program;
    // A second copy of the program, for tests of two.
    QProcess second;
    QProcess display;
};

// A signal by which the system asks a program to end.
struct EndSignal {
    int number;
    const char* name;
};

static void PrintTo(const EndSignal& signal, std::ostream* out) {
    *out << signal.name;
}

class EndedBySignal : public ProgramProcess, public ::testing::WithParamInterface<EndSignal> {};

TEST_P(EndedBySignal, SavesTheSongRemovesItsLockAndExitsWithZero) {
    ASSERT_NO_FATAL_FAILURE(start(QProcessEnvironment::systemEnvironment()));
    ::kill(static_cast<pid_t>(program.processId()), GetParam().number);
    expectEnd(0);
    expectSongSaved();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal,
                         ::testing::Values(EndSignal{SIGTERM, "SIGTERM"}, EndSignal{SIGHUP, "SIGHUP"},
                                           EndSignal{SIGINT, "SIGINT"}),
                         [](const auto& ended) { return std::string(ended.param.name); });

TEST_F(ProgramProcess, ALostDisplaySavesTheSongRemovesItsLockAndEndsWithoutACrash) {
    ASSERT_NO_FATAL_FAILURE(startOnDisplay());
    display.terminate();
    ASSERT_TRUE(display.waitForFinished(patienceMs));
    // The toolkit's status for a lost display.
    expectEnd(1);
    expectSongSaved();
}

// Makes the open song's own file refuse its changes (or, at `undo`, accept files again); false where the
// machine cannot.
struct Refusal {
    const char* name;
    bool (*refuse)(const QString& song, bool undo);
};

static void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

// Makes `folder` immutable (or, at `undo`, no longer): it takes no new file, also from a privileged user.
// False where the machine cannot.
bool makeImmutable(const QString& folder, bool undo) {
    return QProcess::execute(QStringLiteral("chattr"),
                             {undo ? QStringLiteral("-i") : QStringLiteral("+i"), folder}) == 0;
}

// The song's folder made immutable.
bool immutableFolder(const QString& song, bool undo) {
    return makeImmutable(QFileInfo(song).absolutePath(), undo);
}

bool writeProtected(const QString& song, bool undo) {
    return undo || QFile(song).setPermissions(QFileDevice::ReadOwner);
}

// The program ended while the song it has open, with a cell recorded, cannot take the change.
class EndWithUnsavableSong : public ProgramProcess, public ::testing::WithParamInterface<Refusal> {
protected:
    ~EndWithUnsavableSong() override { GetParam().refuse(song, true); }

    // Starts the program, then makes the song refuse; false when the machine cannot.
    bool startAndRefuse(bool onDisplay) {
        EXPECT_TRUE(QDir().mkpath(songsFolder));
        // The program's settings lie in a folder of their own, as on a desktop.
        EXPECT_TRUE(QDir().mkpath(home.filePath(QStringLiteral(".config"))));
        writeSong(song);
        before = bytesOf(song);
        if (onDisplay)
            startOnDisplay();
        else
            start(QProcessEnvironment::systemEnvironment());
        return GetParam().refuse(song, false);
    }

    // Expects the song's file untouched and the changes in a new file in `folder`, remembered for the next
    // start.
    void expectSongUntouchedAndChangesIn(const QString& folder) const {
        EXPECT_EQ(bytesOf(song), before);
        const QString copy = folder + QStringLiteral("/píseň (neuložené změny).xls");
        const auto sheets = readWithXlrd(copy);
        ASSERT_FALSE(sheets.empty());
        ASSERT_EQ(sheets[0].cells.size(), 2u);
        EXPECT_EQ(sheets[0].cells[1], std::make_tuple(20, 2, QVariant(QStringLiteral("zapsáno"))));
        expectChangesKeptIn(copy);
    }

    const QString songsFolder = home.filePath(QStringLiteral("Dokumenty/Vuvozevad/Tonarka"));
    QByteArray before;
};

TEST_P(EndWithUnsavableSong, BySignalWritesTheChangesUnderAnotherNameWithoutWaiting) {
    if (!startAndRefuse(false))
        GTEST_SKIP() << "the machine cannot make the song refuse a save this way";
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    expectEnd(0);
    expectSongUntouchedAndChangesIn(GetParam().refuse == writeProtected ? home.path() : songsFolder);
}

TEST_P(EndWithUnsavableSong, ByALostDisplayWritesTheChangesUnderAnotherName) {
    if (!startAndRefuse(true))
        GTEST_SKIP() << "the machine cannot make the song refuse a save this way";
    display.terminate();
    ASSERT_TRUE(display.waitForFinished(patienceMs));
    expectEnd(1);
    expectSongUntouchedAndChangesIn(GetParam().refuse == writeProtected ? home.path() : songsFolder);
}

INSTANTIATE_TEST_SUITE_P(Refusals, EndWithUnsavableSong,
                         ::testing::Values(Refusal{"write-protected", writeProtected},
                                           Refusal{"a folder that takes no new file", immutableFolder}),
                         [](const auto& refusal) {
                             return refusal.param.refuse == writeProtected ? std::string("protected")
                                                                           : std::string("immutable_folder");
                         });

TEST_F(ProgramProcess, ASignalWhileTheInUseQuestionIsOpenWritesNothing) {
    writeSong(song);
    const QByteArray otherLock = ",jana,jiny-pocitac,05.03.2024 14:20,file:///home/jana;";
    QFile lock(excel::LockFile::pathFor(song));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(otherLock);
    lock.close();
    const QByteArray before = bytesOf(song);
    ASSERT_NO_FATAL_FAILURE(startOpening(QProcessEnvironment::systemEnvironment()));

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);

    expectEnd(0);
    EXPECT_EQ(bytesOf(song), before);
    EXPECT_EQ(bytesOf(lock.fileName()), otherLock);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_TRUE(rememberedCopies().isEmpty());
}

// Two copies of the program with one song open, the second read-only, end at once (a logout) while the song's
// file takes no change: each keeps its changes in a copy of its own and both copies are remembered. The song
// is large, so that the two saves overlap.
TEST_F(ProgramProcess, TwoCopiesEndedAtOnceKeepTheirChangesInCopiesOfTheirOwn) {
    EXPECT_TRUE(QDir().mkpath(home.filePath(QStringLiteral(".config"))));
    writeSong(song, 5000);
    ASSERT_NO_FATAL_FAILURE(start(QProcessEnvironment::systemEnvironment()));
    ASSERT_NO_FATAL_FAILURE(
        start(QProcessEnvironment::systemEnvironment(), second, {QStringLiteral("--read-only")}));
    ASSERT_TRUE(QFile(song).setPermissions(QFileDevice::ReadOwner));
    const QByteArray before = bytesOf(song);

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ::kill(static_cast<pid_t>(second.processId()), SIGTERM);

    expectEnd(0);
    expectEnd(0, second);
    EXPECT_EQ(bytesOf(song), before);
    const QStringList copies{home.filePath(QStringLiteral("píseň (neuložené změny 2).xls")),
                             home.filePath(QStringLiteral("píseň (neuložené změny).xls"))};
    for (const QString& copy : copies) {
        SCOPED_TRACE(copy.toStdString());
        // Read by the program's own reader: the song is too large to be read quickly by another.
        std::unique_ptr<excel::Book> kept;
        ASSERT_NO_THROW(kept = excel::xls::load(copy));
        EXPECT_EQ(kept->sheet(0).value(20, 2).toText(), QStringLiteral("zapsáno"));
        EXPECT_EQ(kept->sheet(2).value(5000, 26).toText(), QStringLiteral("tón"));
        EXPECT_FALSE(QFileInfo::exists(excel::LockFile::pathFor(copy)));
    }
    QStringList remembered = rememberedCopies();
    remembered.sort();
    EXPECT_EQ(remembered, copies);
}

// The box that names where an earlier session's changes went is not read by anyone who ends the program
// while it is up: the next start names them again.
TEST_F(ProgramProcess, ASignalWhileTheRescuedChangesAreNamedKeepsThemForTheNextStart) {
    const QString copy = home.filePath(QStringLiteral("píseň (neuložené změny).xls"));
    rescueStore().setValue(rescuedKey, QStringList{copy});
    ASSERT_NO_FATAL_FAILURE(launch(QProcessEnvironment::systemEnvironment(), program));
    ASSERT_EQ(nextLine(), "box Neuložené změny písně.");

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);

    ASSERT_TRUE(program.waitForFinished(patienceMs)) << "the program waits";
    EXPECT_EQ(rememberedCopies(), QStringList{copy});
}

// The display lost while that box is up ends the program without a crash, and the next start names the
// changes again.
TEST_F(ProgramProcess, ALostDisplayWhileTheRescuedChangesAreNamedKeepsThemForTheNextStart) {
    const QString copy = home.filePath(QStringLiteral("píseň (neuložené změny).xls"));
    rescueStore().setValue(rescuedKey, QStringList{copy});
    QProcessEnvironment environment;
    ASSERT_NO_FATAL_FAILURE(startDisplay(environment));
    ASSERT_NO_FATAL_FAILURE(launch(environment, program));
    ASSERT_EQ(nextLine(), "box Neuložené změny písně.");

    display.terminate();
    ASSERT_TRUE(display.waitForFinished(patienceMs));

    // The toolkit's status for a lost display.
    expectEnd(1);
    EXPECT_EQ(rememberedCopies(), QStringList{copy});
}

// Two copies of the program with one song open for writing (the second told "Ne" when asked whether to open
// it read-only) end at the same instant (a logout): the song keeps one copy's changes, the other's go into a
// copy of their own that the next start names. Rounds, as the two saves overlap by chance; the song is large,
// so that they mostly do.
TEST_F(ProgramProcess, TwoCopiesSavingOneSongAtOnceKeepBothChanges) {
    EXPECT_TRUE(QDir().mkpath(home.filePath(QStringLiteral(".config"))));
    writeSong(song, 5000);
    const QString copy = home.filePath(QStringLiteral("píseň (neuložené změny).xls"));
    const QString first = QStringLiteral("první"), other = QStringLiteral("druhá");
    constexpr int rounds = 5;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        ASSERT_NO_FATAL_FAILURE(start(environment, program, {QStringLiteral("--record"), first}));
        ASSERT_NO_FATAL_FAILURE(
            start(environment, second, {QStringLiteral("--writable"), QStringLiteral("--record"), other}));

        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        ::kill(static_cast<pid_t>(second.processId()), SIGTERM);

        expectEnd(0);
        expectEnd(0, second);
        std::unique_ptr<excel::Book> saved;
        ASSERT_NO_THROW(saved = excel::xls::load(song));
        const QString inSong = saved->sheet(0).value(20, 2).toText();
        ASSERT_TRUE(inSong == first || inSong == other) << inSong.toStdString();
        expectChangesKeptIn(copy, inSong == first ? other : first);
        ASSERT_TRUE(QFile::remove(copy));
        rescueStore().remove(rescuedKey);
    }
}

// The session ends by a signal and its display goes away a moment later (a logout can do both), while the
// ending writes the copy of a large song whose own file takes no change: the copy is remembered for the next
// start all the same. The song's name has no letters outside Latin-1, so that the copy's name is the first
// title that asks the display for its encoding. The parameter is the moment in milliseconds.
class SignalThenLostDisplay : public ProgramProcess, public ::testing::WithParamInterface<int> {};

TEST_P(SignalThenLostDisplay, TheCopyIsRememberedForTheNextStart) {
    EXPECT_TRUE(QDir().mkpath(home.filePath(QStringLiteral(".config"))));
    song = home.filePath(QStringLiteral("polka.xls"));
    writeSong(song, 30000);
    ASSERT_NO_FATAL_FAILURE(startOnDisplay());
    ASSERT_TRUE(QFile(song).setPermissions(QFileDevice::ReadOwner));

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QThread::msleep(GetParam());
    display.terminate();

    ASSERT_TRUE(program.waitForFinished(patienceMs)) << "the program waits";
    expectChangesKeptIn(home.filePath(QStringLiteral("polka (neuložené změny).xls")));
}

INSTANTIATE_TEST_SUITE_P(Moments, SignalThenLostDisplay, ::testing::Values(50, 100, 200),
                         [](const auto& moment) { return std::to_string(moment.param) + "ms"; });

// Places beyond the song's own folder where an ending may keep a song's changes.
enum class FurtherPlace { DataFolder, TemporaryFolder, None };

std::string nameOf(FurtherPlace place) {
    switch (place) {
    case FurtherPlace::DataFolder:
        return "data_folder";
    case FurtherPlace::TemporaryFolder:
        return "temporary_folder";
    case FurtherPlace::None:
        break;
    }
    return "none";
}

static void PrintTo(FurtherPlace place, std::ostream* out) {
    *out << nameOf(place);
}

// The song lives in the songs folder, which takes no new file, and the session ends: its changes go into the
// program's data folder in the home, else into the temporary folder; where none takes them, the next start is
// told which song's changes are lost. The parameter is the first place that takes a new file.
class EndWithNoFolderNearTheSong : public ProgramProcess, public ::testing::WithParamInterface<FurtherPlace> {
protected:
    ~EndWithNoFolderNearTheSong() override {
        for (const QString& folder : refusing)
            makeImmutable(folder, true);
    }

    // Makes `folder` (made when missing) take no new file; false where the machine cannot.
    bool refuseIn(const QString& folder) {
        EXPECT_TRUE(QDir().mkpath(folder));
        refusing << folder;
        return makeImmutable(folder, false);
    }

    const QString songsFolder = home.filePath(QStringLiteral("Dokumenty/Vuvozevad/Tonarka"));
    const QString dataHome = home.filePath(QStringLiteral(".local/share"));
    const QString temporary = home.filePath(QStringLiteral("tmp"));
    QStringList refusing;
};

TEST_P(EndWithNoFolderNearTheSong, KeepsTheChangesInTheFirstPlaceThatTakesThem) {
    EXPECT_TRUE(QDir().mkpath(home.filePath(QStringLiteral(".config"))));
    EXPECT_TRUE(QDir().mkpath(temporary));
    song = songsFolder + QStringLiteral("/píseň.xls");
    EXPECT_TRUE(QDir().mkpath(songsFolder));
    writeSong(song);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    ASSERT_NO_FATAL_FAILURE(start(environment));
    const QByteArray before = bytesOf(song);
    if (!refuseIn(songsFolder) || (GetParam() != FurtherPlace::DataFolder && !refuseIn(dataHome)) ||
        (GetParam() == FurtherPlace::None && !refuseIn(temporary)))
        GTEST_SKIP() << "the file system cannot make a folder refuse new files";

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);

    expectEnd(0);
    EXPECT_EQ(bytesOf(song), before);
    const QString copyName = QStringLiteral("/píseň (neuložené změny).xls");
    switch (GetParam()) {
    case FurtherPlace::DataFolder:
        expectChangesKeptIn(dataHome + QStringLiteral("/Tonarka") + copyName);
        break;
    case FurtherPlace::TemporaryFolder:
        expectChangesKeptIn(temporary + copyName);
        break;
    case FurtherPlace::None:
        EXPECT_TRUE(rememberedCopies().isEmpty());
        EXPECT_EQ(rescueStore().value(QStringLiteral("Options/LostChanges")).toStringList(),
                  QStringList{song});
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Places, EndWithNoFolderNearTheSong,
                         ::testing::Values(FurtherPlace::DataFolder, FurtherPlace::TemporaryFolder,
                                           FurtherPlace::None),
                         [](const auto& place) { return nameOf(place.param); });

} // namespace
