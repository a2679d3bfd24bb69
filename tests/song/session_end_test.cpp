#include "excel/application.h"
#include "excel/instance.h"
#include "excel/lock_file.h"
#include "support/xlrd_reader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// How long one step of the program in its own process may take on a busy machine.
constexpr int patienceMs = 60000;

// Writes a song of one grip to `path` through a component of the test's own.
void writeSong(const QString& path) {
    const excel::Application app(std::make_shared<excel::Instance>());
    const excel::Workbook book = app.workbooks().add();
    app.activeSheet().setName(QStringLiteral("Varimon XII"));
    app.range(QStringLiteral("B1")).setValue(QStringLiteral("c1,"));
    book.saveAs(path);
    app.quit();
}

// The program in a process of its own with a home folder of its own, ended from outside while a song is open
// in it with a cell recorded since it was opened.
class ProgramProcess : public ::testing::Test {
protected:
    ~ProgramProcess() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(patienceMs);
        }
    }

    // Starts the program with `environment` and waits until it has opened the song and recorded the cell.
    void start(QProcessEnvironment environment) {
        writeSong(song);
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/program_run"), {song});
        ASSERT_TRUE(program.waitForStarted(patienceMs));
        while (!program.canReadLine())
            ASSERT_TRUE(program.waitForReadyRead(patienceMs)) << "the program did not open the song";
        ASSERT_EQ(program.readLine().trimmed(), "ready");
        ASSERT_TRUE(QFileInfo::exists(excel::LockFile::pathFor(song)));
    }

    // Expects the song saved with the recorded cell and no longer in use.
    void expectSongSaved() const {
        EXPECT_FALSE(QFileInfo::exists(excel::LockFile::pathFor(song)));
        const auto sheets = readWithXlrd(song);
        ASSERT_FALSE(sheets.empty());
        ASSERT_EQ(sheets[0].cells.size(), 2u);
        EXPECT_EQ(sheets[0].cells[0], std::make_tuple(1, 2, QVariant(QStringLiteral("c1,"))));
        EXPECT_EQ(sheets[0].cells[1], std::make_tuple(20, 2, QVariant(QStringLiteral("zapsáno"))));
    }

    QTemporaryDir home;
    const QString song = home.filePath(QStringLiteral("píseň.xls"));
    QProcess program;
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
    ASSERT_TRUE(program.waitForFinished(patienceMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    expectSongSaved();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal,
                         ::testing::Values(EndSignal{SIGTERM, "SIGTERM"}, EndSignal{SIGHUP, "SIGHUP"},
                                           EndSignal{SIGINT, "SIGINT"}),
                         [](const auto& ended) { return std::string(ended.param.name); });

TEST_F(ProgramProcess, ALostDisplaySavesTheSongRemovesItsLockAndEndsWithoutACrash) {
    QProcess display;
    display.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(display.waitForStarted(patienceMs)) << "Xvfb (Debian's xvfb) serves this test's display";
    while (!display.canReadLine())
        ASSERT_TRUE(display.waitForReadyRead(patienceMs)) << "Xvfb did not start a display";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display.readLine().trimmed());
    ASSERT_NO_FATAL_FAILURE(start(environment));

    display.terminate();
    ASSERT_TRUE(display.waitForFinished(patienceMs));

    ASSERT_TRUE(program.waitForFinished(patienceMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    // The toolkit's status for a lost display.
    EXPECT_EQ(program.exitCode(), 1);
    expectSongSaved();
}

} // namespace
