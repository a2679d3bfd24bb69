#include "excel/format/workbook_reader.h"

#include "excel/format/biff_records.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace excel {

using namespace biff;

namespace {

constexpr std::uint16_t window2Active = 0x0400;

// A sheet as the globals list it.
struct SheetEntry {
    QString name;
    std::uint32_t offset = 0;
    bool isWorksheet = false;
};

// What the globals substream says about the workbook.
struct Globals {
    std::vector<SheetEntry> sheets;
    QStringList strings;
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

// Reads the shared strings of an SST record and the CONTINUE records after it.
QStringList readSharedStrings(const Record& sst, RecordReader& records) {
    std::vector<QByteArrayView> parts{sst.data};
    while (records.peekId() == Continue)
        parts.push_back(records.next().data);
    ContinuedReader reader(std::move(parts));
    reader.u32();
    const std::uint32_t unique = reader.u32();
    QStringList strings;
    for (std::uint32_t i = 0; i < unique && !reader.atEnd(); ++i)
        strings.append(reader.richString());
    return strings;
}

Globals readGlobals(QByteArrayView stream) {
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
            globals.sheets.push_back(entry);
            break;
        }
        case Sst:
            globals.strings = readSharedStrings(record, records);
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

// The text of a boolean cell.
QString booleanText(std::uint8_t value) {
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// Reads the substream of one worksheet into `sheet`; true when the sheet says it is the active one.
class SheetReader {
public:
    SheetReader(Sheet& sheet, const QStringList& strings) : sheet_(sheet), strings_(strings) {}

    // Reads the substream at `offset`; returns the stream offset just past its EOF.
    qsizetype read(QByteArrayView stream, std::uint32_t offset) {
        RecordReader records(stream, offset);
        expectBof(records.next(), worksheetType);
        for (;;) {
            const Record record = records.next();
            if (record.id == Eof)
                break;
            readRecord(record, records);
        }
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
        data.u16();
        return column_ <= maxColumns;
    }

    void put(int column, const Variant& value) { sheet_.setValue(row_, column, value); }

    void readRecord(const Record& record, RecordReader& records) {
        ByteReader data(record.data);
        switch (record.id) {
        case LabelSst:
            if (cellPosition(data)) {
                const std::uint32_t index = data.u32();
                if (index >= static_cast<std::uint32_t>(strings_.size()))
                    throw BadData{};
                put(column_, strings_[index]);
            }
            break;
        case Label:
            if (cellPosition(data))
                put(column_, unicodeString(data));
            break;
        case Number:
            if (cellPosition(data))
                put(column_, data.f64());
            break;
        case Rk:
            if (cellPosition(data))
                put(column_, rkValue(data.u32()));
            break;
        case MulRk:
            readMulRk(data);
            break;
        case BoolErr:
            if (cellPosition(data)) {
                const std::uint8_t value = data.u8();
                put(column_, data.u8() ? errorText(value) : booleanText(value));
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
            data.u16();
            const double value = rkValue(data.u32());
            const auto column = static_cast<int>(firstColumn + i);
            if (column <= maxColumns)
                put(column, value);
        }
    }

    void readFormula(ByteReader& data) {
        pendingText_.reset();
        if (!cellPosition(data))
            return;
        const QByteArrayView result = data.bytes(8);
        if (std::uint8_t(result[6]) != 0xFF || std::uint8_t(result[7]) != 0xFF) {
            ByteReader number(result);
            put(column_, number.f64());
            return;
        }
        const auto kind = std::uint8_t(result[0]);
        const auto value = std::uint8_t(result[2]);
        if (kind == 0)
            pendingText_ = {row_, column_};
        else if (kind == 1)
            put(column_, booleanText(value));
        else if (kind == 2)
            put(column_, errorText(value));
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
        sheet_.setValue(pendingText_->first, pendingText_->second, text.characters(count, flags));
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
    const QStringList& strings_;
    int row_ = 0;
    int column_ = 0;
    bool active_ = false;
    std::uint8_t activePane_ = 3;
    bool selectionRead_ = false;
    CellRect selection_;
    int activeRow_ = 0;
    int activeColumn_ = 0;
    std::optional<std::pair<int, int>> pendingText_;
};

} // namespace

std::unique_ptr<Book> readWorkbookStream(QByteArrayView stream, const QString& name) {
    const Globals globals = readGlobals(stream);
    auto book = std::make_unique<Book>(name);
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
    for (const Pending& sheet : pending) {
        if (sheet.offset < end)
            throw BadData{};
        SheetReader reader(book->sheet(sheet.index), globals.strings);
        end = reader.read(stream, sheet.offset);
        if (reader.isActive() && (pagedIndex < 0 || sheet.index < pagedIndex))
            pagedIndex = sheet.index;
    }
    book->setActiveIndex(activeIndex >= 0 ? activeIndex : std::max(pagedIndex, 0));
    return book;
}

} // namespace excel
