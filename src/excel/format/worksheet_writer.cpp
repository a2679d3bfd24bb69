#include "excel/format/worksheet_writer.h"

#include "excel/format/formula_result.h"

#include <QtEndian>
#include <algorithm>
#include <map>
#include <span>

namespace excel {

using namespace biff;

namespace {

// Shown gridlines, headers, zeros, default header colour, outline symbols.
constexpr std::uint16_t window2Shown = 0x00B6;
constexpr std::uint16_t window2ActiveTab = 0x0600;

void writeCellHeader(RecordWriter& out, std::uint16_t id, int row, int column, std::uint16_t format) {
    out.begin(id);
    out.u16(static_cast<std::uint16_t>(row - 1));
    out.u16(static_cast<std::uint16_t>(column - 1));
    out.u16(format);
}

// A cell to write: its value and format, and what the file held in it beyond them.
struct CellToWrite {
    int row;
    int column;
    const Cell* cell;
    const KeptCells::Cell* kept;
};

// The cells of a sheet in row and column order: those holding a value, and those whose records or blank
// format the file gave them.
std::vector<CellToWrite> cellsToWrite(const Sheet& sheet) {
    const auto kept = sheet.keptCells().ordered();
    const std::span<const Cell> cells = sheet.cells();
    std::vector<CellToWrite> merged;
    merged.reserve(cells.size() + kept.size());
    std::size_t k = 0;
    const auto keepBefore = [&](std::uint32_t key) {
        for (; k < kept.size() && kept[k].first < key; ++k) {
            const KeptCells::Cell& cell = *kept[k].second;
            if (!cell.records.isEmpty() || cell.format != defaultCellFormat)
                merged.push_back({static_cast<int>(kept[k].first >> 8) + 1,
                                  static_cast<int>(kept[k].first & 0xFF) + 1, nullptr, &cell});
        }
    };
    for (const Cell& cell : cells) {
        keepBefore(cell.key());
        const bool same = k < kept.size() && kept[k].first == cell.key();
        merged.push_back({cell.row(), cell.column(), &cell, same ? kept[k++].second : nullptr});
    }
    keepBefore(Cell::keyOf(maxRows, maxColumns) + 1);
    return merged;
}

void writeDimensions(RecordWriter& out, const std::vector<CellToWrite>& cells) {
    int firstColumn = maxColumns + 1;
    int lastColumn = 0;
    for (const CellToWrite& cell : cells) {
        firstColumn = std::min(firstColumn, cell.column);
        lastColumn = std::max(lastColumn, cell.column);
    }
    out.begin(Dimensions);
    out.u32(cells.empty() ? 0 : static_cast<std::uint32_t>(cells.front().row - 1));
    out.u32(cells.empty() ? 0 : static_cast<std::uint32_t>(cells.back().row));
    out.u16(static_cast<std::uint16_t>(cells.empty() ? 0 : firstColumn - 1));
    out.u16(static_cast<std::uint16_t>(lastColumn));
    out.u16(0);
    out.end();
}

// Writes a cell's value as a constant of its kind with its format, or a blank cell that keeps its format.
void writeValue(RecordWriter& out, const CellToWrite& at, const Sheet& sheet, SharedStrings& shared) {
    if (!at.cell) {
        writeCellHeader(out, Blank, at.row, at.column, at.kept->format);
        out.end();
        return;
    }
    const Cell& cell = *at.cell;
    switch (cell.kind()) {
    case CellKind::Number:
        writeCellHeader(out, Number, at.row, at.column, cell.format());
        out.f64(cell.number());
        break;
    case CellKind::Text:
        writeCellHeader(out, LabelSst, at.row, at.column, cell.format());
        out.u32(shared.add(sheet.value(cell).toText(), at.kept ? at.kept->runs : QByteArray()));
        break;
    case CellKind::Boolean:
    case CellKind::Error:
        writeCellHeader(out, BoolErr, at.row, at.column, cell.format());
        out.u8(cell.kind() == CellKind::Boolean ? (cell.boolean() ? 1 : 0) : cell.errorCode());
        out.u8(cell.kind() == CellKind::Error ? 1 : 0);
        break;
    }
    out.end();
}

// Writes one cell: the records the file held while the program has not changed it, otherwise its value.
// A formula that uses the shared formula, array or table of a cell the program changed keeps its cached
// result as a constant.
void writeCell(RecordWriter& out, const CellToWrite& cell, const Sheet& sheet, SharedStrings& shared) {
    if (!cell.kept || cell.kept->records.isEmpty()) {
        writeValue(out, cell, sheet, shared);
        return;
    }
    RecordReader records(cell.kept->records, 0);
    const Record first = records.next();
    if (first.id == Formula) {
        const auto host = sharedFormulaCell(first.data);
        if (host && *host != std::pair{cell.row, cell.column}) {
            const KeptCells::Cell* hostCell = sheet.keptCells().find(host->first, host->second);
            if (!hostCell || hostCell->records.isEmpty()) {
                writeValue(out, cell, sheet, shared);
                return;
            }
        }
    }
    out.raw(cell.kept->records);
}

// Rows go out in blocks of this many: their ROW records, then their cells.
constexpr int rowBlock = 32;

// Writes a kept ROW record with the columns its row's cells now span.
void writeRow(RecordWriter& out, QByteArray row, const std::vector<CellToWrite>& cells, int number) {
    const auto first = std::partition_point(cells.begin(), cells.end(),
                                            [&](const CellToWrite& cell) { return cell.row < number; });
    const auto last =
        std::partition_point(first, cells.end(), [&](const CellToWrite& cell) { return cell.row == number; });
    const auto firstColumn = static_cast<std::uint16_t>(first == last ? 0 : first->column - 1);
    const auto pastColumn = static_cast<std::uint16_t>(first == last ? 0 : (last - 1)->column);
    qToLittleEndian(firstColumn, row.data() + 2);
    qToLittleEndian(pastColumn, row.data() + 4);
    out.record(Row, row);
}

// Writes the cells and the kept ROW records, block by block.
void writeCellTable(RecordWriter& out, const std::vector<CellToWrite>& cells,
                    const std::map<int, QByteArray>& rows, const Sheet& sheet, SharedStrings& shared) {
    auto row = rows.begin();
    std::size_t next = 0;
    while (next < cells.size() || row != rows.end()) {
        const int start = std::min(next < cells.size() ? cells[next].row : maxRows + 1,
                                   row != rows.end() ? row->first : maxRows + 1);
        const int end = (start - 1) / rowBlock * rowBlock + rowBlock;
        for (; row != rows.end() && row->first <= end; ++row)
            writeRow(out, row->second, cells, row->first);
        for (; next < cells.size() && cells[next].row <= end; ++next)
            writeCell(out, cells[next], sheet, shared);
    }
}

void writeWindow2(RecordWriter& out, bool active) {
    out.begin(Window2);
    out.u16(active ? window2Shown | window2ActiveTab : window2Shown);
    out.u16(0);
    out.u16(0);
    out.u32(64);
    out.u16(0);
    out.u16(0);
    out.u32(0);
    out.end();
}

void writeSelection(RecordWriter& out, const Sheet& sheet, std::uint8_t pane) {
    const CellRect& rect = sheet.selection();
    out.begin(Selection);
    out.u8(pane);
    out.u16(static_cast<std::uint16_t>(sheet.activeRow() - 1));
    out.u16(static_cast<std::uint16_t>(sheet.activeColumn() - 1));
    out.u16(0);
    out.u16(1);
    out.u16(static_cast<std::uint16_t>(rect.firstRow - 1));
    out.u16(static_cast<std::uint16_t>(rect.lastRow - 1));
    out.u8(static_cast<std::uint8_t>(rect.firstColumn - 1));
    out.u8(static_cast<std::uint8_t>(rect.lastColumn - 1));
    out.end();
}

// Writes the records a worksheet kept from its file: DIMENSIONS as the cells now span, the window
// marked active or not, the active pane's selection as the sheet now has it, the others as they were.
class KeptSheetWriter {
public:
    KeptSheetWriter(RecordWriter& out, const Sheet& sheet, bool active, const std::vector<CellToWrite>& cells)
        : out_(out), sheet_(sheet), active_(active), cells_(cells) {
        for (const auto* list : {&sheet.kept()->before, &sheet.kept()->after}) {
            for (const RawRecord& record : *list) {
                if (record.id == Pane && record.data.size() > 8)
                    pane_ = std::uint8_t(record.data[8]);
            }
        }
        for (const auto* list : {&sheet.kept()->before, &sheet.kept()->after}) {
            for (const RawRecord& record : *list)
                keptSelection_ = keptSelection_ || isActivePaneSelection(record);
        }
    }

    void write(const std::vector<RawRecord>& records) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            const RawRecord& record = records[i];
            if (record.id == Dimensions) {
                writeDimensions(out_, cells_);
                dimensions_ = true;
            } else if (record.id == Window2) {
                writeWindow(record.data);
                if (i + 1 == records.size() || records[i + 1].id != Pane)
                    selectionAfterWindow();
            } else if (record.id == Pane) {
                out_.record(Pane, record.data);
                selectionAfterWindow();
            } else if (isActivePaneSelection(record)) {
                selection();
            } else {
                out_.record(record.id, record.data);
            }
        }
    }

    // Writes what the kept records lacked: DIMENSIONS before the cells, the window after them.
    void dimensionsIfMissing() {
        if (!dimensions_)
            writeDimensions(out_, cells_);
    }
    void windowIfMissing() {
        if (window2_)
            return;
        writeWindow2(out_, active_);
        selection();
    }

private:
    bool isActivePaneSelection(const RawRecord& record) const {
        return record.id == Selection && !record.data.isEmpty() && std::uint8_t(record.data[0]) == pane_;
    }
    // The kept WINDOW2, marked as the active sheet's or not.
    void writeWindow(QByteArray window) {
        if (window.size() >= 2) {
            const auto flags = qFromLittleEndian<std::uint16_t>(window.constData());
            const auto patched =
                static_cast<std::uint16_t>((flags & ~window2ActiveTab) | (active_ ? window2ActiveTab : 0));
            qToLittleEndian(patched, window.data());
        }
        out_.record(Window2, window);
        window2_ = true;
    }
    // The selection of the active pane, once.
    void selection() {
        if (!selection_)
            writeSelection(out_, sheet_, pane_);
        selection_ = true;
    }
    // A selection of the active pane right after the window when the file had none.
    void selectionAfterWindow() {
        if (!keptSelection_)
            selection();
    }

    RecordWriter& out_;
    const Sheet& sheet_;
    bool active_;
    const std::vector<CellToWrite>& cells_;
    std::uint8_t pane_ = 3;
    bool keptSelection_ = false;
    bool dimensions_ = false;
    bool window2_ = false;
    bool selection_ = false;
};

} // namespace

void writeSheet(RecordWriter& out, const Sheet& sheet, bool active, SharedStrings& shared) {
    const std::vector<CellToWrite> cells = cellsToWrite(sheet);
    if (!sheet.kept()) {
        writeBof(out, worksheetType);
        writeDimensions(out, cells);
        writeCellTable(out, cells, {}, sheet, shared);
        writeWindow2(out, active);
        writeSelection(out, sheet, 3);
        out.empty(Eof);
        return;
    }
    KeptSheetWriter kept(out, sheet, active, cells);
    kept.write(sheet.kept()->before);
    kept.dimensionsIfMissing();
    writeCellTable(out, cells, sheet.kept()->rows, sheet, shared);
    kept.write(sheet.kept()->after);
    kept.windowIfMissing();
    out.empty(Eof);
}

} // namespace excel
