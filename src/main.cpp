#include "platform/program_info.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(program::title());
    QLabel window(program::title());
    window.setWindowTitle(program::title());
    window.resize(400, 200);
    window.show();
    return QApplication::exec();
}
