/*
 * Carries out a range's reads, writes, selection, copying and search on one sheet. Each call first
 * checks, through sheet(), that the instance still runs and the sheet still exists. Every change
 * is then handed to Instance (fillCells, clearCells, setCell, select), so the window hears of it.
 * Errors are thrown as Failure with this component's source. A Range holds the sheet only weakly,
 * so a deleted sheet turns later calls into ObjectMissing failures rather than dangling
 * references.
 */
#include "excel/range.h"

#include "excel/failure_source.h"
#include "excel/instance.h"

namespace excel {

namespace {

[[noreturn]] void fail(int number, const QString& description) {
    throw Failure(number, failureSource(), description);
}

// True when a cell's value matches what Find looks for.
bool matches(const Variant& value, const QString& what, LookAt lookAt, bool matchCase) {
    // An empty search text matches only empty cells. Any other text is compared with the value's
    // text form, as a whole or as a part.
    if (what.isEmpty())
        return value.isEmpty();
    const QString text = value.toText();
    const auto sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return lookAt == LookAt::Whole ? text.compare(what, sensitivity) == 0 : text.contains(what, sensitivity);
}

} // namespace

Range::Range(std::shared_ptr<Instance> instance, std::weak_ptr<Sheet> sheet, const CellRect& rect)
    : instance_(std::move(instance)), sheet_(std::move(sheet)), rect_(rect) {}

Sheet& Range::sheet() const {
    instance_->ensureRunning();
    const auto sheet = sheet_.lock();
    if (!sheet)
        fail(Failure::ObjectMissing, QStringLiteral("List už neexistuje."));
    return *sheet;
}

Sheet& Range::activeSheet() const {
    Sheet& target = sheet();
    // Selection is allowed only on the active sheet of the active workbook; hasActiveBook is
    // checked first because activeBook throws when none is open.
    if (!instance_->hasActiveBook() || &instance_->activeBook().activeSheet() != &target)
        fail(Failure::ApplicationDefined, QStringLiteral("Vybírat lze jen na aktivním listu."));
    return target;
}

Range Range::withRect(const CellRect& rect) const {
    // Called for its checks alone: a quit instance or a vanished sheet fails before the rectangle
    // is tested.
    sheet();
    if (!rect.isOnSheet())
        fail(Failure::ApplicationDefined, QStringLiteral("Oblast leží mimo list."));
    return Range(instance_, sheet_, rect);
}

int Range::row() const {
    sheet();
    return rect_.firstRow;
}

int Range::column() const {
    sheet();
    return rect_.firstColumn;
}

QString Range::address() const {
    sheet();
    return absoluteAddress(rect_);
}

Variant Range::value() const {
    return sheet().value(rect_.firstRow, rect_.firstColumn);
}

void Range::setValue(const Variant& value) const {
    instance_->fillCells(sheet(), rect_, value);
}

void Range::clearContents() const {
    instance_->clearCells(sheet(), rect_);
}

Range Range::offset(int rows, int columns) const {
    return withRect(rect_.shifted(rows, columns));
}

Range Range::range(const QString& address) const {
    const auto relative = parseAddress(address);
    if (!relative)
        fail(Failure::ApplicationDefined, QStringLiteral("Neplatná adresa oblasti."));
    // The parsed address counts from A1, so it is shifted by the range's first cell minus one.
    // From C5, "B1" gives row 1+4=5, column 2+2=4, that is D5.
    return withRect(relative->shifted(rect_.firstRow - 1, rect_.firstColumn - 1));
}

void Range::select() const {
    instance_->select(activeSheet(), rect_, rect_.firstRow, rect_.firstColumn);
}

void Range::activate() const {
    Sheet& target = activeSheet();
    const CellRect& selection = target.selection();
    // Inside the current selection, only the active cell moves. Outside it, select() makes this
    // range the whole selection.
    if (selection.contains(rect_.firstRow, rect_.firstColumn))
        instance_->select(target, selection, rect_.firstRow, rect_.firstColumn);
    else
        select();
}

void Range::copyTo(const Range& destination) const {
    const Sheet& source = sheet();
    Sheet& target = destination.sheet();
    // The target keeps the source's size and starts at the destination's first cell; the
    // destination's own extent is ignored. A source of B2:C3 copied to E1 fills E1:F2.
    const CellRect targetRect{destination.rect_.firstRow, destination.rect_.firstColumn,
                              destination.rect_.firstRow + rect_.lastRow - rect_.firstRow,
                              destination.rect_.firstColumn + rect_.lastColumn - rect_.firstColumn};
    if (!targetRect.isOnSheet())
        fail(Failure::ApplicationDefined, QStringLiteral("Oblast leží mimo list."));
    // All values are read before the target is cleared, so a target overlapping the source on the
    // same sheet still receives the original values.
    std::vector<Variant> values;
    for (int row = rect_.firstRow; row <= rect_.lastRow; ++row) {
        for (int column = rect_.firstColumn; column <= rect_.lastColumn; ++column)
            values.push_back(source.value(row, column));
    }
    instance_->clearCells(target, targetRect);
    auto value = values.cbegin();
    for (int row = targetRect.firstRow; row <= targetRect.lastRow; ++row) {
        for (int column = targetRect.firstColumn; column <= targetRect.lastColumn; ++column, ++value) {
            // Empty values need no write because the target rectangle was cleared just before.
            if (!value->isEmpty())
                instance_->setCell(target, row, column, *value);
        }
    }
}

Range Range::find(const QString& what, const Range& after, LookIn, LookAt lookAt, SearchOrder order,
                  SearchDirection direction, bool matchCase) const {
    const Sheet& target = sheet();
    // A single-cell range searches the sheet's used rectangle instead of itself.
    const CellRect area = rect_.isSingleCell() ? target.usedRect() : rect_;
    const qint64 height = area.lastRow - area.firstRow + 1;
    const qint64 width = area.lastColumn - area.firstColumn + 1;
    const qint64 count = height * width;
    const auto cellAt = [&](qint64 index) {
        return order == SearchOrder::ByRows
                   ? std::make_pair(area.firstRow + int(index / width), area.firstColumn + int(index % width))
                   : std::make_pair(area.firstRow + int(index % height),
                                    area.firstColumn + int(index / height));
    };
    // Start is the index of `after`'s first cell in search order, and the search begins one step
    // past it. With 2 rows by 3 columns by rows, `after` at (1,0) gives 3. Next then visits
    // 4,5,0,1,2 and finally `after` itself.
    qint64 start = -1;
    const CellRect& from = after.rect_;
    if (area.contains(from.firstRow, from.firstColumn)) {
        const qint64 row = from.firstRow - area.firstRow;
        const qint64 column = from.firstColumn - area.firstColumn;
        start = order == SearchOrder::ByRows ? row * width + column : column * height + row;
    } else if (direction == SearchDirection::Previous) {
        start = 0;
    }
    // Stepping back by one is done as adding count-1 modulo count, which keeps the index
    // non-negative. With 6 cells, going back from 3 visits 2,1,0,5,4,3.
    const qint64 step = direction == SearchDirection::Next ? 1 : count - 1;
    qint64 index = start;
    for (qint64 i = 0; i < count; ++i) {
        index = (index + step) % count;
        const auto [row, column] = cellAt(index);
        if (matches(target.value(row, column), what, lookAt, matchCase))
            return Range(instance_, sheet_, CellRect::cell(row, column));
    }
    fail(Failure::ObjectMissing, QStringLiteral("Hledaná hodnota nebyla nalezena."));
}

} // namespace excel
