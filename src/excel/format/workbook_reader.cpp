#include "excel/format/workbook_reader.h"

#include "excel/format/biff_records.h"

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

// A sheet as the globals list it.
struct SheetEntry {
    QString name;
    std::uint32_t offset = 0;
    bool isWorksheet = false;
};

// What the globals substream says about the workbook; its shared strings go into the workbook's text pool.
struct Globals {
    std::vector<SheetEntry> sheets;
    // Shared string i is text firstString + i of the pool.
    std::uint32_t firstString = 0;
    std::uint32_t stringCount = 0;
    int activeTab = -1;
};

// Checks that a record is a BIFF8 BOF of the given substream type.
void expectBof(const Record& record, std::uint16_t type) {
    if (record.id != Bof)
        throw BadData{};
    ByteReader reader(record.data);
    if (reader.u16() != biff8Version || reader.u16() != type)
        throw BadData{};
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
    for (; globals.stringCount < unique && !reader.atEnd(); ++globals.stringCount)
        texts.append(reader.richString());
}

Globals readGlobals(QByteArrayView stream, TextPool& texts) {
    RecordReader records(stream, 0);
    expectBof(records.next(), globalsType);
    Globals globals;
    for (;;) {
        const Record record = records.next();
        ByteReader data(record.data);
        switch (record.id) {
        case Eof:
            return globals;
        case FilePass:
            throw BadData{};
        case Window1:
            if (globals.activeTab < 0) {
                data.skip(10);
                globals.activeTab = data.u16();
            }
            break;
        case BoundSheet: {
            SheetEntry entry;
            entry.offset = data.u32();
            data.u8();
            entry.isWorksheet = data.u8() == 0;
            entry.name = shortUnicodeString(data);
            if (globals.sheets.size() == maxSheets)
                throw BadData{};
            globals.sheets.push_back(entry);
            break;
        }
        case Sst:
            readSharedStrings(record, records, texts, globals);
            break;
        default:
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

// Reads the substream of one worksheet into `sheet`; true when the sheet says it is the active one.
class SheetReader {
public:
    SheetReader(Sheet& sheet, TextPool& texts, const Globals& globals)
        : sheet_(sheet), texts_(texts), globals_(globals) {}

    // Reads the substream at `offset`, about `size` bytes long; returns the stream offset just past its EOF.
    qsizetype read(QByteArrayView stream, std::uint32_t offset, qsizetype size) {
        RecordReader records(stream, offset);
        expectBof(records.next(), worksheetType);
        cells_.reserve(static_cast<std::size_t>(size / cellRecordSize));
        for (;;) {
            const Record record = records.next();
            if (record.id == Eof)
                break;
            readRecord(record, records);
        }
        sheet_.load(std::move(cells_));
        applySelection();
        return records.position();
    }

    // True when the sheet's window says it is the active sheet.
    bool isActive() const { return active_; }

private:
    // Reads the row, column and format of a cell record; false for a column beyond the sheet.
    bool cellPosition(ByteReader& data) {
        row_ = data.u16() + 1;
        column_ = data.u16() + 1;
        format_ = data.u16();
        return column_ <= maxColumns;
    }

    // Where a cell record puts its value: row, column and format.
    struct Position {
        int row;
        int column;
        std::uint16_t format;
    };
    Position position() const { return {row_, column_, format_}; }

    // A cell holding `text` at `at`.
    void putText(const Position& at, QString text) {
        cells_.push_back(Cell::text(at.row, at.column, at.format, texts_.append(std::move(text))));
    }

    void readRecord(const Record& record, RecordReader& records) {
        ByteReader data(record.data);
        switch (record.id) {
        case LabelSst:
            if (cellPosition(data)) {
                const std::uint32_t index = data.u32();
                if (index >= globals_.stringCount)
                    throw BadData{};
                cells_.push_back(Cell::text(row_, column_, format_, globals_.firstString + index));
            }
            break;
        case Label:
            if (cellPosition(data))
                putText(position(), unicodeString(data));
            break;
        case Number:
            if (cellPosition(data))
                cells_.push_back(Cell::number(row_, column_, format_, data.f64()));
            break;
        case Rk:
            if (cellPosition(data))
                cells_.push_back(Cell::number(row_, column_, format_, rkValue(data.u32())));
            break;
        case MulRk:
            readMulRk(data);
            break;
        case BoolErr:
            if (cellPosition(data)) {
                const std::uint8_t value = data.u8();
                putSpecial(data.u8() ? 2 : 1, value);
            }
            break;
        case Formula:
            readFormula(data);
            break;
        case String:
            readFormulaText(record, records);
            break;
        case Window2:
            active_ = (data.u16() & window2Active) != 0;
            break;
        case Pane:
            data.skip(8);
            activePane_ = data.u8();
            break;
        case Selection:
            readSelection(data);
            break;
        default:
            break;
        }
    }

    void readMulRk(ByteReader& data) {
        row_ = data.u16() + 1;
        const int firstColumn = data.u16() + 1;
        const qsizetype count = (data.remaining() - 2) / 6;
        for (qsizetype i = 0; i < count; ++i) {
            const std::uint16_t format = data.u16();
            const double value = rkValue(data.u32());
            const auto column = static_cast<int>(firstColumn + i);
            if (column <= maxColumns)
                cells_.push_back(Cell::number(row_, column, format, value));
        }
    }

    void readFormula(ByteReader& data) {
        pendingText_.reset();
        if (!cellPosition(data))
            return;
        const QByteArrayView result = data.bytes(8);
        if (std::uint8_t(result[6]) != 0xFF || std::uint8_t(result[7]) != 0xFF) {
            ByteReader number(result);
            cells_.push_back(Cell::number(row_, column_, format_, number.f64()));
            return;
        }
        const auto kind = std::uint8_t(result[0]);
        if (kind == 0)
            pendingText_ = position();
        else
            putSpecial(kind, std::uint8_t(result[2]));
    }

    // A boolean (kind 1) or error (kind 2) cell at the position read last; other kinds hold nothing.
    void putSpecial(std::uint8_t kind, std::uint8_t value) {
        if (kind == 1)
            cells_.push_back(Cell::boolean(row_, column_, format_, value != 0));
        else if (kind == 2)
            cells_.push_back(Cell::error(row_, column_, format_, value));
    }

    // The text result of the formula read last; SHRFMLA, ARRAY or TABLE records may stand between them.
    void readFormulaText(const Record& record, RecordReader& records) {
        std::vector<QByteArrayView> parts{record.data};
        while (records.peekId() == Continue)
            parts.push_back(records.next().data);
        if (!pendingText_)
            return;
        ContinuedReader text(std::move(parts));
        const std::uint16_t count = text.u16();
        const std::uint8_t flags = text.u8();
        putText(*pendingText_, text.characters(count, flags));
        pendingText_.reset();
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
    int row_ = 0;
    int column_ = 0;
    std::uint16_t format_ = 0;
    bool active_ = false;
    std::uint8_t activePane_ = 3;
    bool selectionRead_ = false;
    CellRect selection_;
    int activeRow_ = 0;
    int activeColumn_ = 0;
    std::optional<Position> pendingText_;
};

} // namespace

std::unique_ptr<Book> readWorkbookStream(QByteArrayView stream, const QString& name) {
    auto book = std::make_unique<Book>(name);
    const Globals globals = readGlobals(stream, book->texts());
    struct Pending {
        std::uint32_t offset;
        int index;
    };
    std::vector<Pending> pending;
    int activeIndex = -1;
    for (std::size_t tab = 0; tab < globals.sheets.size(); ++tab) {
        const SheetEntry& entry = globals.sheets[tab];
        if (!entry.isWorksheet)
            continue;
        if (static_cast<int>(tab) == globals.activeTab)
            activeIndex = book->sheetCount();
        pending.push_back({entry.offset, book->sheetCount()});
        book->insertSheet(book->sheetCount(), entry.name);
    }
    if (pending.empty())
        throw BadData{};
    // Substreams are read in stream order and may not overlap, so every byte is read at most once.
    std::sort(pending.begin(), pending.end(),
              [](const Pending& a, const Pending& b) { return a.offset < b.offset; });
    qsizetype end = 0;
    int pagedIndex = -1;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Pending& sheet = pending[i];
        if (sheet.offset < end)
            throw BadData{};
        const qsizetype next = i + 1 < pending.size() ? pending[i + 1].offset : stream.size();
        SheetReader reader(book->sheet(sheet.index), book->texts(), globals);
        end = reader.read(stream, sheet.offset, std::min(next, stream.size()) - sheet.offset);
        if (reader.isActive() && (pagedIndex < 0 || sheet.index < pagedIndex))
            pagedIndex = sheet.index;
    }
    book->setActiveIndex(activeIndex >= 0 ? activeIndex : std::max(pagedIndex, 0));
    book->texts().dropUnused();
    return book;
}

} // namespace excel
