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
#include <utility>

namespace {

// The program's own boxes, with the open-file box answered by the song to open.
class OpeningUi : public QtUiServices {
public:
    explicit OpeningUi(QString song) : song_(std::move(song)) {}

    std::optional<QString> openFileName(const QString& /*filter*/, const QString& /*title*/,
                                        const QString& /*folder*/) override {
        return song_;
    }

private:
    QString song_;
};

void say(const QByteArray& line) {
    std::puts(line.constData());
    std::fflush(stdout);
}

} // namespace

// The program run as its executable runs it, for tests that end it from outside: a box shown as it starts is
// told once on the standard output as "box <its title>"; once its main window is up and no box is, "opening"
// is written and the song given as the argument is opened through the open command (its boxes are the
// program's own, shown until someone answers them); once it is open a cell is recorded into it and "ready" is
// written. The program then runs until it ends; the exit status is its own.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("Usage: program_run <song.xls>\n", stderr);
        return 2;
    }
    OpeningUi ui(QString::fromLocal8Bit(argv[1]));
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
