#include "forms/design_font.h"
#include "platform/program_info.h"
#include "song/form1.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(program::title());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(designFont());
    Form1 window;
    window.startUp.Form_Load();
    window.show();
    return QApplication::exec();
}
