#include "song/session_end.h"

#include "excel/format/xls_file.h"
#include "excel/instance.h"
#include "platform/failure.h"
#include "platform/termination_signals.h"
#include "song/form1.h"
#include "song/module1.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <utility>

namespace {

// How often the ending looks whether what it closed has gone.
constexpr int stepMs = 20;

// What stands before the main window's closing: a box or modal window, or another window of the program shown
// in the main window's place; nullptr when nothing does.
QWidget* inTheWay(const Form1& f) {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &f && window->isVisible() && dynamic_cast<const Form*>(window))
            return window;
    }
    return nullptr;
}

} // namespace

void endOnTerminationSignals(Form1& f) {
    auto* steps = new QTimer(&f);
    steps->setInterval(stepMs);
    QObject::connect(steps, &QTimer::timeout, &f, [&f, steps] {
        if (QWidget* window = inTheWay(f)) {
            window->close();
            return;
        }
        // A closed box's event loop returns before the main window closes.
        if (QThread::currentThread()->loopLevel() > 1)
            return;
        steps->stop();
        f.close();
    });
    callOnTerminationSignals(f, [steps, asked = false]() mutable {
        if (!std::exchange(asked, true))
            steps->start();
    });
}

void saveSongAtExit() {
    if (!Module1::AplikaceExcel)
        return;
    excel::Instance& component = Module1::AplikaceExcel->instance();
    // Written straight to its file: no box can be shown any more, so a song that may not be written stays.
    if (excel::Book* song = component.findBook(Module1::NazevSkladby); song && !song->isReadOnly()) {
        try {
            excel::xls::save(*song, song->path());
        } catch (const Failure& failure) {
            qWarning("The open song could not be saved (failure %d): %s", failure.number(),
                     qUtf8Printable(failure.description()));
        }
    }
    component.abandon();
    Module1::AplikaceExcel.reset();
}
