#include "excel/application.h"
#include "platform/program_info.h"
#include "platform/qt_ui_services.h"
#include "song/form1.h"
#include "song/general.h"
#include "song/module1.h"
#include "support/shown_window.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

// The program's own boxes, with the open-file box answered by the song to open and, with `inUse`, the
// question whether to open a song in use read-only answered that way.
class OpeningUi : public QtUiServices {
public:
    OpeningUi(QString song, std::optional<msg::Answer> inUse) : song_(std::move(song)), inUse_(inUse) {}

    std::optional<QString> openFileName(const QString& /*filter*/, const QString& /*title*/,
                                        const QString& /*folder*/) override {
        return song_;
    }

    msg::Answer msgBox(const QString& text, msg::Buttons buttons, msg::Icon icon, const QString& title,
                       msg::Default defaultButton) override {
        if (inUse_ && title == QStringLiteral("Píseň je používána."))
            return *inUse_;
        return QtUiServices::msgBox(text, buttons, icon, title, defaultButton);
    }

private:
    QString song_;
    std::optional<msg::Answer> inUse_;
};

void say(const QByteArray& line) {
    std::puts(line.constData());
    std::fflush(stdout);
}

} // namespace

// The program run as its executable runs it, for tests that end it from outside: a box shown as it starts is
// told once on the standard output as "box <its title>"; once its main window is up and no box is, "opening"
// is written and the song given as the argument is opened through the open command (its boxes are the
// program's own, shown until someone answers them, but for the question whether to open a song in use
// read-only, answered "Ano" with --read-only and "Ne" with --writable); once it is open a cell is recorded
// into it ("zapsáno" into B20, or the text given with --record) and "ready" is written. The program then runs
// until it ends; the exit status is its own.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(program::title());
    QStringList arguments = QApplication::arguments().mid(1);
    std::optional<msg::Answer> inUse;
    QString recorded = QStringLiteral("zapsáno");
    for (;;) {
        if (arguments.value(0) == QLatin1String("--read-only") ||
            arguments.value(0) == QLatin1String("--writable")) {
            inUse =
                arguments.takeFirst() == QLatin1String("--read-only") ? msg::Answer::Yes : msg::Answer::No;
        } else if (arguments.value(0) == QLatin1String("--record") && arguments.size() > 1) {
            arguments.removeFirst();
            recorded = arguments.takeFirst();
        } else {
            break;
        }
    }
    if (arguments.size() != 1) {
        std::fputs("Usage: program_run [--read-only | --writable] [--record TEXT] <song.xls>\n", stderr);
        return 2;
    }
    OpeningUi ui(arguments[0], inUse);
    setUi(&ui);
    QTimer openSong;
    openSong.setInterval(10);
    bool boxTold = false;
    QObject::connect(&openSong, &QTimer::timeout, [&openSong, &boxTold, &recorded] {
        if (const QWidget* box = QApplication::activeModalWidget()) {
            if (!std::exchange(boxTold, true))
                say("box " + box->windowTitle().toUtf8());
            return;
        }
        Form1* window = shownWindow<Form1>();
        if (!window || QThread::currentThread()->loopLevel() != 1)
            return;
        openSong.stop();
        say("opening");
        window->cmdEdit.click();
        if (Module1::NazevSkladby.isEmpty())
            return;
        aplikaceExcel().range(QStringLiteral("B20")).setValue(recorded);
        say("ready");
    });
    openSong.start();
    const int status = runProgram();
    setUi(nullptr);
    return status;
}
