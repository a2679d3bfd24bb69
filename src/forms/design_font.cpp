/*
 * Builds the 8-point design face from an ordered list of fallback families and installs it, with
 * the design style, for the whole application.
 */
#include "forms/design_font.h"

#include "forms/design_style.h"

#include <QApplication>
#include <QStringList>

QFont designFont() {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                 QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                                 QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    font.setPointSize(8);
    return font;
}

void applyDesignLook() {
    // QApplication takes ownership of the style object.
    QApplication::setStyle(new DesignStyle);
    QApplication::setFont(designFont());
}
