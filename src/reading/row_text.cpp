/*
 * Builds one row's text by reading nine neighbouring cells of the active sheet, stepping the
 * column letter by its character code.
 */
#include "reading/row_text.h"

#include "song/module1.h"

#include <QStringList>

QString nineCellsText(char first, int row) {
    QStringList cells;
    for (int c = 0; c < 9; ++c) {
        const QChar column(static_cast<char16_t>(first + c));
        cells << aplikaceExcel().range(column + QString::number(row)).value().toText();
    }
    return cells.join(QLatin1Char(' '));
}
