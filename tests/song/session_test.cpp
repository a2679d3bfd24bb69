#include "excel/default_path.h"
#include "excel/instance.h"
#include "excel/lock_file.h"
#include "excel/ui/spreadsheet_window.h"
#include "platform/program_info.h"
#include "platform/qt_ui_services.h"
#include "song/form1.h"
#include "song/general.h"
#include "song/module1.h"
#include "song/session_end.h"
#include "song/songs_folder.h"
#include "support/fake_ui.h"
#include "support/xlrd_reader.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <vector>

namespace {

const QString earlierPath = QStringLiteral("/srv/tabulky");

// A run of the program in a home folder of its own, the component's default path set before it starts.
class ProgramRun : public ::testing::Test {
protected:
    ProgramRun() : previousHome_(qgetenv("HOME")) {
        qputenv("HOME", home_.path().toUtf8());
        excel::defaults::setFilePath(earlierPath);
    }
    ~ProgramRun() override {
        delete window.data();
        if (Module1::AplikaceExcel) {
            try {
                Module1::AplikaceExcel->quit();
            } catch (const Failure&) {
                // Already quit by the test.
            }
            Module1::AplikaceExcel.reset();
        }
        Module1::NazevSkladby.clear();
        excel::setApplicationFactory({});
        qputenv("HOME", previousHome_);
    }

    // Closes the main window as the user would and lets it go.
    void closeWindow() {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FakeUi ui;
    QPointer<Form1> window;

private:
    QTemporaryDir home_;
    QByteArray previousHome_;
};

// Puts a factory in place whose instances fail with `number` from the `failing`-th one on.
void failFrom(int failing, int number) {
    auto made = std::make_shared<int>(0);
    excel::setApplicationFactory([=]() -> excel::Application {
        if (++*made >= failing)
            throw Failure(number, QStringLiteral("Tonarka Tabulky"));
        return excel::Application(std::make_shared<excel::Instance>());
    });
}

bool anyWindowShown() {
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return true;
    return false;
}

} // namespace

TEST_F(ProgramRun, StartsWithTheSongsFolderAsDefaultAndBothWindowsOnTheScreen) {
    window = Main();
    ASSERT_TRUE(window);
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(Module1::PuvodniCesta, earlierPath);
    EXPECT_EQ(aplikaceExcel().defaultFilePath(), QDir::toNativeSeparators(songsFolder::path()));
    EXPECT_TRUE(aplikaceExcel().isVisible());
    // Both frames on the screen, the main window's at its corner (the test screen is narrower than the main
    // window, so the spreadsheet window has no room beside it).
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->frameGeometry().topLeft(), area.topLeft());
    EXPECT_TRUE(area.contains(aplikaceExcel().window()->frameGeometry()));
    EXPECT_EQ(window->ImgBas(21).top(), 1710);
}

// A start-up failure: the failure number and the message that ends the program.
struct StartFailure {
    int failing;
    int number;
    const char* title;
    msg::Icon icon;
};

static void PrintTo(const StartFailure& failure, std::ostream* out) {
    *out << "instance " << failure.failing << " fails with " << failure.number;
}

class StartUpFailure : public ProgramRun, public ::testing::WithParamInterface<StartFailure> {};

TEST_P(StartUpFailure, EndsTheProgramAfterItsMessage) {
    failFrom(GetParam().failing, GetParam().number);
    EXPECT_EQ(Main(), nullptr);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, QString::fromUtf8(GetParam().title));
    EXPECT_EQ(ui.boxes[0].icon, GetParam().icon);
    EXPECT_FALSE(Module1::AplikaceExcel);
    EXPECT_FALSE(anyWindowShown());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, StartUpFailure,
    ::testing::Values(
        StartFailure{1, 429, "Nenalezena externí aplikace. Program bude ukončen.", msg::Icon::Exclamation},
        StartFailure{2, 429, "Nenalezena externí aplikace. Program bude ukončen.", msg::Icon::Exclamation},
        StartFailure{1, 7, "Neočekávaná chyba !", msg::Icon::Critical}));

TEST_F(ProgramRun, CannotStartMessageAndGenericMessageTexts) {
    failFrom(1, 429);
    Main();
    failFrom(1, 7);
    Main();
    ASSERT_EQ(ui.boxes.size(), 2);
    EXPECT_EQ(ui.boxes[0].text, "Tento program vyžaduje instalaci Microsoft Excelu na Vašem počítači !\r\n"
                                "Jestliže nemáte nainstalován Microsoft Excel verzi 97 nebo vyšší,\r\n"
                                "nelze tento program z licenčních důvodů používat !");
    EXPECT_EQ(ui.boxes[1].text, "Kontaktujte firmu " + program::contactText() + " a sdělte číslo chyby 7");
}

TEST_F(ProgramRun, ClosingWithoutSongQuitsAndRestoresTheDefaultPath) {
    window = Main();
    closeWindow();
    EXPECT_FALSE(window);
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_FALSE(Module1::AplikaceExcel);
    EXPECT_EQ(excel::defaults::filePath(), earlierPath);
}

TEST_F(ProgramRun, ClosingThroughTheMenuSavesTheOpenSong) {
    window = Main();
    ui.inputs.enqueue(QStringLiteral("Na konec"));
    window->cmdNovaSkladba.click();
    aplikaceExcel().range(QStringLiteral("B1")).setValue(QStringLiteral("c1,"));

    ui.answers.enqueue(msg::Answer::Yes);
    window->mnuKonec->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(window);
    ASSERT_EQ(ui.boxes.size(), 2); // the songs folder was created, then the exit was confirmed
    EXPECT_EQ(ui.boxes[1].title, "Konec programu !");
    EXPECT_EQ(ui.boxes[1].text, "Opravdu chcete ukončit program ?");
    EXPECT_EQ(ui.boxes[1].buttons, msg::Buttons::YesNo);
    EXPECT_EQ(ui.boxes[1].icon, msg::Icon::None);
    EXPECT_FALSE(Module1::AplikaceExcel);
    EXPECT_EQ(excel::defaults::filePath(), earlierPath);
    const auto sheets = readWithXlrd(songsFolder::path() + QStringLiteral("/Na konec.xls"));
    ASSERT_FALSE(sheets.empty());
    EXPECT_EQ(sheets[0].name, "Varimon XII");
    ASSERT_EQ(sheets[0].cells.size(), 1u);
    EXPECT_EQ(std::get<2>(sheets[0].cells[0]).toString(), "c1,");
}

TEST_F(ProgramRun, ExitAnsweredNoLeavesTheProgramRunning) {
    window = Main();
    ui.answers.enqueue(msg::Answer::No);
    window->mnuKonec->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window);
    EXPECT_TRUE(Module1::AplikaceExcel);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Konec programu !");
}

TEST_F(ProgramRun, ClosingAfterTheUserClosedOnlyTheSongSavesNothingAndSaysNothing) {
    window = Main();
    ui.inputs.enqueue(QStringLiteral("Zavřená"));
    window->cmdNovaSkladba.click();
    ui.boxes.clear();
    aplikaceExcel().activeWorkbook().close();
    closeWindow();
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(excel::defaults::filePath(), earlierPath);
}

// What the user did to the component before closing the program, and the one message that follows.
struct LateFailure {
    const char* what;
    const char* text;
};

static void PrintTo(const LateFailure& failure, std::ostream* out) {
    *out << failure.what;
}

class ClosingAfter : public ProgramRun, public ::testing::WithParamInterface<LateFailure> {};

TEST_P(ClosingAfter, ShowsOneMessageAndStillEnds) {
    window = Main();
    ui.inputs.enqueue(QStringLiteral("Píseň"));
    window->cmdNovaSkladba.click();
    ui.boxes.clear();
    aplikaceExcel().range(QStringLiteral("B1")).setValue(QStringLiteral("c1,"));
    const bool quit = QString::fromUtf8(GetParam().what) == "quit";
    if (quit)
        aplikaceExcel().quit();
    else
        QDir(songsFolder::path()).removeRecursively();

    // A song whose changes cannot be saved is first offered another name.
    ui.answers.enqueue(msg::Answer::No);
    closeWindow();

    ASSERT_EQ(ui.boxes.size(), quit ? 1 : 2);
    if (!quit) {
        EXPECT_EQ(ui.boxes[0].title, "Píseň jen pro čtení.");
    }
    EXPECT_EQ(ui.boxes.back().title, "Nestandardní ukončení.");
    EXPECT_EQ(ui.boxes.back().icon, msg::Icon::Exclamation);
    EXPECT_EQ(ui.boxes.back().text, QString::fromUtf8(GetParam().text));
    EXPECT_FALSE(Module1::AplikaceExcel);
    EXPECT_EQ(excel::defaults::filePath(), earlierPath);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ClosingAfter,
    ::testing::Values(
        LateFailure{"quit", "Nezavírejte příště prosím Excel ručně !\r\nAplikace si ho ovládá sama."},
        LateFailure{"folder removed", "Chyba při ukládání souboru !\r\nData v písni mohou být ztracena."}));

// What the user has open in front of the main window, or in its place, when the system asks the program to
// end; `open` opens it and returns, or runs while it is open.
struct OpenAtSignal {
    const char* what;
    void (*open)(Form1&);
};

// The exit question, a box of its own event loop.
static void askToExit(Form1& f) {
    f.mnuKonec->click();
}

// The help window, shown while the main window is hidden.
static void openHelp(Form1& f) {
    f.mnuhtm->click();
}

static void PrintTo(const OpenAtSignal& open, std::ostream* out) {
    *out << open.what;
}

// The program with a new song "Signál" holding a recorded cell, ended by SIGTERM while something is open.
class SignalRun : public ProgramRun {
protected:
    // Opens the main window and the song with its recorded cell.
    void startWithSong() {
        window = Main();
        ui.inputs.enqueue(QStringLiteral("Signál"));
        window->cmdNovaSkladba.click();
        aplikaceExcel().range(QStringLiteral("B1")).setValue(QStringLiteral("c1,"));
        ui.boxes.clear();
    }

    // Raises SIGTERM while `open` has its boxes or windows open, shown by `services` (the real ones when
    // none), and waits until the program ends; should it not end, what is open goes and the test fails
    // rather than hang.
    void endBySignalWhile(void (*open)(Form1&), UiServices* services = nullptr) {
        endOnTerminationSignals(*window);
        QEventLoop ended;
        QObject::connect(window, &QObject::destroyed, &ended, &QEventLoop::quit);
        QTimer::singleShot(60000, &ended, [&ended] {
            ADD_FAILURE() << "the program did not end";
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->reject();
            ended.quit();
        });
        QTimer::singleShot(0, &ended, [this, open, services] {
            UiServices* fake = setUi(services);
            QTimer::singleShot(0, [] { std::raise(SIGTERM); });
            open(*window);
            setUi(fake);
        });
        ended.exec();
        EXPECT_FALSE(window);
        EXPECT_FALSE(anyWindowShown());
        EXPECT_TRUE(ui.boxes.isEmpty());
        EXPECT_FALSE(Module1::AplikaceExcel);
    }

    // The cells of the first sheet of the song file at `path`.
    static std::vector<QString> cellsOf(const QString& path) {
        std::vector<QString> texts;
        const auto sheets = readWithXlrd(path);
        if (!sheets.empty()) {
            for (const auto& cell : sheets[0].cells)
                texts.push_back(std::get<2>(cell).toString());
        }
        return texts;
    }

    const QString song = songsFolder::path() + QStringLiteral("/Signál.xls");
};

class SignalWith : public SignalRun, public ::testing::WithParamInterface<OpenAtSignal> {};

TEST_P(SignalWith, ClosesItThenEndsAsTheProgramsOwnClosing) {
    startWithSong();
    endBySignalWhile(GetParam().open);
    EXPECT_FALSE(QFileInfo::exists(excel::LockFile::pathFor(song)));
    EXPECT_EQ(cellsOf(song), std::vector<QString>{"c1,"});
}

INSTANTIATE_TEST_SUITE_P(Open, SignalWith,
                         ::testing::Values(OpenAtSignal{"the exit question", askToExit},
                                           OpenAtSignal{"the help window in the main window's place",
                                                        openHelp}));

// The real boxes with the offer of another name answered "Ano": the save dialog is the real one.
class AnoToEveryBox : public QtUiServices {
public:
    msg::Answer msgBox(const QString& /*text*/, msg::Buttons /*buttons*/, msg::Icon /*icon*/,
                       const QString& /*title*/, msg::Default /*defaultButton*/) override {
        return msg::Answer::Yes;
    }
};

// A road that saves the song: "Konec písničky", a sheet change, the spreadsheet window's "Uložit" or closing
// the main window.
struct SavingRoad {
    const char* name;
    void (*run)(Form1&);
};

static void PrintTo(const SavingRoad& road, std::ostream* out) {
    *out << road.name;
}

const SavingRoad savingRoads[] = {
    {"end_of_song",
     [](Form1& f) {
         f.cmdEndEdit.click();
     }},
    {"sheet_change",
     [](Form1& f) {
         f.Combo1.choose(1);
     }},
    {"spreadsheet_save",
     [](Form1&) {
         aplikaceExcel().instance().window().saveActiveWorkbook();
     }},
    {"closing_the_program",
     [](Form1& f) {
         f.close();
     }},
};

// A road that cannot save the song to its file, and what is open when the signal comes: the offer of another
// name, or the save dialog after its "Ano".
class SignalWhileASaveIsRefused : public SignalRun,
                                  public ::testing::WithParamInterface<std::tuple<SavingRoad, bool>> {};

TEST_P(SignalWhileASaveIsRefused, KeepsTheChangesUnderAFreeNameAndWaitsForNoAnswer) {
    startWithSong();
    ASSERT_TRUE(QFile(song).setPermissions(QFileDevice::ReadOwner));
    AnoToEveryBox ano;
    const auto [road, dialog] = GetParam();
    endBySignalWhile(road.run, dialog ? &ano : nullptr);
    EXPECT_TRUE(cellsOf(song).empty());
    const QString copy = songsFolder::path() + QStringLiteral("/Signál (neuložené změny).xls");
    EXPECT_EQ(cellsOf(copy), std::vector<QString>{"c1,"});
    EXPECT_TRUE(QDir(songsFolder::path())
                    .entryList({QStringLiteral(".~lock.*")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Open, SignalWhileASaveIsRefused,
                         ::testing::Combine(::testing::ValuesIn(savingRoads), ::testing::Bool()),
                         [](const auto& open) {
                             return std::string(std::get<0>(open.param).name) +
                                    (std::get<1>(open.param) ? "_the_save_dialog" : "_the_offer");
                         });
