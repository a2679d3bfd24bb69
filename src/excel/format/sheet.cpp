/*
 * Keeps a worksheet's cells in two arrays sorted by key: cells_ holds values, and blanks_ holds
 * blanks whose format is not the default, as runs of columns within a row. Texts live in the
 * shared TextPool by index with use counts, so each path that drops or replaces a text cell
 * releases it, and load retains the texts it keeps. setValue moves a position out of blanks_ into
 * cells_, clear moves formatted cells back into blanks_, and load rebuilds both from a reader's
 * cells.
 */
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
        // Any code other than the six above shows as #N/A.
        return QStringLiteral("#N/A");
    }
}

bool byPosition(const Cell& a, const Cell& b) {
    return a.key() < b.key();
}

// The number of cells that `cell` stands for: a run of blanks stands for several.
int width(const Cell& cell) {
    // A blank run of columns 3 to 7 stands for 5.
    return cell.lastColumn() - cell.column() + 1;
}

// True when every cell lies after the one before it, so that no position is held twice.
bool inOrder(const std::vector<Cell>& cells) {
    for (std::size_t i = 1; i < cells.size(); ++i) {
        // Comparing with lastKey makes a blank run that reaches the next cell count as out of
        // order too.
        if (cells[i].key() <= cells[i - 1].lastKey())
            return false;
    }
    return true;
}

// The cells by position, each blank on its own; of two at one position, the later one.
std::vector<Cell> lastAtEachPosition(const std::vector<Cell>& cells) {
    std::size_t count = 0;
    for (const Cell& cell : cells)
        count += static_cast<std::size_t>(width(cell));
    std::vector<Cell> single;
    single.reserve(count);
    for (const Cell& cell : cells) {
        if (cell.kind() != CellKind::Blank)
            single.push_back(cell);
        for (int column = cell.column(); cell.kind() == CellKind::Blank && column <= cell.lastColumn();
             ++column)
            single.push_back(Cell::blank(cell.row(), column, cell.format()));
    }
    // The sort is stable, so cells at one key keep the file's order and the last of each group,
    // kept below, is the one the file held later; a text and then a number at A1 leave the number.
    std::stable_sort(single.begin(), single.end(), byPosition);
    auto kept = single.begin();
    for (auto cell = single.begin(); cell != single.end(); ++cell) {
        if (cell + 1 == single.end() || cell[1].key() != cell->key())
            *kept++ = *cell;
    }
    single.erase(kept, single.end());
    return single;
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
        // Booleans and errors come back as the text the cell shows.
        return cell.boolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case CellKind::Error:
        return errorText(cell.errorCode());
    case CellKind::Blank:
        return {};
    }
    return {};
}

void Sheet::setValue(int row, int column, const Variant& value) {
    if (isNothing(value)) {
        clear(CellRect::cell(row, column));
        return;
    }
    keptCells_.forget(row, column);
    const std::uint32_t key = Cell::keyOf(row, column);
    const auto found = lowerBound(key);
    const bool present = found != cells_.end() && found->key() == key;
    // takeBlank runs only when no value is at the position, so a formatted blank hands its format
    // over and leaves blanks_.
    const std::optional<std::uint16_t> blank = present ? std::nullopt : takeBlank(row, column);
    // The format comes from the value being replaced, else from the blank, else from the kept
    // sheet's rule for new cells, else the default.
    const std::uint16_t format = present ? found->format()
                                 : blank ? *blank
                                 : kept_ ? kept_->newCellFormat(row, column)
                                         : defaultCellFormat;
    const Cell cell = value.isNumber() ? Cell::number(row, column, format, value.toNumber())
                                       : Cell::text(row, column, format, texts_->add(value.toText()));
    // The new text was added to the pool before the old one is released, so writing the same text
    // again keeps its pool entry instead of freeing it.
    if (present) {
        releaseText(*found);
        *found = cell;
    } else {
        cells_.insert(found, cell);
    }
}

void Sheet::clear(const CellRect& rect) {
    // The key range spans whole rows firstRow to lastRow; the column test below picks the
    // rectangle's cells among them.
    const auto first = lowerBound(Cell::keyOf(rect.firstRow, 1));
    const auto last = lowerBound(Cell::keyOf(rect.lastRow, maxColumns) + 1);
    std::vector<Cell> cleared;
    const auto kept = std::remove_if(first, last, [&](const Cell& cell) {
        if (cell.column() < rect.firstColumn || cell.column() > rect.lastColumn)
            return false;
        releaseText(cell);
        // A cleared cell with the default format leaves nothing; any other becomes a blank that
        // keeps its format.
        if (cell.format() != defaultCellFormat)
            appendCell(cleared, Cell::blank(cell.row(), cell.column(), cell.format()));
        return true;
    });
    cells_.erase(kept, last);
    keptCells_.cleared(rect);
    if (cleared.empty())
        return;
    std::vector<Cell> blanks;
    blanks.reserve(blanks_.size() + cleared.size());
    auto next = cleared.begin();
    // Merges the cleared blanks, already in key order because cells_ is, into blanks_ so that it
    // stays sorted.
    for (const Cell& run : blanks_) {
        for (; next != cleared.end() && next->key() < run.key(); ++next)
            appendCell(blanks, *next);
        appendCell(blanks, run);
    }
    for (; next != cleared.end(); ++next)
        appendCell(blanks, *next);
    blanks_ = std::move(blanks);
}

void Sheet::load(std::vector<Cell> cells) {
    // The old cells' texts are released before any new one is retained.
    for (const Cell& cell : cells_)
        releaseText(cell);
    if (!inOrder(cells))
        cells = lastAtEachPosition(cells);
    const auto isValue = [&](const Cell& cell) {
        return cell.kind() != CellKind::Blank &&
               (cell.kind() != CellKind::Text || !texts_->text(cell.textIndex()).isEmpty());
    };
    // Values and blanks part: the more numerous stay where they are, the fewer are copied out.
    const auto values = static_cast<std::size_t>(std::count_if(cells.begin(), cells.end(), isValue));
    // Example: 10 cells with 3 values compact the 7 others in place in `cells` and copy the 3
    // values to `others`; 6 values would stay in place and the 4 others be copied.
    const bool blanksStay = values <= cells.size() - values;
    std::vector<Cell> others;
    others.reserve(blanksStay ? values : cells.size() - values);
    auto stay = cells.begin();
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        if (isValue(*cell)) {
            // Only values retain their text; an empty text counts as a blank, so its entry is not
            // retained.
            if (cell->kind() == CellKind::Text)
                texts_->retain(cell->textIndex());
            if (blanksStay)
                others.push_back(*cell);
            else
                *stay++ = *cell;
            continue;
        }
        // Blanks and empty texts with the default format are dropped, as no blank of that format
        // is kept.
        if (cell->format() == defaultCellFormat)
            continue;
        const Cell blank = Cell::blank(cell->row(), cell->column(), cell->format(), width(*cell));
        if (!blanksStay) {
            appendCell(others, blank);
            continue;
        }
        // In place, a blank joins the run written just before it where joined allows, else starts
        // a new one; stay never passes cell, as each step writes at most one.
        const std::optional<Cell> run = stay == cells.begin() ? std::nullopt : joined(stay[-1], blank);
        if (run)
            stay[-1] = *run;
        else
            *stay++ = blank;
    }
    cells.erase(stay, cells.end());
    // Shrinks only when more than half of the capacity would go unused.
    if (cells.capacity() > 2 * cells.size())
        cells.shrink_to_fit();
    cells_ = blanksStay ? std::move(others) : std::move(cells);
    blanks_ = blanksStay ? std::move(cells) : std::move(others);
}

int Sheet::columnExtent(int row) const {
    const auto found = cells(row);
    // A row's cells are by ascending column, so the last one has the greatest column.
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
    // Every cell is scanned, as the widest row need not be the last.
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

std::optional<std::uint16_t> Sheet::takeBlank(int row, int column) {
    const std::uint32_t key = Cell::keyOf(row, column);
    auto run = std::upper_bound(blanks_.begin(), blanks_.end(), key,
                                [](std::uint32_t wanted, const Cell& cell) { return wanted < cell.key(); });
    // upper_bound finds the first run starting after the position; only the run before it can hold
    // the position, and only when that run ends at or after it.
    if (run == blanks_.begin() || (run - 1)->lastKey() < key)
        return std::nullopt;
    --run;
    const Cell taken = *run;
    const int before = column - taken.column();
    const int after = taken.lastColumn() - column;
    // Example: taking column 5 from a run of columns 3 to 7 gives before 2 and after 2; the run is
    // duplicated, the first copy becomes columns 3 to 4 and the second 6 to 7.
    if (before > 0 && after > 0)
        run = blanks_.insert(run + 1, taken) - 1;
    if (before > 0)
        *run++ = Cell::blank(row, taken.column(), taken.format(), before);
    if (after > 0)
        *run = Cell::blank(row, column + 1, taken.format(), after);
    else if (before == 0)
        blanks_.erase(run);
    return taken.format();
}

} // namespace excel
