#include "excel/format/workbook_writer.h"

#include "excel/format/biff_records.h"

#include <QHash>

namespace excel {

using namespace biff;

namespace {

constexpr std::uint16_t unicodeCodePage = 1200;
// Shown gridlines, headers, zeros, default header colour, outline symbols.
constexpr std::uint16_t window2Shown = 0x00B6;
constexpr std::uint16_t window2ActiveTab = 0x0600;
// Strings per bucket of the EXTSST index: at least 8, and no more than 128 buckets.
std::uint16_t stringsPerBucket(qsizetype strings) {
    return static_cast<std::uint16_t>(std::clamp<qsizetype>((strings + 127) / 128, 8, 0xFFFF));
}
// Streams shorter than this would go into the compound file's small-block stream, which some readers refuse.
constexpr qsizetype minimumStreamSize = 4096;

// The shared strings of a workbook and the index of each.
struct SharedStrings {
    QStringList strings;
    QHash<QString, std::uint32_t> index;
    std::uint32_t uses = 0;

    std::uint32_t add(const QString& text) {
        ++uses;
        const auto found = index.constFind(text);
        if (found != index.constEnd())
            return *found;
        const auto position = static_cast<std::uint32_t>(strings.size());
        index.insert(text, position);
        strings.append(text);
        return position;
    }
};

void writeBof(RecordWriter& out, std::uint16_t type) {
    out.begin(Bof);
    out.u16(biff8Version);
    out.u16(type);
    out.u16(0x0DBB);
    out.u16(0x07CC);
    out.u32(0x000100C1);
    out.u32(0x00000406);
    out.end();
}

void writeWindow1(RecordWriter& out, int activeSheet) {
    out.begin(Window1);
    out.u16(0x0168);
    out.u16(0x001E);
    out.u16(0x3A5C);
    out.u16(0x2328);
    out.u16(0x0038);
    out.u16(static_cast<std::uint16_t>(activeSheet));
    out.u16(0);
    out.u16(1);
    out.u16(600);
    out.end();
}

void writeFont(RecordWriter& out) {
    static const QString face = QStringLiteral("Arial");
    out.begin(Font);
    out.u16(200);
    out.u16(0);
    out.u16(0x7FFF);
    out.u16(400);
    out.u16(0);
    out.u8(0);
    out.u8(0);
    out.u8(0);
    out.u8(0);
    out.u8(static_cast<std::uint8_t>(face.size()));
    out.u8(0);
    out.characters(face, 0, face.size(), false);
    out.end();
}

void writeXf(RecordWriter& out, bool style) {
    out.begin(Xf);
    out.u16(0);
    out.u16(0);
    out.u16(style ? 0xFFF5 : 0x0001);
    out.u8(0x20);
    out.u8(0);
    out.u8(0);
    out.u8(0);
    out.u32(0);
    out.u32(0);
    out.u16(0x20C0);
    out.end();
}

void writeNormalStyle(RecordWriter& out) {
    out.begin(Style);
    out.u16(0x8000);
    out.u8(0);
    out.u8(0xFF);
    out.end();
}

// Writes the sheet's entry in the globals; returns where its substream offset is to be filled in.
qsizetype writeBoundSheet(RecordWriter& out, const QString& name) {
    const QString shortName = name.left(255);
    const bool wide = !fitsInOneByte(shortName);
    out.begin(BoundSheet);
    const qsizetype offsetField = out.position();
    out.u32(0);
    out.u8(0);
    out.u8(0);
    out.u8(static_cast<std::uint8_t>(shortName.size()));
    out.u8(wide ? 1 : 0);
    out.characters(shortName, 0, shortName.size(), wide);
    out.end();
    return offsetField;
}

// Where one shared string starts, for the EXTSST index.
struct StringStart {
    qsizetype streamOffset;
    std::uint16_t recordOffset;
};

// Writes the SST and its CONTINUE records; strings are split between records as the format allows.
std::vector<StringStart> writeSharedStrings(RecordWriter& out, const SharedStrings& shared) {
    std::vector<StringStart> starts;
    const std::uint16_t bucket = stringsPerBucket(shared.strings.size());
    qsizetype recordStart = out.position();
    out.begin(Sst);
    out.u32(shared.uses);
    out.u32(static_cast<std::uint32_t>(shared.strings.size()));
    const auto nextRecord = [&] {
        out.end();
        recordStart = out.position();
        out.begin(Continue);
    };
    for (qsizetype i = 0; i < shared.strings.size(); ++i) {
        const QString text = shared.strings[i].left(0xFFFF);
        const bool wide = !fitsInOneByte(text);
        const int charSize = wide ? 2 : 1;
        if (out.room() < 3 + charSize)
            nextRecord();
        if (i % bucket == 0)
            starts.push_back({out.position(), static_cast<std::uint16_t>(out.position() - recordStart)});
        out.u16(static_cast<std::uint16_t>(text.size()));
        out.u8(wide ? 1 : 0);
        qsizetype written = 0;
        while (written < text.size()) {
            if (out.room() < charSize) {
                nextRecord();
                out.u8(wide ? 1 : 0);
            }
            const qsizetype count = std::min<qsizetype>(text.size() - written, out.room() / charSize);
            out.characters(text, written, count, wide);
            written += count;
        }
    }
    out.end();
    return starts;
}

void writeExtSst(RecordWriter& out, const SharedStrings& shared, const std::vector<StringStart>& starts) {
    out.begin(ExtSst);
    out.u16(stringsPerBucket(shared.strings.size()));
    for (const StringStart& start : starts) {
        out.u32(static_cast<std::uint32_t>(start.streamOffset));
        out.u16(start.recordOffset);
        out.u16(0);
    }
    out.end();
}

void writeCellHeader(RecordWriter& out, std::uint16_t id, int row, int column) {
    out.begin(id);
    out.u16(static_cast<std::uint16_t>(row - 1));
    out.u16(static_cast<std::uint16_t>(column - 1));
    out.u16(defaultCellFormat);
}

void writeDimensions(RecordWriter& out, const Sheet& sheet) {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = maxColumns + 1;
    int lastColumn = 0;
    for (const Cell& cell : sheet.cells()) {
        if (firstRow == 0)
            firstRow = cell.row();
        lastRow = cell.row();
        firstColumn = std::min(firstColumn, cell.column());
        lastColumn = std::max(lastColumn, cell.column());
    }
    out.begin(Dimensions);
    out.u32(firstRow == 0 ? 0 : static_cast<std::uint32_t>(firstRow - 1));
    out.u32(static_cast<std::uint32_t>(lastRow));
    out.u16(static_cast<std::uint16_t>(firstRow == 0 ? 0 : firstColumn - 1));
    out.u16(static_cast<std::uint16_t>(lastColumn));
    out.u16(0);
    out.end();
}

void writeSelection(RecordWriter& out, const Sheet& sheet) {
    const CellRect& rect = sheet.selection();
    out.begin(Selection);
    out.u8(3);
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

void writeSheet(RecordWriter& out, const Sheet& sheet, bool active, SharedStrings& shared) {
    writeBof(out, worksheetType);
    writeDimensions(out, sheet);
    for (const Cell& cell : sheet.cells()) {
        const Variant value = sheet.value(cell);
        if (value.isNumber()) {
            writeCellHeader(out, Number, cell.row(), cell.column());
            out.f64(value.toNumber());
        } else {
            writeCellHeader(out, LabelSst, cell.row(), cell.column());
            out.u32(shared.add(value.toText()));
        }
        out.end();
    }
    out.begin(Window2);
    out.u16(active ? window2Shown | window2ActiveTab : window2Shown);
    out.u16(0);
    out.u16(0);
    out.u32(64);
    out.u16(0);
    out.u16(0);
    out.u32(0);
    out.end();
    writeSelection(out, sheet);
    out.empty(Eof);
}

} // namespace

QByteArray writeWorkbookStream(const Book& book) {
    // The sheets are encoded first: their cells fill the shared strings that the globals carry.
    SharedStrings shared;
    QByteArray sheets;
    std::vector<qsizetype> sheetStarts;
    RecordWriter sheetOut(sheets);
    for (int i = 0; i < book.sheetCount(); ++i) {
        sheetStarts.push_back(sheets.size());
        writeSheet(sheetOut, book.sheet(i), i == book.activeIndex(), shared);
    }

    QByteArray stream;
    stream.reserve(sheets.size() + 64 * shared.strings.size() + 4096);
    RecordWriter out(stream);
    writeBof(out, globalsType);
    out.begin(CodePage);
    out.u16(unicodeCodePage);
    out.end();
    writeWindow1(out, book.activeIndex());
    for (int i = 0; i < 5; ++i)
        writeFont(out);
    for (int i = 0; i < 16; ++i)
        writeXf(out, i < defaultCellFormat);
    writeNormalStyle(out);
    std::vector<qsizetype> offsetFields;
    for (int i = 0; i < book.sheetCount(); ++i)
        offsetFields.push_back(writeBoundSheet(out, book.sheet(i).name()));
    writeExtSst(out, shared, writeSharedStrings(out, shared));
    out.empty(Eof);

    const qsizetype sheetsStart = stream.size();
    for (std::size_t i = 0; i < offsetFields.size(); ++i)
        out.patchU32(offsetFields[i], static_cast<std::uint32_t>(sheetsStart + sheetStarts[i]));
    stream.append(sheets);
    if (stream.size() < minimumStreamSize)
        stream.append(QByteArray(minimumStreamSize - stream.size(), '\0'));
    return stream;
}

} // namespace excel
