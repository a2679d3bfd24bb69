#include "paint_watch.h"

#include <QLabel>

// The yardstick of the start-up: a Qt Widgets hello-world with one label, reporting once it is painted.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const PaintWatch watch(1);
    QLabel label(QStringLiteral("Hello, world"));
    label.show();
    return QApplication::exec();
}
