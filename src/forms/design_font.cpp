#include "forms/design_font.h"

#include <QApplication>
#include <QStringList>
#include <QStyleFactory>

QFont designFont() {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                 QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                                 QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    font.setPointSize(8);
    return font;
}

void applyDesignLook() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(designFont());
}
