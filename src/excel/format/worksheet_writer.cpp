#include "excel/format/worksheet_writer.h"

#include "excel/format/cell_walk.h"
#include "excel/format/formula_result.h"
#include "excel/format/shared_formula.h"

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

// Writes DIMENSIONS: the rows and columns that the sheet's cells span.
void writeDimensions(RecordWriter& out, const Sheet& sheet) {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = maxColumns + 1;
    int lastColumn = 0;
    for (CellWalk cells(sheet); cells.peek();) {
        const Cell cell = cells.take().cell;
        firstRow = firstRow > 0 ? firstRow : cell.row();
        lastRow = cell.row();
        firstColumn = std::min(firstColumn, cell.column());
        lastColumn = std::max(lastColumn, cell.lastColumn());
    }
    out.begin(Dimensions);
    out.u32(firstRow > 0 ? static_cast<std::uint32_t>(firstRow - 1) : 0);
    out.u32(static_cast<std::uint32_t>(lastRow));
    out.u16(static_cast<std::uint16_t>(firstRow > 0 ? firstColumn - 1 : 0));
    out.u16(static_cast<std::uint16_t>(lastColumn));
    out.u16(0);
    out.end();
}

// Writes a cell's value as a constant of its kind with its format, or a blank cell that keeps its format.
void writeValue(RecordWriter& out, const Cell& cell, const QByteArray& runs, const Sheet& sheet,
                SharedStrings& shared) {
    switch (cell.kind()) {
    case CellKind::Number:
        writeCellHeader(out, Number, cell.row(), cell.column(), cell.format());
        out.f64(cell.number());
        break;
    case CellKind::Text:
        writeCellHeader(out, LabelSst, cell.row(), cell.column(), cell.format());
        out.u32(shared.add(sheet.value(cell).toText(), runs));
        break;
    case CellKind::Boolean:
    case CellKind::Error:
        writeCellHeader(out, BoolErr, cell.row(), cell.column(), cell.format());
        out.u8(cell.kind() == CellKind::Boolean ? (cell.boolean() ? 1 : 0) : cell.errorCode());
        out.u8(cell.kind() == CellKind::Error ? 1 : 0);
        break;
    case CellKind::Blank:
        writeCellHeader(out, Blank, cell.row(), cell.column(), cell.format());
        break;
    }
    out.end();
}

// Writes blank cells side by side in a row, of one format or several: one BLANK record for a single cell,
// else a MULBLANK record.
void writeBlanks(RecordWriter& out, std::span<const CellToWrite> runs, const Sheet& sheet,
                 SharedStrings& shared) {
    const Cell& first = runs.front().cell;
    const int lastColumn = runs.back().cell.lastColumn();
    if (lastColumn == first.column()) {
        writeValue(out, first, {}, sheet, shared);
        return;
    }
    out.begin(MulBlank);
    out.u16(static_cast<std::uint16_t>(first.row() - 1));
    out.u16(static_cast<std::uint16_t>(first.column() - 1));
    for (const CellToWrite& run : runs) {
        for (int column = run.cell.column(); column <= run.cell.lastColumn(); ++column)
            out.u16(run.cell.format());
    }
    out.u16(static_cast<std::uint16_t>(lastColumn - 1));
    out.end();
}

// Writes one cell: the records the file held while the program has not changed it, otherwise its value.
// A formula that uses the shared formula of a cell the program changed gets it as its own; one that uses
// an array or table of such a cell, or a shared formula it cannot get, keeps its cached result as a constant.
void writeCell(RecordWriter& out, const CellToWrite& at, const Sheet& sheet, SharedStrings& shared) {
    const QByteArray runs = at.kept ? at.kept->runs : QByteArray();
    if (!at.kept || at.kept->records.isEmpty()) {
        writeValue(out, at.cell, runs, sheet, shared);
        return;
    }
    RecordReader records(at.kept->records, 0);
    const Record first = records.next();
    const auto host = first.id == Formula ? sharedFormulaCell(first.data) : std::nullopt;
    const KeptCells& kept = sheet.keptCells();
    const KeptCells::Cell* hostCell = host ? kept.find(host->first, host->second) : nullptr;
    if (!host || *host == std::pair{at.cell.row(), at.cell.column()} ||
        (hostCell && !hostCell->records.isEmpty())) {
        out.raw(at.kept->records);
        return;
    }
    const QByteArray* formula = kept.sharedFormula(host->first, host->second);
    const std::optional<QByteArray> own = formula ? ownFormula(first.data, *formula) : std::nullopt;
    if (!own) {
        writeValue(out, at.cell, runs, sheet, shared);
        return;
    }
    out.record(Formula, *own);
    out.raw(QByteArrayView(at.kept->records).sliced(records.position()));
}

// Rows go out in blocks of this many: their ROW records, then their cells.
constexpr int rowBlock = 32;

// Writes a kept ROW record with the columns its row's cells now span, of the cells of its block.
void writeRow(RecordWriter& out, QByteArray row, const std::vector<CellToWrite>& block, int number) {
    const auto first = std::partition_point(block.begin(), block.end(),
                                            [&](const CellToWrite& at) { return at.cell.row() < number; });
    const auto last = std::partition_point(first, block.end(),
                                           [&](const CellToWrite& at) { return at.cell.row() == number; });
    const auto firstColumn = static_cast<std::uint16_t>(first == last ? 0 : first->cell.column() - 1);
    const auto pastColumn = static_cast<std::uint16_t>(first == last ? 0 : (last - 1)->cell.lastColumn());
    qToLittleEndian(firstColumn, row.data() + 2);
    qToLittleEndian(pastColumn, row.data() + 4);
    out.record(Row, row);
}

// The number of blank runs from `at` on that touch each other in one row: they go out as one record.
std::size_t touchingBlankRuns(const std::vector<CellToWrite>& cells, std::size_t at) {
    std::size_t end = at + 1;
    while (end < cells.size() && cells[end].isBlankRun() && cells[end].cell.row() == cells[at].cell.row() &&
           cells[end].cell.column() == cells[end - 1].cell.lastColumn() + 1)
        ++end;
    return end - at;
}

// Writes the cells and the kept ROW records, block by block.
void writeCellTable(RecordWriter& out, const std::map<int, QByteArray>& rows, const Sheet& sheet,
                    SharedStrings& shared) {
    auto row = rows.begin();
    CellWalk cells(sheet);
    std::vector<CellToWrite> block;
    while (cells.peek() || row != rows.end()) {
        const int start = std::min(cells.peek() ? cells.peek()->cell.row() : maxRows + 1,
                                   row != rows.end() ? row->first : maxRows + 1);
        const int end = (start - 1) / rowBlock * rowBlock + rowBlock;
        block.clear();
        while (cells.peek() && cells.peek()->cell.row() <= end)
            block.push_back(cells.take());
        for (; row != rows.end() && row->first <= end; ++row)
            writeRow(out, row->second, block, row->first);
        for (std::size_t next = 0; next < block.size();) {
            if (!block[next].isBlankRun()) {
                writeCell(out, block[next++], sheet, shared);
                continue;
            }
            const std::size_t count = touchingBlankRuns(block, next);
            writeBlanks(out, std::span(block).subspan(next, count), sheet, shared);
            next += count;
        }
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
    KeptSheetWriter(RecordWriter& out, const Sheet& sheet, bool active)
        : out_(out), sheet_(sheet), active_(active) {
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
                writeDimensions(out_, sheet_);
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
            writeDimensions(out_, sheet_);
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
    std::uint8_t pane_ = 3;
    bool keptSelection_ = false;
    bool dimensions_ = false;
    bool window2_ = false;
    bool selection_ = false;
};

} // namespace

void writeSheet(RecordWriter& out, const Sheet& sheet, bool active, SharedStrings& shared) {
    if (!sheet.kept()) {
        writeBof(out, worksheetType);
        writeDimensions(out, sheet);
        writeCellTable(out, {}, sheet, shared);
        writeWindow2(out, active);
        writeSelection(out, sheet, 3);
        out.empty(Eof);
        return;
    }
    KeptSheetWriter kept(out, sheet, active);
    kept.write(sheet.kept()->before);
    kept.dimensionsIfMissing();
    writeCellTable(out, sheet.kept()->rows, sheet, shared);
    kept.write(sheet.kept()->after);
    kept.windowIfMissing();
    out.empty(Eof);
}

} // namespace excel
