#pragma once

#include <QString>
#include <optional>

namespace excel {

// The size of a worksheet: rows 1..65536, columns 1..256 (A..IV).
constexpr int maxRows = 65536;
constexpr int maxColumns = 256;

// A rectangle of cells, 1-based and inclusive; a single cell has first == last.
struct CellRect {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    static CellRect cell(int row, int column) { return {row, column, row, column}; }
    bool isSingleCell() const { return firstRow == lastRow && firstColumn == lastColumn; }
    bool contains(int row, int column) const {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    bool isOnSheet() const {
        return firstRow >= 1 && firstColumn >= 1 && lastRow <= maxRows && lastColumn <= maxColumns &&
               firstRow <= lastRow && firstColumn <= lastColumn;
    }
    // The same rectangle moved by the given rows and columns.
    CellRect shifted(int rows, int columns) const {
        return {firstRow + rows, firstColumn + columns, lastRow + rows, lastColumn + columns};
    }
    bool operator==(const CellRect&) const = default;
};

// The letters of a 1-based column: 1 is "A", 27 is "AA".
QString columnLetters(int column);
// An absolute address: "$B$1" for one cell, "$A$1:$H$1" for a rectangle.
QString absoluteAddress(const CellRect& rect);
// Reads "B1", "$B$1", "A1:H1" (any case, dollars optional); nothing for text that is no address on a sheet.
std::optional<CellRect> parseAddress(const QString& address);

} // namespace excel
