#include "excel/format/workbook_writer.h"

#include "excel/format/biff_records.h"
#include "excel/format/formula_result.h"

#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <span>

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
    // The font runs of each string, empty for a plain one.
    std::vector<QByteArray> runs;
    // The plain strings, and the rich ones by their text and runs.
    QHash<QString, std::uint32_t> index;
    QHash<std::pair<QString, QByteArray>, std::uint32_t> richIndex;
    std::uint32_t uses = 0;

    // The index of `text` with the font runs `fontRuns`, added when it is new.
    std::uint32_t add(const QString& text, const QByteArray& fontRuns = {}) {
        ++uses;
        if (fontRuns.isEmpty())
            return find(index, text, text, fontRuns);
        return find(richIndex, std::pair{text, fontRuns}, text, fontRuns);
    }

private:
    template <typename Key>
    std::uint32_t find(QHash<Key, std::uint32_t>& in, const Key& key, const QString& text,
                       const QByteArray& fontRuns) {
        const auto found = in.constFind(key);
        if (found != in.constEnd())
            return *found;
        const auto position = static_cast<std::uint32_t>(strings.size());
        in.insert(key, position);
        strings.append(text);
        runs.push_back(fontRuns);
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

// Writes a tab's entry in the globals, with the visibility and kind the file gave it; returns where its
// substream offset is to be filled in.
qsizetype writeBoundSheet(RecordWriter& out, const QString& name, QByteArrayView kept) {
    const QString shortName = name.left(255);
    const bool wide = !fitsInOneByte(shortName);
    out.begin(BoundSheet);
    const qsizetype offsetField = out.position();
    out.u32(0);
    out.u8(kept.size() >= 6 ? std::uint8_t(kept[4]) : 0);
    out.u8(kept.size() >= 6 ? std::uint8_t(kept[5]) : 0);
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

// How many characters of `text` from `from` go into `room` characters without splitting a surrogate pair.
qsizetype charactersThatFit(const QString& text, qsizetype from, qsizetype room) {
    qsizetype count = std::min(text.size() - from, room);
    if (count > 0 && from + count < text.size() && text[from + count - 1].isHighSurrogate())
        --count;
    return count;
}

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
    constexpr std::uint8_t hasRuns = 0x08;
    constexpr int runSize = 4;
    for (qsizetype i = 0; i < shared.strings.size(); ++i) {
        const QString text = shared.strings[i].left(0xFFFF);
        const QByteArray& runs = shared.runs[static_cast<std::size_t>(i)];
        const bool wide = !fitsInOneByte(text);
        const int charSize = wide ? 2 : 1;
        if (out.room() < 5 + charSize)
            nextRecord();
        if (i % bucket == 0)
            starts.push_back({out.position(), static_cast<std::uint16_t>(out.position() - recordStart)});
        out.u16(static_cast<std::uint16_t>(text.size()));
        out.u8(static_cast<std::uint8_t>((wide ? 1 : 0) | (runs.isEmpty() ? 0 : hasRuns)));
        if (!runs.isEmpty())
            out.u16(static_cast<std::uint16_t>(runs.size() / runSize));
        qsizetype written = 0;
        while (written < text.size()) {
            const qsizetype count = charactersThatFit(text, written, out.room() / charSize);
            if (count == 0) {
                nextRecord();
                out.u8(wide ? 1 : 0);
                continue;
            }
            out.characters(text, written, count, wide);
            written += count;
        }
        // The runs follow the characters; a CONTINUE record goes on with them between two runs.
        for (qsizetype at = 0; at < runs.size();) {
            const qsizetype count = std::min<qsizetype>(runs.size() - at, out.room() / runSize * runSize);
            if (count == 0) {
                nextRecord();
                continue;
            }
            out.raw(QByteArrayView(runs).sliced(at, count));
            at += count;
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

// One tab of the written workbook: a worksheet of the book, or another tab kept from its file.
struct Tab {
    const Sheet* sheet = nullptr;
    const KeptTab* other = nullptr;

    // Its position among the tabs of the file it was read from, or -1 for a sheet the program added.
    int fileTab() const { return other ? other->tab : sheet->kept() ? sheet->kept()->tab : -1; }
    // Its BOUNDSHEET record in the file, empty for a sheet the program added.
    QByteArray boundSheet() const {
        return other ? other->boundSheet : sheet->kept() ? sheet->kept()->boundSheet : QByteArray();
    }
    QString name() const {
        if (sheet)
            return sheet->name();
        ByteReader data(other->boundSheet);
        data.skip(6);
        return shortUnicodeString(data);
    }
};

// The tabs in the order they are written: the book's worksheets, each kept tab after the worksheet it
// followed in the file.
std::vector<Tab> tabOrder(const Book& book) {
    std::vector<Tab> tabs;
    const auto othersAfter = [&](int fileTab) {
        if (!book.kept())
            return;
        for (const KeptTab& other : book.kept()->otherTabs) {
            if (other.afterTab == fileTab)
                tabs.push_back({nullptr, &other});
        }
    };
    othersAfter(-1);
    for (int i = 0; i < book.sheetCount(); ++i) {
        tabs.push_back({&book.sheet(i), nullptr});
        if (book.sheet(i).kept())
            othersAfter(book.sheet(i).kept()->tab);
    }
    return tabs;
}

// Writes the globals of a workbook read from a file: its records as they were, with the tabs, the shared
// strings, the active tab and the references to tabs as they now are. Returns the fields of the tabs'
// substream offsets.
std::vector<qsizetype> writeKeptGlobals(RecordWriter& out, const Book& book, const std::vector<Tab>& tabs,
                                        const SharedStrings& shared) {
    // The written position of each tab of the file; 0xFFFE (a deleted sheet) for none.
    const auto newTab = [&](std::uint16_t fileTab) -> std::uint16_t {
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            if (tabs[i].fileTab() == fileTab)
                return static_cast<std::uint16_t>(i);
        }
        return 0xFFFE;
    };
    int activeTab = 0;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].sheet == &book.activeSheet())
            activeTab = static_cast<int>(i);
    }
    std::vector<qsizetype> offsetFields;
    bool stringsWritten = false;
    int supBooks = 0;
    int ownSupBook = -1;
    for (const RawRecord& record : book.kept()->globals) {
        QByteArray data = record.data;
        switch (record.id) {
        case BoundSheet:
            if (offsetFields.empty()) {
                for (const Tab& tab : tabs)
                    offsetFields.push_back(writeBoundSheet(out, tab.name(), tab.boundSheet()));
            }
            continue;
        case Sst:
            writeExtSst(out, shared, writeSharedStrings(out, shared));
            stringsWritten = true;
            continue;
        case Window1:
            qToLittleEndian(static_cast<std::uint16_t>(activeTab), data.data() + 10);
            qToLittleEndian(std::min(qFromLittleEndian<std::uint16_t>(data.constData() + 12),
                                     static_cast<std::uint16_t>(activeTab)),
                            data.data() + 12);
            qToLittleEndian(std::uint16_t(1), data.data() + 14);
            break;
        case SupBook:
            if (data.size() == 4 && qFromLittleEndian<std::uint16_t>(data.constData() + 2) == 0x0401) {
                ownSupBook = supBooks;
                qToLittleEndian(static_cast<std::uint16_t>(tabs.size()), data.data());
            }
            ++supBooks;
            break;
        case ExternSheet:
            for (qsizetype at = 2; at + 6 <= data.size(); at += 6) {
                if (qFromLittleEndian<std::uint16_t>(data.constData() + at) != ownSupBook)
                    continue;
                for (const qsizetype field : {at + 2, at + 4}) {
                    const auto fileTab = qFromLittleEndian<std::uint16_t>(data.constData() + field);
                    if (fileTab < 0xFFFE)
                        qToLittleEndian(newTab(fileTab), data.data() + field);
                }
            }
            break;
        case Name:
            if (data.size() >= 10) {
                const auto fileTab = qFromLittleEndian<std::uint16_t>(data.constData() + 8);
                if (fileTab > 0)
                    qToLittleEndian(static_cast<std::uint16_t>(newTab(fileTab - 1) + 1), data.data() + 8);
            }
            break;
        case TabId:
            data.clear();
            for (std::size_t i = 1; i <= tabs.size(); ++i) {
                char id[2];
                qToLittleEndian(static_cast<std::uint16_t>(i), id);
                data.append(id, 2);
            }
            break;
        default:
            break;
        }
        out.record(record.id, data);
    }
    if (!stringsWritten)
        writeExtSst(out, shared, writeSharedStrings(out, shared));
    return offsetFields;
}

// Writes the globals of a workbook the program made.
std::vector<qsizetype> writeNewGlobals(RecordWriter& out, const Book& book, const SharedStrings& shared) {
    writeBof(out, globalsType);
    out.begin(CodePage);
    out.u16(unicodeCodePage);
    out.end();
    writeWindow1(out, book.activeIndex());
    for (int i = 0; i < 5; ++i)
        writeFont(out);
    for (int i = 0; i <= defaultCellFormat; ++i)
        writeXf(out, i < defaultCellFormat);
    writeNormalStyle(out);
    std::vector<qsizetype> offsetFields;
    for (int i = 0; i < book.sheetCount(); ++i)
        offsetFields.push_back(writeBoundSheet(out, book.sheet(i).name(), {}));
    writeExtSst(out, shared, writeSharedStrings(out, shared));
    return offsetFields;
}

} // namespace

QByteArray writeWorkbookStream(const Book& book) {
    // The sheets are encoded first: their cells fill the shared strings that the globals carry.
    const std::vector<Tab> tabs = tabOrder(book);
    SharedStrings shared;
    QByteArray sheets;
    std::vector<qsizetype> sheetStarts;
    RecordWriter sheetOut(sheets);
    for (const Tab& tab : tabs) {
        sheetStarts.push_back(sheets.size());
        if (tab.sheet)
            writeSheet(sheetOut, *tab.sheet, tab.sheet == &book.activeSheet(), shared);
        else
            sheetOut.raw(tab.other->substream);
    }

    QByteArray stream;
    stream.reserve(sheets.size() + 64 * shared.strings.size() + 4096);
    RecordWriter out(stream);
    const std::vector<qsizetype> offsetFields =
        book.kept() ? writeKeptGlobals(out, book, tabs, shared) : writeNewGlobals(out, book, shared);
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
