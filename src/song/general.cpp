#include "song/general.h"

#include "platform/window_frame.h"
#include "song/form1.h"
#include "song/module1.h"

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
