/*
 * Converts between 1-based column numbers and letter names, writes rectangles as absolute
 * addresses and reads addresses back. parseAddress cuts the trimmed text at its first colon and
 * gives each side to parseCell. parseCell takes an optional dollar, up to three ASCII letters,
 * another optional dollar and up to six ASCII digits. It refuses leftover characters and positions
 * off the sheet. The two corners are then ordered so that first is never past last.
 */
#include "excel/format/cell_address.h"

#include <QStringList>

namespace excel {

namespace {

// Reads one cell reference such as "B12" or "$B$12"; nothing when it is none.
std::optional<std::pair<int, int>> parseCell(QStringView text) {
    qsizetype i = 0;
    const auto skipDollar = [&] {
        if (i < text.size() && text[i] == QLatin1Char('$'))
            ++i;
    };
    skipDollar();
    int column = 0;
    const qsizetype lettersStart = i;
    // Three letters at most keep the number small until the range check refuses it: "IV" is
    // 9*26+22 = 256, "IW" is 257 and refused.
    while (i < text.size() && text[i].isLetter() && text[i].unicode() < 128 && i - lettersStart < 3) {
        column = column * 26 + (text[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    if (i == lettersStart)
        return std::nullopt;
    skipDollar();
    const qsizetype digitsStart = i;
    int row = 0;
    // Six digits at most keep the row below a million, so the sum cannot overflow an int before
    // the range check.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128 && i - digitsStart < 6) {
        row = row * 10 + (text[i].unicode() - '0');
        ++i;
    }
    // Trailing text is refused, so "B1x" and the second side of "A1:B2:C3" give nothing.
    if (i == digitsStart || i != text.size())
        return std::nullopt;
    if (row < 1 || row > maxRows || column < 1 || column > maxColumns)
        return std::nullopt;
    return std::make_pair(row, column);
}

} // namespace

QString columnLetters(int column) {
    QString letters;
    while (column > 0) {
        // Letters count from one, with no zero digit, so one is taken off before each step. For
        // 28: 27 % 26 = 1 gives 'B', and 27 / 26 = 1 then gives 'A', so the result is "AB".
        const int digit = (column - 1) % 26;
        letters.prepend(QChar(u'A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

QString absoluteAddress(const CellRect& rect) {
    const auto one = [](int row, int column) {
        return QLatin1Char('$') + columnLetters(column) + QLatin1Char('$') + QString::number(row);
    };
    QString text = one(rect.firstRow, rect.firstColumn);
    if (!rect.isSingleCell())
        text += QLatin1Char(':') + one(rect.lastRow, rect.lastColumn);
    return text;
}

std::optional<CellRect> parseAddress(const QString& address) {
    const QStringView text = QStringView(address).trimmed();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const auto first = parseCell(colon < 0 ? text : text.left(colon));
    if (!first)
        return std::nullopt;
    auto last = first;
    if (colon >= 0) {
        last = parseCell(text.mid(colon + 1));
        if (!last)
            return std::nullopt;
    }
    // Corners may come in any order: "B5:A1" gives rows 1..5 and columns 1..2.
    return CellRect{std::min(first->first, last->first), std::min(first->second, last->second),
                    std::max(first->first, last->first), std::max(first->second, last->second)};
}

} // namespace excel
