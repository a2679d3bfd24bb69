#include "song/general.h"

#include "platform/window_frame.h"
#include "song/excel_session.h"
#include "song/form1.h"
#include "song/module1.h"
#include "song/session_end.h"

#include <QApplication>
#include <cstdlib>

Form1* Main() {
    auto* window = new Form1;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->startUp.Form_Load()) {
        delete window;
        return nullptr;
    }
    const QRect area = windowFrame::availableArea(*window);
    window->move(area.topLeft());
    window->show();
    // Once the window is framed its frame goes to the area's corner, so that the title bar is on the screen.
    windowFrame::waitForFrame(*window);
    window->move(area.topLeft());
    aplikaceExcel().placeBeside(*window);
    return window;
}

int runProgram() {
    // The program runs as long as its main window; the spreadsheet window and the boxes do not keep it.
    QApplication::setQuitOnLastWindowClosed(false);
    Form1* window = Main();
    if (!window)
        return 1;
    QObject::connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit);
    endOnTerminationSignals(*window);
    // Registered once the application is up, so that it runs before the toolkit's own state is torn down.
    std::atexit(saveSongAtExit);
    // Its box waits for the player only once a signal or a lost display ends the program as it should.
    tellRescuedSongs();
    return QApplication::exec();
}
