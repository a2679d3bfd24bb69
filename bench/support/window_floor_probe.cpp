#include "excel/application.h"
#include "forms/design_font.h"
#include "forms/form.h"
#include "paint_watch.h"
#include "platform/program_info.h"

// The floor under the start-up: the program's two windows at their sizes, with a menu bar each and no
// controls, reporting once both are painted.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(program::title());
    applyDesignLook();
    const PaintWatch watch(2);
    Form window;
    window.setCaption(program::title());
    window.setClientSize(15135, 11400);
    for (const char* caption : {"Soubor", "Úpravy", "Nastavení", "Pošta", "Nápověda"})
        window.addMenu(QString::fromUtf8(caption));
    window.show();
    const excel::Application spreadsheet = excel::createApplication();
    spreadsheet.setVisible(true);
    spreadsheet.placeBeside(window);
    return QApplication::exec();
}
