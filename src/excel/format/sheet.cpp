#include "excel/format/sheet.h"

#include <algorithm>

namespace excel {

namespace {
const Variant emptyValue;

// True for a value that a blank cell holds.
bool isNothing(const Variant& value) {
    return value.isEmpty() || (value.isText() && value.toText().isEmpty());
}

// The first cell of `cells` at or after `column`.
template <typename Cells> auto lowerBound(Cells& cells, int column) {
    return std::lower_bound(cells.begin(), cells.end(), column,
                            [](const Sheet::Cell& cell, int wanted) { return cell.column < wanted; });
}
} // namespace

const Variant& Sheet::value(int row, int column) const {
    if (row < 1 || row > rowExtent())
        return emptyValue;
    const auto& cells = rows_[row - 1];
    const auto found = lowerBound(cells, column);
    return found != cells.end() && found->column == column ? found->value : emptyValue;
}

void Sheet::setValue(int row, int column, const Variant& value) {
    if (isNothing(value)) {
        clear(CellRect::cell(row, column));
        return;
    }
    if (row > rowExtent())
        rows_.resize(row);
    auto& cells = rows_[row - 1];
    if (cells.empty() || cells.back().column < column) {
        cells.push_back({column, value});
        return;
    }
    const auto found = lowerBound(cells, column);
    if (found != cells.end() && found->column == column)
        found->value = value;
    else
        cells.insert(found, {column, value});
}

void Sheet::clear(const CellRect& rect) {
    const int lastRow = std::min(rect.lastRow, rowExtent());
    for (int row = rect.firstRow; row <= lastRow; ++row) {
        auto& cells = rows_[row - 1];
        const auto first = lowerBound(cells, rect.firstColumn);
        const auto last = lowerBound(cells, rect.lastColumn + 1);
        cells.erase(first, last);
    }
}

int Sheet::columnExtent(int row) const {
    if (row < 1 || row > rowExtent() || rows_[row - 1].empty())
        return 0;
    return rows_[row - 1].back().column;
}

CellRect Sheet::usedRect() const {
    int lastRow = 1;
    int lastColumn = 1;
    for (int row = 1; row <= rowExtent(); ++row) {
        if (!rows_[row - 1].empty()) {
            lastRow = row;
            lastColumn = std::max(lastColumn, rows_[row - 1].back().column);
        }
    }
    return {1, 1, lastRow, lastColumn};
}

void Sheet::select(const CellRect& rect, int row, int column) {
    selection_ = rect;
    activeRow_ = row;
    activeColumn_ = column;
}

} // namespace excel
