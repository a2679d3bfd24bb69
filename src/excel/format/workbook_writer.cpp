#include "excel/format/workbook_writer.h"

#include "excel/format/biff_records.h"
#include "excel/format/shared_strings_writer.h"
#include "excel/format/worksheet_writer.h"

#include <QtEndian>
#include <algorithm>

namespace excel {

using namespace biff;

namespace {

constexpr std::uint16_t unicodeCodePage = 1200;
// Streams shorter than this would go into the compound file's small-block stream, which some readers refuse.
constexpr qsizetype minimumStreamSize = 4096;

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
