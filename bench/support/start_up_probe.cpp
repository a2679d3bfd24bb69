#include "forms/design_font.h"
#include "paint_watch.h"
#include "platform/program_info.h"
#include "song/general.h"

// Starts the program as its main does and reports once its main window and the spreadsheet window are
// painted.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(program::title());
    applyDesignLook();
    const PaintWatch watch(2);
    if (!Main())
        return 1;
    return QApplication::exec();
}
