#include "excel/application.h"
#include "song/form1.h"
#include "song/general.h"
#include "song/module1.h"
#include "support/fake_ui.h"
#include "support/shown_window.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <cstdio>

// The program run as its executable runs it, for tests that end it from outside: once its main window is up,
// the song given as the argument is opened through the open command, a cell is recorded into it and "ready"
// is written to the standard output; the program then runs until it ends. The exit status is the program's.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("Usage: program_run <song.xls>\n", stderr);
        return 2;
    }
    FakeUi ui;
    ui.files.enqueue(QString::fromLocal8Bit(argv[1]));
    QTimer openSong;
    openSong.setInterval(10);
    QObject::connect(&openSong, &QTimer::timeout, [&openSong] {
        Form1* window = shownWindow<Form1>();
        if (!window || QThread::currentThread()->loopLevel() != 1)
            return;
        openSong.stop();
        window->cmdEdit.click();
        aplikaceExcel().range(QStringLiteral("B20")).setValue(QStringLiteral("zapsáno"));
        std::puts("ready");
        std::fflush(stdout);
    });
    openSong.start();
    return runProgram();
}
