#include "excel/application.h"
#include "platform/qt_ui_services.h"
#include "song/form1.h"
#include "song/general.h"
#include "song/module1.h"
#include "support/shown_window.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <string_view>
#include <utility>

namespace {

// The program's own boxes, with the open-file box answered by the song to open and, with `readOnly`, the
// question whether to open a song in use read-only answered "Ano".
class OpeningUi : public QtUiServices {
public:
    OpeningUi(QString song, bool readOnly) : song_(std::move(song)), readOnly_(readOnly) {}

    std::optional<QString> openFileName(const QString& /*filter*/, const QString& /*title*/,
                                        const QString& /*folder*/) override {
        return song_;
    }

    msg::Answer msgBox(const QString& text, msg::Buttons buttons, msg::Icon icon, const QString& title,
                       msg::Default defaultButton) override {
        if (readOnly_ && title == QStringLiteral("Píseň je používána."))
            return msg::Answer::Yes;
        return QtUiServices::msgBox(text, buttons, icon, title, defaultButton);
    }

private:
    QString song_;
    bool readOnly_;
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
// read-only, answered "Ano" with --read-only); once it is open a cell is recorded into it and "ready" is
// written. The program then runs until it ends; the exit status is its own.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool readOnly = argc == 3 && argv[1] == std::string_view("--read-only");
    if (argc != 2 && !readOnly) {
        std::fputs("Usage: program_run [--read-only] <song.xls>\n", stderr);
        return 2;
    }
    OpeningUi ui(QString::fromLocal8Bit(argv[argc - 1]), readOnly);
    setUi(&ui);
    QTimer openSong;
    openSong.setInterval(10);
    bool boxTold = false;
    QObject::connect(&openSong, &QTimer::timeout, [&openSong, &boxTold] {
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
        aplikaceExcel().range(QStringLiteral("B20")).setValue(QStringLiteral("zapsáno"));
        say("ready");
    });
    openSong.start();
    const int status = runProgram();
    setUi(nullptr);
    return status;
}
