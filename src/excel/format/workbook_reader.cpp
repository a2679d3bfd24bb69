#include "excel/format/workbook_reader.h"

#include "excel/format/biff_records.h"
#include "excel/format/formula_result.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace excel {

using namespace biff;

namespace {

constexpr std::uint16_t window2Active = 0x0400;
// The size of the usual records of one cell (LABELSST, RK), header included: a sheet's cells are about its
// substream's size divided by this.
constexpr qsizetype cellRecordSize = 14;
// The kinds of sheet a BOUNDSHEET names: a worksheet (or dialog), and a VBA module, which has no substream.
constexpr std::uint8_t worksheetKind = 0;
constexpr std::uint8_t moduleKind = 6;

// A tab as the globals list it.
struct SheetEntry {
    QString name;
    std::uint32_t offset = 0;
    std::uint8_t kind = worksheetKind;
    QByteArray boundSheet;
};

// What the globals substream says about the workbook; its shared strings go into the workbook's text pool.
struct Globals {
    std::vector<SheetEntry> sheets;
    // Shared string i is text firstString + i of the pool.
    std::uint32_t firstString = 0;
    std::uint32_t stringCount = 0;
    // The font runs of the shared strings that have them, by their index.
    QHash<std::uint32_t, QByteArray> stringRuns;
    int activeTab = -1;
    qsizetype end = 0;
};

// Checks that a record is a BIFF8 BOF of the given substream type.
void expectBof(const Record& record, std::uint16_t type) {
    if (record.id != Bof)
        throw BadData{};
    ByteReader reader(record.data);
    if (reader.u16() != biff8Version || reader.u16() != type)
        throw BadData{};
}

// Refuses a record whose length no real file gives it: a walk that has lost its step lands on such ones.
void checkLength(const Record& record) {
    const qsizetype length = record.data.size();
    const auto exactly = [&](qsizetype wanted) {
        if (length != wanted)
            throw BadData{};
    };
    switch (record.id) {
    case Eof:
        return exactly(0);
    case Bof:
        return exactly(16);
    case Window1:
        return exactly(18);
    case Number:
        return exactly(14);
    case Rk:
    case LabelSst:
        return exactly(10);
    case BoolErr:
        // LibreOffice writes one byte more.
        if (length < 8 || length > 9)
            throw BadData{};
        return;
    case Blank:
        return exactly(6);
    case Row:
        return exactly(16);
    case Dimensions:
        return exactly(14);
    case MulRk:
        if (length < 12 || (length - 6) % 6 != 0)
            throw BadData{};
        return;
    case MulBlank:
        if (length < 8 || length % 2 != 0)
            throw BadData{};
        return;
    case Formula:
        if (length < 22)
            throw BadData{};
        return;
    default:
        return;
    }
}

// Reads the next record of a substream that ends before `limit`, checked as above.
Record nextRecord(RecordReader& records, qsizetype limit) {
    const Record record = records.next();
    if (records.position() > limit)
        throw BadData{};
    checkLength(record);
    return record;
}

// Reads the shared strings of an SST record and the CONTINUE records after it into `texts`.
void readSharedStrings(const Record& sst, RecordReader& records, TextPool& texts, Globals& globals) {
    std::vector<QByteArrayView> parts{sst.data};
    while (records.peekId() == Continue)
        parts.push_back(records.next().data);
    ContinuedReader reader(std::move(parts));
    reader.u32();
    const std::uint32_t unique = reader.u32();
    globals.firstString = texts.size();
    globals.stringCount = 0;
    QByteArray runs;
    for (; globals.stringCount < unique && !reader.atEnd(); ++globals.stringCount) {
        texts.append(reader.richString(&runs));
        if (!runs.isEmpty())
            globals.stringRuns.insert(globals.stringCount, runs);
    }
}

// Reads the globals; every record the component does not model goes to `kept`.
Globals readGlobals(QByteArrayView stream, qsizetype limit, TextPool& texts, KeptBook& kept) {
    RecordReader records(stream, 0);
    const Record bof = nextRecord(records, limit);
    expectBof(bof, globalsType);
    kept.globals.push_back({Bof, bof.data.toByteArray()});
    Globals globals;
    for (;;) {
        const Record record = nextRecord(records, limit);
        ByteReader data(record.data);
        switch (record.id) {
        case Eof:
            globals.end = records.position();
            return globals;
        case FilePass:
        case Bof:
            throw BadData{};
        case Window1:
            if (globals.activeTab < 0) {
                data.skip(10);
                globals.activeTab = data.u16();
            }
            kept.globals.push_back({record.id, record.data.toByteArray()});
            break;
        case BoundSheet: {
            SheetEntry entry;
            entry.offset = data.u32();
            data.u8();
            entry.kind = data.u8();
            entry.name = shortUnicodeString(data);
            if (data.remaining() != 0)
                throw BadData{};
            entry.boundSheet = record.data.toByteArray();
            if (globals.sheets.size() == maxSheets)
                throw BadData{};
            globals.sheets.push_back(entry);
            kept.globals.push_back({BoundSheet, {}});
            break;
        }
        case Sst:
            readSharedStrings(record, records, texts, globals);
            kept.globals.push_back({Sst, {}});
            break;
        case ExtSst:
            break;
        default:
            kept.globals.push_back({record.id, record.data.toByteArray()});
            break;
        }
    }
}

// The value of an RK number.
double rkValue(std::uint32_t rk) {
    double value;
    if (rk & 0x02) {
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        const std::uint64_t bits = std::uint64_t(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) ? value / 100.0 : value;
}

// Copies a substream nested in another (a chart in a worksheet) from its BOF to its EOF into `records`.
void copyNested(const Record& bof, RecordReader& walk, qsizetype limit, std::vector<RawRecord>& records) {
    expectBof(bof, chartType);
    records.push_back({Bof, bof.data.toByteArray()});
    for (int depth = 1; depth > 0;) {
        const Record record = nextRecord(walk, limit);
        if (record.id == Bof)
            ++depth;
        else if (record.id == Eof)
            --depth;
        records.push_back({record.id, record.data.toByteArray()});
    }
}

// Reads the substream of one worksheet into `sheet`; the records it does not model go to the sheet's
// kept records.
class SheetReader {
public:
    SheetReader(Sheet& sheet, TextPool& texts, const Globals& globals)
        : sheet_(sheet), texts_(texts), globals_(globals) {}

    // Reads the substream from `offset`, which must end before `limit`; returns the offset past its EOF.
    qsizetype read(QByteArrayView stream, std::uint32_t offset, qsizetype limit) {
        RecordReader records(stream, offset);
        const Record bof = nextRecord(records, limit);
        expectBof(bof, worksheetType);
        kept_->before.push_back({Bof, bof.data.toByteArray()});
        // Room for the cells of the usual records up to `limit`, never more than the stream holds.
        const qsizetype end = std::min(limit, stream.size());
        cells_.reserve(static_cast<std::size_t>(std::max<qsizetype>(end - offset, 0) / cellRecordSize));
        for (;;) {
            const Record record = nextRecord(records, limit);
            if (record.id == Eof)
                break;
            if (record.id == Bof)
                copyNested(record, records, limit, current());
            else
                readRecord(record, records, limit);
        }
        sheet_.load(std::move(cells_));
        applySelection();
        return records.position();
    }

    // True when the sheet's window says it is the active sheet.
    bool isActive() const { return active_; }
    // The records kept for the sheet.
    std::shared_ptr<KeptSheet> kept() const { return kept_; }

private:
    // The list the records read now belong to: before the cells or after them.
    std::vector<RawRecord>& current() { return inTable_ ? kept_->after : kept_->before; }
    void keep(const Record& record) { current().push_back({record.id, record.data.toByteArray()}); }

    // Reads the row, column and format of a cell record.
    void cellPosition(ByteReader& data) {
        row_ = data.u16() + 1;
        column_ = data.u16() + 1;
        format_ = data.u16();
        inTable_ = true;
        arrive();
    }

    // A record for the current cell replaces the records that an earlier one for the same cell kept.
    void arrive() {
        if (column_ > maxColumns)
            return;
        const std::int64_t key = Cell::keyOf(row_, column_);
        if (key <= lastKey_)
            sheet_.keptCells().forget(row_, column_);
        lastKey_ = std::max(lastKey_, key);
    }

    // A cell of the sheet holding a value, unless it lies beyond the sheet's last column.
    void put(const Cell& cell) {
        if (column_ <= maxColumns)
            cells_.push_back(cell);
    }
    // A blank cell keeping its format, joined to the run of blanks before it.
    void putBlank() {
        if (column_ <= maxColumns)
            appendCell(cells_, Cell::blank(row_, column_, format_));
    }
    // A cell holding `text`.
    void putText(QString text) { put(Cell::text(row_, column_, format_, texts_.append(std::move(text)))); }
    // Keeps the records of a cell that the component does not model, or the font runs of a cell's shared
    // string.
    void keep(QByteArray records, QByteArray runs = {}) {
        if (column_ <= maxColumns)
            sheet_.keptCells().keep(row_, column_, {std::move(records), std::move(runs)});
    }

    void readRecord(const Record& record, RecordReader& records, qsizetype limit) {
        ByteReader data(record.data);
        switch (record.id) {
        case LabelSst: {
            cellPosition(data);
            const std::uint32_t index = data.u32();
            if (index >= globals_.stringCount)
                throw BadData{};
            put(Cell::text(row_, column_, format_, globals_.firstString + index));
            if (globals_.stringRuns.contains(index))
                keep({}, globals_.stringRuns.value(index));
            break;
        }
        case Label:
            cellPosition(data);
            putText(unicodeString(data));
            break;
        case RString:
            cellPosition(data);
            putText(unicodeString(data));
            keep(record.whole().toByteArray());
            break;
        case Number:
            cellPosition(data);
            put(Cell::number(row_, column_, format_, data.f64()));
            break;
        case Rk:
            cellPosition(data);
            put(Cell::number(row_, column_, format_, rkValue(data.u32())));
            break;
        case MulRk:
            readMultiple(data, 6);
            break;
        case Blank:
            cellPosition(data);
            putBlank();
            break;
        case MulBlank:
            readMultiple(data, 2);
            break;
        case BoolErr: {
            cellPosition(data);
            const std::uint8_t value = data.u8();
            put(data.u8() != 0 ? Cell::error(row_, column_, format_, value)
                               : Cell::boolean(row_, column_, format_, value != 0));
            break;
        }
        case Formula:
            readFormula(record, records, limit);
            break;
        case Row:
            inTable_ = true;
            kept_->rows[data.u16() + 1] = record.data.toByteArray();
            break;
        case Dimensions:
            if (!inTable_)
                kept_->before.push_back({Dimensions, {}});
            inTable_ = true;
            break;
        case String:
        case ShrFmla:
        case Array:
        case Table:
        case Index:
        case DbCell:
            // Belong to a formula read before, or point into the stream: the writer makes its own.
            break;
        case Window2:
            active_ = (data.u16() & window2Active) != 0;
            keep(record);
            break;
        case Pane:
            data.skip(8);
            activePane_ = data.u8();
            keep(record);
            break;
        case Selection:
            readSelection(data);
            keep(record);
            break;
        default:
            keep(record);
            break;
        }
    }

    // Reads a MULRK (6 bytes a cell) or MULBLANK (2 bytes a cell).
    void readMultiple(ByteReader& data, qsizetype cellSize) {
        row_ = data.u16() + 1;
        const int firstColumn = data.u16() + 1;
        const qsizetype count = (data.remaining() - 2) / cellSize;
        inTable_ = true;
        for (qsizetype i = 0; i < count; ++i) {
            column_ = static_cast<int>(firstColumn + i);
            format_ = data.u16();
            arrive();
            if (cellSize == 6)
                put(Cell::number(row_, column_, format_, rkValue(data.u32())));
            else
                putBlank();
        }
    }

    // Reads a formula with the records that belong to it: a shared formula, array or table it starts,
    // and the text of its result. A result text that cannot be read is dropped, and the formula kept
    // with an empty text as its result. A formula whose result is no value leaves its cell blank.
    void readFormula(const Record& record, RecordReader& records, qsizetype limit) {
        ByteReader data(record.data);
        cellPosition(data);
        data.skip(14);
        const std::uint16_t formulaLength = data.u16();
        data.skip(formulaLength);
        QByteArray kept = record.whole().toByteArray();
        while (records.peekId() == ShrFmla || records.peekId() == Array || records.peekId() == Table)
            kept += nextRecord(records, limit).whole();
        const FormulaResult result = formulaResult(record.data);
        if (result.kind == FormulaResult::Number)
            put(Cell::number(row_, column_, format_, result.number));
        else if (result.kind == FormulaResult::Boolean)
            put(Cell::boolean(row_, column_, format_, result.code != 0));
        else if (result.kind == FormulaResult::Error)
            put(Cell::error(row_, column_, format_, result.code));
        if (result.kind != FormulaResult::Text || records.peekId() != String) {
            if (result.kind == FormulaResult::Text || result.kind == FormulaResult::EmptyText)
                putBlank();
            keep(kept);
            return;
        }
        const Record string = nextRecord(records, limit);
        std::vector<QByteArrayView> parts{string.data};
        QByteArray stringRecords = string.whole().toByteArray();
        while (records.peekId() == Continue) {
            const Record part = nextRecord(records, limit);
            parts.push_back(part.data);
            stringRecords += part.whole();
        }
        try {
            ContinuedReader text(std::move(parts));
            const std::uint16_t count = text.u16();
            const std::uint8_t flags = text.u8();
            putText(text.characters(count, flags));
            keep(kept + stringRecords);
        } catch (const BadData&) {
            markEmptyText(kept);
            putBlank();
            keep(kept);
        }
    }

    void readSelection(ByteReader& data) {
        const std::uint8_t pane = data.u8();
        if (pane != activePane_ && selectionRead_)
            return;
        const int row = data.u16() + 1;
        const int column = data.u16() + 1;
        const std::uint16_t activeRef = data.u16();
        const std::uint16_t refs = data.u16();
        if (column > maxColumns)
            return;
        CellRect rect = CellRect::cell(row, column);
        for (std::uint16_t i = 0; i < refs; ++i) {
            const int firstRow = data.u16() + 1;
            const int lastRow = data.u16() + 1;
            const int firstColumn = data.u8() + 1;
            const int lastColumn = data.u8() + 1;
            const CellRect ref{firstRow, firstColumn, lastRow, lastColumn};
            if (i == activeRef && ref.isOnSheet() && ref.contains(row, column))
                rect = ref;
        }
        selection_ = rect;
        activeRow_ = row;
        activeColumn_ = column;
        selectionRead_ = pane == activePane_;
    }

    void applySelection() {
        if (activeRow_ > 0)
            sheet_.select(selection_, activeRow_, activeColumn_);
    }

    Sheet& sheet_;
    TextPool& texts_;
    const Globals& globals_;
    std::vector<Cell> cells_;
    std::shared_ptr<KeptSheet> kept_ = std::make_shared<KeptSheet>();
    bool inTable_ = false;
    int row_ = 0;
    int column_ = 0;
    // The furthest position that a cell record named so far.
    std::int64_t lastKey_ = -1;
    std::uint16_t format_ = defaultCellFormat;
    bool active_ = false;
    std::uint8_t activePane_ = 3;
    bool selectionRead_ = false;
    CellRect selection_;
    int activeRow_ = 0;
    int activeColumn_ = 0;
};

// Copies a substream that is no worksheet, from its BOF to its EOF.
QByteArray copySubstream(QByteArrayView stream, std::uint32_t offset, qsizetype limit) {
    RecordReader records(stream, offset);
    const Record bof = nextRecord(records, limit);
    if (bof.id != Bof)
        throw BadData{};
    for (int depth = 1; depth > 0;) {
        const Record record = nextRecord(records, limit);
        if (record.id == Bof)
            ++depth;
        else if (record.id == Eof)
            --depth;
    }
    return stream.sliced(offset, records.position() - offset).toByteArray();
}

} // namespace

std::unique_ptr<Book> readWorkbookStream(QByteArrayView stream, const QString& name,
                                         compound::Entry otherStreams) {
    auto kept = std::make_shared<KeptBook>();
    kept->otherStreams = std::move(otherStreams);
    auto book = std::make_unique<Book>(name);
    const Globals globals = readGlobals(stream, stream.size(), book->texts(), *kept);
    // Every substream in stream order: a worksheet (its index in the book) or another tab (-1).
    struct Pending {
        std::uint32_t offset;
        int tab;
        int sheet;
    };
    std::vector<Pending> pending;
    int activeIndex = -1;
    for (std::size_t tab = 0; tab < globals.sheets.size(); ++tab) {
        const SheetEntry& entry = globals.sheets[tab];
        if (entry.kind == moduleKind)
            continue;
        if (entry.kind != worksheetKind) {
            pending.push_back({entry.offset, static_cast<int>(tab), -1});
            continue;
        }
        if (static_cast<int>(tab) == globals.activeTab)
            activeIndex = book->sheetCount();
        pending.push_back({entry.offset, static_cast<int>(tab), book->sheetCount()});
        book->insertSheet(book->sheetCount(), entry.name);
    }
    if (book->sheetCount() == 0)
        throw BadData{};
    // Substreams are read in stream order, each where the one before it ended: every byte is read at most
    // once, and a substream that no BOUNDSHEET names (one whose entry was lost) is no gap left unread.
    std::sort(pending.begin(), pending.end(),
              [](const Pending& a, const Pending& b) { return a.offset < b.offset; });
    qsizetype end = globals.end;
    int pagedIndex = -1;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Pending& substream = pending[i];
        if (substream.offset != end)
            throw BadData{};
        const qsizetype limit = i + 1 < pending.size() ? pending[i + 1].offset : stream.size();
        const SheetEntry& entry = globals.sheets[substream.tab];
        if (substream.sheet < 0) {
            KeptTab other{entry.boundSheet, copySubstream(stream, substream.offset, limit), substream.tab,
                          -1};
            end = substream.offset + other.substream.size();
            kept->otherTabs.push_back(std::move(other));
            continue;
        }
        Sheet& sheet = book->sheet(substream.sheet);
        SheetReader reader(sheet, book->texts(), globals);
        end = reader.read(stream, substream.offset, limit);
        reader.kept()->boundSheet = entry.boundSheet;
        reader.kept()->tab = substream.tab;
        sheet.setKept(reader.kept());
        if (reader.isActive() && (pagedIndex < 0 || substream.sheet < pagedIndex))
            pagedIndex = substream.sheet;
    }
    // Each other tab follows the worksheet before it in the tab order.
    std::sort(kept->otherTabs.begin(), kept->otherTabs.end(),
              [](const KeptTab& a, const KeptTab& b) { return a.tab < b.tab; });
    for (KeptTab& other : kept->otherTabs) {
        for (int s = 0; s < book->sheetCount(); ++s) {
            const int tab = book->sheet(s).kept()->tab;
            if (tab < other.tab)
                other.afterTab = std::max(other.afterTab, tab);
        }
    }
    book->setKept(std::move(kept));
    book->setActiveIndex(activeIndex >= 0 ? activeIndex : std::max(pagedIndex, 0));
    book->texts().dropUnused();
    return book;
}

} // namespace excel
