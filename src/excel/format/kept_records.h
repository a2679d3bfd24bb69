#pragma once

#include "excel/format/cell.h"
#include "excel/format/cell_address.h"
#include "excel/format/compound_file.h"

#include <QByteArray>
#include <QHash>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// What a workbook read from a file holds beyond the values the component models (formats, formulas,
// merged ranges, column widths, row heights, hidden sheets, ...), kept as it was read so that a save
// writes it back unchanged.
namespace excel {

// One record as it stood in the file: its id and its data.
struct RawRecord {
    std::uint16_t id = 0;
    QByteArray data;
};

// What a sheet's cells hold beyond their values and formats: the records of the cells the component does not
// model (formulas, rich text), kept as the file held them until the program changes the cell.
class KeptCells {
public:
    // A cell's records, or the font runs of a cell's shared string.
    struct Cell {
        // The cell's records with their headers, written back as they are while the cell is unchanged.
        QByteArray records;
        // The font runs (4 bytes each) of the cell's shared string, kept while the cell is unchanged.
        QByteArray runs;
    };

    bool isEmpty() const { return cells_.isEmpty(); }
    // Keeps the records of a cell read from the file.
    void keep(int row, int column, Cell cell) { cells_.insert(key(row, column), std::move(cell)); }
    // The kept cell at (row, column), or nothing.
    const Cell* find(int row, int column) const;
    // Forgets the records and font runs of a cell that the program changed or a later record replaced.
    void forget(int row, int column);
    // Forgets the records and font runs of every cell of the rectangle.
    void cleared(const CellRect& rect);
    // Every kept cell by ascending row and column.
    std::vector<std::pair<std::uint32_t, const Cell*>> ordered() const;
    // The shared formula (its SHRFMLA record's data) that a forgotten cell at (row, column) held for the
    // other cells of its range, or nothing.
    const QByteArray* sharedFormula(int row, int column) const;

private:
    static std::uint32_t key(int row, int column) { return excel::Cell::keyOf(row, column); }
    // Keeps the shared formula among a forgotten cell's records for the other cells of its range.
    void keepSharedFormula(std::uint32_t key, const Cell& cell);

    QHash<std::uint32_t, Cell> cells_;
    QHash<std::uint32_t, QByteArray> sharedFormulas_;
};

// The records of a worksheet's substream that the component does not model, in their order.
struct KeptSheet {
    // The data of its BOUNDSHEET record (visibility and kind) and its position among the file's tabs.
    QByteArray boundSheet;
    int tab = 0;
    // The records before the cells (DIMENSIONS marks where the written one goes) and after them.
    std::vector<RawRecord> before;
    std::vector<RawRecord> after;
    // The ROW records (heights and row formats) by 1-based row.
    std::map<int, QByteArray> rows;

    // The format a cell the program writes anew takes: its row's format, else its column's, else the default.
    std::uint16_t newCellFormat(int row, int column) const;
};

// A substream that is no worksheet (a chart or macro sheet), kept whole.
struct KeptTab {
    QByteArray boundSheet;
    QByteArray substream;
    // Its position among the file's tabs and that of the worksheet it followed (-1 for none), 0-based.
    int tab = 0;
    int afterTab = -1;
};

// The records of the globals substream that the component does not model, in their order; a BOUNDSHEET
// marks where the sheets' entries go, an SST where the shared strings go.
struct KeptBook {
    std::vector<RawRecord> globals;
    std::vector<KeptTab> otherTabs;
    // The other streams and storages of the compound file (document properties and the like).
    compound::Entry otherStreams;
};

} // namespace excel
