#include "song/session_end.h"

#include "excel/instance.h"
#include "excel/name_follower.h"
#include "platform/failure.h"
#include "platform/termination_signals.h"
#include "platform/ui_services.h"
#include "song/form1.h"
#include "song/module1.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <memory>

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
    // From the first signal on no one answers: nothing the closing shows may wait.
    callOnTerminationSignals(f, [steps, unattended = std::shared_ptr<Unattended>()]() mutable {
        if (unattended)
            return;
        unattended = std::make_shared<Unattended>();
        steps->start();
    });
}

void saveSongAtExit() {
    if (!Module1::AplikaceExcel)
        return;
    const Unattended unattended;
    excel::Instance& component = Module1::AplikaceExcel->instance();
    // No window is touched any more: neither the component's nor the main window's caption.
    component.abandonWindow();
    excel::setNameFollower({});
    if (excel::Book* song = component.findBook(Module1::NazevSkladby); song && component.isRunning()) {
        try {
            component.saveBook(*song);
        } catch (const Failure& failure) {
            qWarning("The open song could not be saved (failure %d): %s", failure.number(),
                     qUtf8Printable(failure.description()));
        }
    }
    if (component.isRunning())
        component.quit();
    Module1::AplikaceExcel.reset();
}
