#include "forms/design_font.h"
#include "platform/program_info.h"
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
    return runProgram();
}
