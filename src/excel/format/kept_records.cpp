/*
 * Keeps, by the key of Cell::keyOf, the records of cells the component does not model. Before a
 * cell is forgotten or cleared, keepSharedFormula saves any SHRFMLA data among its records, so
 * that sharedFormula can still give it to the other cells of the range. KeptSheet::newCellFormat
 * picks a written cell's format from the kept ROW records, then the COLINFO records, then the
 * default.
 */
#include "excel/format/kept_records.h"

#include "excel/format/biff_records.h"

#include <QtEndian>
#include <algorithm>

namespace excel {

const KeptCells::Cell* KeptCells::find(int row, int column) const {
    const auto found = cells_.constFind(key(row, column));
    return found == cells_.constEnd() ? nullptr : &*found;
}

void KeptCells::forget(int row, int column) {
    // Nothing kept means nothing to look up.
    if (cells_.isEmpty())
        return;
    const auto found = cells_.constFind(key(row, column));
    if (found == cells_.constEnd())
        return;
    keepSharedFormula(found.key(), *found);
    cells_.erase(found);
}

void KeptCells::cleared(const CellRect& rect) {
    cells_.removeIf([&](const auto& cell) {
        // The key holds the 0-based row above its low 8 bits and the 0-based column in them: key
        // 0x0102 is cell (2, 3).
        if (!rect.contains(static_cast<int>(cell.key() >> 8) + 1, static_cast<int>(cell.key() & 0xFF) + 1))
            return false;
        keepSharedFormula(cell.key(), cell.value());
        return true;
    });
}

std::vector<std::pair<std::uint32_t, const KeptCells::Cell*>> KeptCells::ordered() const {
    std::vector<std::pair<std::uint32_t, const Cell*>> cells;
    cells.reserve(cells_.size());
    for (auto it = cells_.constBegin(); it != cells_.constEnd(); ++it)
        cells.push_back({it.key(), &*it});
    // With the row above the column's 8 bits, ascending keys run by row, then by column.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return cells;
}

const QByteArray* KeptCells::sharedFormula(int row, int column) const {
    const auto found = sharedFormulas_.constFind(key(row, column));
    return found == sharedFormulas_.constEnd() ? nullptr : &*found;
}

void KeptCells::keepSharedFormula(std::uint32_t key, const Cell& cell) {
    biff::RecordReader records(cell.records, 0);
    // Only a cell whose first record is a FORMULA can carry a shared formula. A later SHRFMLA
    // replaces an earlier one under the same key.
    if (records.atEnd() || records.next().id != biff::Formula)
        return;
    while (!records.atEnd()) {
        const biff::Record record = records.next();
        if (record.id == biff::ShrFmla)
            sharedFormulas_.insert(key, record.data.toByteArray());
    }
}

std::uint16_t KeptSheet::newCellFormat(int row, int column) const {
    constexpr std::uint16_t rowFormatted = 0x0080;
    constexpr std::uint16_t columnInfo = 0x007D;
    const auto field = [](const QByteArray& data, qsizetype at) {
        return qFromLittleEndian<std::uint16_t>(data.constData() + at);
    };
    const auto found = rows.find(row);
    // A ROW record flags its own format with bit 0x0080 of byte 12; the format is the low 12 bits
    // at byte 14. Options 0x0180 and field 0x400F give format 15.
    if (found != rows.end() && (field(found->second, 12) & rowFormatted))
        return field(found->second, 14) & 0x0FFF;
    for (const RawRecord& record : before) {
        // A COLINFO record holds its 0-based first and last column at bytes 0 and 2 and its format
        // at byte 6. First 2, last 4 covers columns 3 to 5; the first such record in order wins.
        if (record.id == columnInfo && record.data.size() >= 8 && field(record.data, 0) + 1 <= column &&
            column <= field(record.data, 2) + 1)
            return field(record.data, 6);
    }
    return defaultCellFormat;
}

} // namespace excel
