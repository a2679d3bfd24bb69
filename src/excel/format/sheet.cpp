#include "excel/format/sheet.h"

#include <algorithm>

namespace excel {

namespace {

// True for a value that a blank cell holds.
bool isNothing(const Variant& value) {
    return value.isEmpty() || (value.isText() && value.toText().isEmpty());
}

// The text a cell shows for an error code.
QString errorText(std::uint8_t code) {
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    default:
        return QStringLiteral("#N/A");
    }
}

bool byPosition(const Cell& a, const Cell& b) {
    return a.key() < b.key();
}

} // namespace

Variant Sheet::value(int row, int column) const {
    if (row < 1 || row > maxRows || column < 1 || column > maxColumns)
        return {};
    const std::uint32_t key = Cell::keyOf(row, column);
    const auto found = lowerBound(key);
    return found != cells_.end() && found->key() == key ? value(*found) : Variant();
}

Variant Sheet::value(const Cell& cell) const {
    switch (cell.kind()) {
    case CellKind::Text:
        return texts_->text(cell.textIndex());
    case CellKind::Number:
        return cell.number();
    case CellKind::Boolean:
        return cell.boolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case CellKind::Error:
        return errorText(cell.errorCode());
    }
    return {};
}

void Sheet::setValue(int row, int column, const Variant& value) {
    if (isNothing(value)) {
        clear(CellRect::cell(row, column));
        return;
    }
    keptCells_.changed(row, column);
    const std::uint32_t key = Cell::keyOf(row, column);
    const auto found = lowerBound(key);
    const bool present = found != cells_.end() && found->key() == key;
    const KeptCells::Cell* blank = present ? nullptr : keptCells_.find(row, column);
    const std::uint16_t format = present ? found->format()
                                 : blank ? blank->format
                                 : kept_ ? kept_->newCellFormat(row, column)
                                         : defaultCellFormat;
    const Cell cell = value.isNumber() ? Cell::number(row, column, format, value.toNumber())
                                       : Cell::text(row, column, format, texts_->add(value.toText()));
    if (present) {
        releaseText(*found);
        *found = cell;
    } else {
        cells_.insert(found, cell);
    }
}

void Sheet::clear(const CellRect& rect) {
    const auto first = lowerBound(Cell::keyOf(rect.firstRow, 1));
    const auto last = lowerBound(Cell::keyOf(rect.lastRow, maxColumns) + 1);
    const auto kept = std::remove_if(first, last, [&](const Cell& cell) {
        if (cell.column() < rect.firstColumn || cell.column() > rect.lastColumn)
            return false;
        releaseText(cell);
        if (cell.format() != defaultCellFormat)
            keptCells_.keep(cell.row(), cell.column(), {cell.format(), {}, {}});
        return true;
    });
    cells_.erase(kept, last);
    keptCells_.cleared(rect);
}

void Sheet::load(std::vector<Cell> cells) {
    for (const Cell& cell : cells_)
        releaseText(cell);
    if (!std::is_sorted(cells.begin(), cells.end(), byPosition))
        std::stable_sort(cells.begin(), cells.end(), byPosition);
    auto kept = cells.begin();
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        const bool overwritten = cell + 1 != cells.end() && cell[1].key() == cell->key();
        const bool text = cell->kind() == CellKind::Text;
        if (overwritten || (text && texts_->text(cell->textIndex()).isEmpty()))
            continue;
        if (text)
            texts_->retain(cell->textIndex());
        *kept++ = *cell;
    }
    cells.erase(kept, cells.end());
    if (cells.capacity() > 2 * cells.size())
        cells.shrink_to_fit();
    cells_ = std::move(cells);
}

int Sheet::columnExtent(int row) const {
    const auto found = cells(row);
    return found.empty() ? 0 : found.back().column();
}

std::span<const Cell> Sheet::cells(int row) const {
    if (row < 1 || row > maxRows)
        return {};
    const auto first = lowerBound(Cell::keyOf(row, 1));
    auto last = first;
    while (last != cells_.end() && last->row() == row)
        ++last;
    return {first, last};
}

CellRect Sheet::usedRect() const {
    int lastColumn = 1;
    for (const Cell& cell : cells_)
        lastColumn = std::max(lastColumn, cell.column());
    return {1, 1, std::max(rowExtent(), 1), lastColumn};
}

void Sheet::select(const CellRect& rect, int row, int column) {
    selection_ = rect;
    activeRow_ = row;
    activeColumn_ = column;
}

std::vector<Cell>::iterator Sheet::lowerBound(std::uint32_t key) {
    return std::lower_bound(cells_.begin(), cells_.end(), key,
                            [](const Cell& cell, std::uint32_t wanted) { return cell.key() < wanted; });
}

std::vector<Cell>::const_iterator Sheet::lowerBound(std::uint32_t key) const {
    return std::lower_bound(cells_.begin(), cells_.end(), key,
                            [](const Cell& cell, std::uint32_t wanted) { return cell.key() < wanted; });
}

void Sheet::releaseText(const Cell& cell) {
    if (cell.kind() == CellKind::Text)
        texts_->release(cell.textIndex());
}

} // namespace excel
