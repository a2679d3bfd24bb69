#include "song/general.h"

#include "song/form1.h"
#include "song/module1.h"

#include <QGuiApplication>
#include <QScreen>

Form1* Main() {
    auto* window = new Form1;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->startUp.Form_Load()) {
        delete window;
        return nullptr;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().topLeft());
    window->show();
    aplikaceExcel().placeBeside(*window);
    return window;
}
