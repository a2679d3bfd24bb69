#include "forms/design_font.h"
#include "platform/program_info.h"
#include "song/form1.h"
#include "song/general.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(program::title());
    applyDesignLook();
    // The toolkit's own dialogs (the open-file dialog) speak Czech like the program, where Qt's Czech texts
    // are installed.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);
    // The program runs as long as its main window; the spreadsheet window and the boxes do not keep it.
    QApplication::setQuitOnLastWindowClosed(false);
    Form1* window = Main();
    if (!window)
        return 1;
    QObject::connect(window, &QObject::destroyed, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
