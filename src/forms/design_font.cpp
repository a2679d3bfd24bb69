#include "forms/design_font.h"

#include <QStringList>

QFont designFont() {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                 QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                                 QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    font.setPointSize(8);
    return font;
}
