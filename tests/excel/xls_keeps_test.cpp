#include "compound_builder.h"
#include "excel/format/biff_records.h"
#include "excel/format/compound_file.h"
#include "excel/format/workbook_writer.h"
#include "excel/format/xls_file.h"
#include "song_books.h"
#include "support/xlrd_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <functional>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gtest/gtest.h>
#include <map>

using namespace excel;

namespace {

QString fixturePath(const char* name) {
    return QStringLiteral(TONARKA_FIXTURES_DIR "/") + QString::fromUtf8(name);
}

// The workbooks that LibreOffice, gnumeric's ssconvert and python3-xlwt wrote.
const char* const otherWriters[] = {"formatted_song.xls", "gnumeric_song.xls", "xlwt_song.xls"};

// Expects a cell of the component to hold what xlrd reads as [type, value, format]: texts and numbers as they
// are, dates as numbers, booleans and errors as the texts they show, blanks empty.
void expectSameCell(const Variant& actual, const QJsonArray& xlrd, const std::string& where) {
    const int type = xlrd[0].toInt();
    switch (type) {
    case 1:
        if (xlrd[1].toString().isEmpty())
            EXPECT_TRUE(actual.isEmpty()) << where;
        else
            EXPECT_EQ(actual, Variant(xlrd[1].toString())) << where;
        break;
    case 2:
    case 3:
        EXPECT_TRUE(actual.isNumber()) << where;
        EXPECT_EQ(actual, Variant(xlrd[1].toDouble())) << where;
        break;
    case 4:
        EXPECT_EQ(actual, Variant(xlrd[1].toInt() ? QStringLiteral("TRUE") : QStringLiteral("FALSE")))
            << where;
        break;
    case 5:
        // The fixtures' errors are divisions by zero.
        EXPECT_EQ(xlrd[1].toInt(), 0x07) << where;
        EXPECT_EQ(actual, Variant(QStringLiteral("#DIV/0!"))) << where;
        break;
    default:
        EXPECT_TRUE(actual.isEmpty()) << where;
        break;
    }
}

// Expects two layouts to be the same, naming the part that differs.
void expectSameLayout(const QJsonObject& expected, const QJsonObject& actual, const std::string& what) {
    for (const QString& key : expected.keys()) {
        if (key == QLatin1String("sheets"))
            continue;
        EXPECT_EQ(expected[key], actual[key]) << what << ": " << key.toStdString();
    }
    const QJsonArray expectedSheets = expected[QStringLiteral("sheets")].toArray();
    const QJsonArray actualSheets = actual[QStringLiteral("sheets")].toArray();
    ASSERT_EQ(expectedSheets.size(), actualSheets.size()) << what;
    for (qsizetype s = 0; s < expectedSheets.size(); ++s) {
        const QJsonObject expectedSheet = expectedSheets[s].toObject();
        const QJsonObject actualSheet = actualSheets[s].toObject();
        for (const QString& key : expectedSheet.keys()) {
            EXPECT_EQ(expectedSheet[key], actualSheet[key])
                << what << ", sheet " << s << ": " << key.toStdString() << "\n  expected "
                << QJsonDocument(QJsonObject{{key, expectedSheet[key]}})
                       .toJson(QJsonDocument::Compact)
                       .toStdString()
                << "\n  actual   "
                << QJsonDocument(QJsonObject{{key, actualSheet[key]}})
                       .toJson(QJsonDocument::Compact)
                       .toStdString();
        }
    }
}

// The layout with the given cells of the first sheet left out.
QJsonObject without(QJsonObject layout, const QStringList& cells) {
    QJsonArray sheets = layout[QStringLiteral("sheets")].toArray();
    QJsonObject first = sheets[0].toObject();
    QJsonObject firstCells = first[QStringLiteral("cells")].toObject();
    for (const QString& cell : cells)
        firstCells.remove(cell);
    first[QStringLiteral("cells")] = firstCells;
    sheets[0] = first;
    layout[QStringLiteral("sheets")] = sheets;
    return layout;
}

// The layout without the blank cells of the default format, which a save leaves out.
QJsonObject withoutDefaultBlanks(const QJsonObject& layout) {
    QStringList blanks;
    const QJsonObject cells = layout[QStringLiteral("sheets")][0][QStringLiteral("cells")].toObject();
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        if (cell->toArray() == QJsonArray{6, QString(), defaultCellFormat})
            blanks.append(cell.key());
    }
    return without(layout, blanks);
}

QJsonArray cellOf(const QJsonObject& layout, int sheet, const QString& cell) {
    return layout[QStringLiteral("sheets")]
        .toArray()[sheet]
        .toObject()[QStringLiteral("cells")]
        .toObject()[cell]
        .toArray();
}

// Every stream of the compound file at `path` but the workbook, by its path ("\x05SummaryInformation",
// "storage/stream"), and each storage's class id under its path and a slash ("/" for the root).
std::map<QByteArray, QByteArray> otherStreams(const QString& path) {
    std::map<QByteArray, QByteArray> streams;
    GError* error = nullptr;
    GsfInput* input = gsf_input_stdio_new(QFile::encodeName(path).constData(), &error);
    EXPECT_TRUE(input) << path.toStdString();
    if (!input)
        return streams;
    GsfInfile* root = gsf_infile_msole_new(input, &error);
    EXPECT_TRUE(root) << path.toStdString();
    const std::function<void(GsfInfile*, const QByteArray&)> walk = [&](GsfInfile* storage,
                                                                        const QByteArray& prefix) {
        guint8 classId[16];
        if (gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(storage), classId))
            streams[prefix + "/"] = QByteArray(reinterpret_cast<const char*>(classId), sizeof classId);
        for (int i = 0; i < gsf_infile_num_children(storage); ++i) {
            const QByteArray name = prefix + gsf_infile_name_by_index(storage, i);
            GsfInput* child = gsf_infile_child_by_index(storage, i);
            if (gsf_infile_num_children(GSF_INFILE(child)) >= 0) {
                walk(GSF_INFILE(child), name + "/");
            } else if (name != "Workbook") {
                const gsf_off_t size = gsf_input_size(child);
                const guint8* bytes = gsf_input_read(child, static_cast<size_t>(size), nullptr);
                streams[name] =
                    QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
            }
            g_object_unref(child);
        }
    };
    if (root) {
        walk(root, {});
        g_object_unref(root);
    }
    g_object_unref(input);
    return streams;
}

} // namespace

TEST(XlsOtherWriters, CellsReadAsXlrdReadsThem) {
    const char* const fixtures[] = {"formatted_song.xls",  "gnumeric_song.xls", "xlwt_song.xls",
                                    "song_two_sheets.xls", "long_strings.xls",  "cursor_on_second_sheet.xls"};
    for (const char* name : fixtures) {
        const auto book = xls::load(fixturePath(name));
        const QJsonArray sheets = xlrdLayout(fixturePath(name))[QStringLiteral("sheets")].toArray();
        ASSERT_EQ(book->sheetCount(), sheets.size()) << name;
        for (int s = 0; s < book->sheetCount(); ++s) {
            const Sheet& sheet = book->sheet(s);
            const QJsonObject cells = sheets[s].toObject()[QStringLiteral("cells")].toObject();
            EXPECT_EQ(sheet.name(), sheets[s].toObject()[QStringLiteral("name")].toString()) << name;
            int values = 0;
            for (const QString& key : cells.keys()) {
                const int row = key.section(QLatin1Char(','), 0, 0).toInt();
                const int column = key.section(QLatin1Char(','), 1, 1).toInt();
                expectSameCell(sheet.value(row, column), cells[key].toArray(),
                               std::string(name) + " " + sheet.name().toStdString() + " " +
                                   key.toStdString());
                values += sheet.value(row, column).isEmpty() ? 0 : 1;
            }
            int held = 0;
            for (int row = 1; row <= sheet.rowExtent(); ++row)
                held += static_cast<int>(sheet.cells(row).size());
            EXPECT_EQ(held, values) << name << " " << sheet.name().toStdString();
        }
    }
}

TEST(XlsOtherWriters, RichTextIsReadAsText) {
    const auto book = xls::load(fixturePath("gnumeric_song.xls"));
    EXPECT_EQ(book->sheet(1).value(2, 1), Variant(QStringLiteral("Ško-la hra")));
}

TEST(XlsOtherWriters, UnreadableCachedFormulaTextIsDroppedAlone) {
    const auto book = xls::load(fixturePath("gnumeric_long_formula_text.xls"));
    const Sheet& sheet = book->sheet(0);
    EXPECT_TRUE(sheet.value(1, 3).isEmpty());
    EXPECT_EQ(sheet.value(1, 1), Variant(QStringLiteral("Ško-la")));
    EXPECT_EQ(sheet.value(1, 2), Variant(2));
    EXPECT_EQ(sheet.value(2, 1), Variant(QStringLiteral("žluťoučký")));
    EXPECT_EQ(sheet.value(2, 2), Variant(6));
}

// Open, change two cells, save: the saved file differs from the original in those two cells alone.
TEST(XlsKeeps, SaveChangesOnlyTheCellsTheProgramChanged) {
    for (const char* name : otherWriters) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromUtf8(name));
        ASSERT_TRUE(QFile::copy(fixturePath(name), path));
        const auto book = xls::load(path);
        book->sheet(0).setValue(1, 1, QStringLiteral("změna"));
        book->sheet(0).setValue(9, 6, 4.0);
        xls::save(*book, path);

        const QJsonObject before = xlrdLayout(fixturePath(name));
        const QJsonObject after = xlrdLayout(path);
        const QJsonArray bold = cellOf(before, 0, QStringLiteral("1,1"));
        EXPECT_EQ(cellOf(after, 0, QStringLiteral("1,1")), (QJsonArray{1, QStringLiteral("změna"), bold[2]}))
            << name;
        // A new cell takes its column's format.
        const QJsonValue column =
            before[QStringLiteral("sheets")][0][QStringLiteral("columns")][QStringLiteral("5")];
        const int format = column.isArray() ? column[2].toInt() : defaultCellFormat;
        EXPECT_EQ(cellOf(after, 0, QStringLiteral("9,6")), (QJsonArray{2, 4.0, format})) << name;
        const QStringList changed{QStringLiteral("1,1"), QStringLiteral("9,6")};
        expectSameLayout(without(before, changed), without(after, changed), name);
    }
}

TEST(XlsKeeps, ClearedCellKeepsItsFormat) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.xls"));
    const auto book = xls::load(fixturePath("formatted_song.xls"));
    book->sheet(0).clear(CellRect::cell(3, 1));
    xls::save(*book, path);
    const QJsonArray yellow = cellOf(xlrdLayout(fixturePath("formatted_song.xls")), 0, QStringLiteral("3,1"));
    EXPECT_EQ(cellOf(xlrdLayout(path), 0, QStringLiteral("3,1")), (QJsonArray{6, QString(), yellow[2]}));
}

// A sheet the program adds moves the sheets after it: references to them, the active tab and hidden flags
// follow.
TEST(XlsKeeps, AddedSheetMovesTheReferencesToTheSheetsAfterIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.xls"));
    const auto book = xls::load(fixturePath("formatted_song.xls"));
    Sheet& added = book->insertSheet(1, QStringLiteral("Nový"));
    added.setValue(2, 2, QStringLiteral("nový list"));
    added.select(CellRect::cell(5, 3), 5, 3);
    book->setActiveIndex(1);
    xls::save(*book, path);

    const QJsonObject before = xlrdLayout(fixturePath("formatted_song.xls"));
    const QJsonObject after = xlrdLayout(path);
    EXPECT_EQ(before[QStringLiteral("externSheets")], (QJsonArray{QJsonArray{0, 1, 1}}));
    EXPECT_EQ(after[QStringLiteral("externSheets")], (QJsonArray{QJsonArray{0, 2, 2}}));
    const QJsonArray sheets = after[QStringLiteral("sheets")].toArray();
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_EQ(sheets[1].toObject()[QStringLiteral("name")], QStringLiteral("Nový"));
    EXPECT_EQ(sheets[1].toObject()[QStringLiteral("visibility")], 0);
    EXPECT_EQ(sheets[2].toObject()[QStringLiteral("visibility")], 1);
    EXPECT_EQ(sheets[0].toObject()[QStringLiteral("formulas")],
              before[QStringLiteral("sheets")].toArray()[0].toObject()[QStringLiteral("formulas")]);

    const auto back = xls::load(path);
    EXPECT_EQ(back->activeIndex(), 1);
    EXPECT_EQ(back->activeSheet().activeRow(), 5);
    EXPECT_EQ(back->activeSheet().activeColumn(), 3);
    EXPECT_EQ(back->sheet(2).value(1, 1), Variant(QStringLiteral("tajné")));
}

// The font runs of a rich text follow its characters and go on in a CONTINUE record when the shared strings'
// record is full: wherever the record ends, xlrd reads the text and its runs back.
TEST(XlsKeeps, RichTextRunsOverARecordBoundary) {
    QTemporaryDir dir;
    const auto book = xls::load(fixturePath("formatted_song.xls"));
    const QString richText = QStringLiteral("Ško-la hra");
    const QJsonValue runs = xlrdLayout(
        fixturePath("formatted_song.xls"))[QStringLiteral("sheets")][1][QStringLiteral("richText")];
    ASSERT_FALSE(runs.toObject().isEmpty());
    // Where the rich text's characters start in the data of the SST record, after a first text of `length`.
    const auto richOffset = [&](int length) {
        book->sheet(0).setValue(1, 1, QString(length, QLatin1Char('x')));
        const QByteArray stream = writeWorkbookStream(*book);
        biff::RecordReader records(stream, 0);
        biff::Record sst = records.next();
        while (sst.id != biff::Sst)
            sst = records.next();
        const QByteArray characters(reinterpret_cast<const char*>(richText.utf16()), richText.size() * 2);
        return stream.indexOf(characters) - (sst.offset + 4);
    };
    const qsizetype shortOffset = richOffset(100);
    for (int end = -6; end <= 34; end += 3) {
        const int length = static_cast<int>(100 + biff::maxRecordData - end - shortOffset);
        book->sheet(0).setValue(1, 1, QString(length, QLatin1Char('x')));
        const QString path = dir.filePath(QStringLiteral("píseň%1.xls").arg(end));
        xls::save(*book, path);
        const QJsonObject sheet = xlrdLayout(path)[QStringLiteral("sheets")][1].toObject();
        EXPECT_EQ(sheet[QStringLiteral("richText")], runs) << end;
        EXPECT_EQ(sheet[QStringLiteral("cells")][QStringLiteral("2,1")][1], richText) << end;
    }
}

// Rows of blank cells in two formats, as MULBLANK records: a save keeps every format and the file's size, and
// a value written among them takes the format of its blank.
TEST(XlsKeeps, FormattedBlankCellsAreSavedAsRunsWithTheirFormats) {
    const QString original = fixturePath("formatted_blanks.xls");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.xls"));
    const auto book = xls::load(original);
    xls::save(*book, path);
    EXPECT_LE(QFileInfo(path).size(), QFileInfo(original).size() * 3 / 2);
    const QJsonObject before = withoutDefaultBlanks(xlrdLayout(original));
    expectSameLayout(before, xlrdLayout(path), "saved as it was");

    ASSERT_EQ(cellOf(before, 0, QStringLiteral("30,150")), (QJsonArray{6, QString(), 21}));
    book->sheet(0).setValue(30, 150, QStringLiteral("c1,"));
    xls::save(*book, path);
    const QJsonObject after = xlrdLayout(path);
    EXPECT_EQ(cellOf(after, 0, QStringLiteral("30,150")), (QJsonArray{1, QStringLiteral("c1,"), 21}));
    expectSameLayout(without(before, {QStringLiteral("30,150")}), without(after, {QStringLiteral("30,150")}),
                     "a value among the blanks");
}

// A damaged file holds two records for A1 (a text, then a formula whose result is the empty text) and two for
// E1 (a formula with a number result, then a text): the later one counts, at open and in what a save writes.
TEST(XlsKeeps, OfTwoRecordsForOneCellTheLaterCountsAndIsSaved) {
    const auto book = xls::load(fixturePath("two_records_one_cell.xls"));
    const Sheet& sheet = book->sheet(0);
    EXPECT_TRUE(sheet.value(1, 1).isEmpty());
    EXPECT_EQ(sheet.value(1, 5), Variant(QStringLiteral("la")));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.xls"));
    xls::save(*book, path);
    const auto back = xls::load(path);
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 6; ++column)
            EXPECT_EQ(back->sheet(0).value(row, column), sheet.value(row, column)) << row << "," << column;
    }
    const QJsonObject saved = xlrdLayout(path);
    expectSameCell(sheet.value(1, 1), cellOf(saved, 0, QStringLiteral("1,1")), "A1");
    expectSameCell(sheet.value(1, 5), cellOf(saved, 0, QStringLiteral("1,5")), "E1");
}

// A save rebuilds the workbook stream alone: the document properties and every other stream stay byte for
// byte.
TEST(XlsKeeps, SaveKeepsTheOtherStreamsOfTheFile) {
    const QString original = fixturePath("document_properties.xls");
    const std::map<QByteArray, QByteArray> before = otherStreams(original);
    for (const QByteArray name : {"\x05SummaryInformation",
                                  "\x05"
                                  "DocumentSummaryInformation",
                                  "\x01"
                                  "CompObj",
                                  "\x01Ole"})
        EXPECT_TRUE(before.contains(name)) << name.toStdString();
    ASSERT_TRUE(before.contains("/"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.xls"));
    const auto book = xls::load(original);
    book->sheet(0).setValue(1, 1, QStringLiteral("změna"));
    book->insertSheet(1, QStringLiteral("Nový"));
    xls::save(*book, path);
    EXPECT_EQ(otherStreams(path), before);
    EXPECT_EQ(xls::load(path)->sheet(0).value(1, 1), Variant(QStringLiteral("změna")));
}

// LibreOffice writes each of the formulas filled down G2:G31, H2:H31 and I2:I31 as a shared formula that the
// first cell holds. With G2 overwritten and H2:I2 cleared, every other cell keeps its formula as its own,
// with its own references; everything else of the file stays.
TEST(XlsKeeps, CellsOfASharedFormulaKeepItWhenItsFirstCellChanges) {
    const QString original = fixturePath("shared_formulas.xls");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.xls"));
    const auto book = xls::load(original);
    book->sheet(0).setValue(2, 7, 100.0);
    book->sheet(0).clear(CellRect{2, 8, 2, 9});
    xls::save(*book, path);

    // The tokens of each column's formulas, %1 standing for the cell's row: =E3*2+1, =SUM($E$2:E3), =A3&"č".
    const std::map<int, QString> tokens{
        {7, QStringLiteral("0d00 44%1 04c0 1e0200 05 1e0100 03")},
        {8, QStringLiteral("0d00 25 0100 %1 0400 04c0 19100000")},
        {9, QStringLiteral("0b00 44%1 00c0 1701010d01 08")},
    };
    QJsonObject before = xlrdLayout(original);
    QJsonArray sheets = before[QStringLiteral("sheets")].toArray();
    QJsonObject first = sheets[0].toObject();
    QJsonObject formulas = first[QStringLiteral("formulas")].toObject();
    ASSERT_EQ(formulas[QStringLiteral("shared")].toArray().size(), 3);
    formulas.remove(QStringLiteral("shared"));
    for (const auto& [column, own] : tokens) {
        formulas.remove(QStringLiteral("2,%1").arg(column));
        for (int row = 3; row <= 31; ++row) {
            const QString key = QStringLiteral("%1,%2").arg(row).arg(column);
            const QString shared = formulas[key].toString();
            // Row, column, format, cached result; flags without the shared formula's; then the cell's own
            // tokens.
            ASSERT_EQ(shared.mid(28, 4), QStringLiteral("0800")) << key.toStdString();
            const QString row16 =
                QStringLiteral("%1").arg(row - 1, 2, 16, QLatin1Char('0')) + QStringLiteral("00");
            formulas[key] = shared.left(28) + QStringLiteral("0000") + shared.mid(32, 8) +
                            own.arg(row16).remove(QLatin1Char(' '));
        }
    }
    first[QStringLiteral("formulas")] = formulas;
    sheets[0] = first;
    before[QStringLiteral("sheets")] = sheets;
    const QJsonObject after = xlrdLayout(path);
    const QStringList changed{QStringLiteral("2,7"), QStringLiteral("2,8"), QStringLiteral("2,9")};
    expectSameLayout(without(before, changed), without(after, changed), "shared formulas");
    EXPECT_EQ(cellOf(after, 0, QStringLiteral("2,7"))[1], 100.0);
}

// A stream and a storage whose names fill all 32 characters of the name's field, with no room for a
// terminator, are read and saved with those names, whether their entries give the names the field's 64 bytes
// or the 66 that libgsf writes.
TEST(XlsKeeps, NamesThatFillTheirFieldAreKept) {
    using namespace compound_builder;
    const QString streamName = QStringLiteral("Proud se jménem o 32 znacích: ok");
    const QString storageName = QStringLiteral("Úložiště se jménem o 32 znacích!");
    ASSERT_EQ(streamName.size(), 32);
    ASSERT_EQ(storageName.size(), 32);
    const QByteArray stream = writeWorkbookStream(*makeSongBook(1, 30, 10));
    const QByteArray contents("obsah proudu");
    for (const std::uint32_t nameLength : {64, 66}) {
        std::vector<Entry> entries = songEntries(static_cast<std::uint32_t>(stream.size()));
        const auto size = static_cast<std::uint32_t>(contents.size());
        entries.push_back({storageName, storageType, none, none, 3, none, 0, nameLength});
        entries.push_back({streamName, streamType, none, none, none, 1, size, nameLength});
        entries[0].child = 1;
        entries[1].right = 2;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("song.xls"));
        const auto book = xls::decode(compoundFile(entries, {stream, contents}), QStringLiteral("song.xls"));
        xls::save(*book, path);
        const std::map<QByteArray, QByteArray> expected{
            {"/", QByteArray(16, '\0')},
            {storageName.toUtf8() + "//", QByteArray(16, '\0')},
            {storageName.toUtf8() + "/" + streamName.toUtf8(), contents}};
        EXPECT_EQ(otherStreams(path), expected) << nameLength;
    }
}

// A file of thousands of streams beside the workbook, in a balanced tree as office programs write it, opens
// with every stream, and so does its save, which links them in a balanced tree.
TEST(XlsKeeps, ManyStreamsBesideTheWorkbookAreKept) {
    using namespace compound_builder;
    const QByteArray stream = writeWorkbookStream(*makeSongBook(1, 30, 10));
    std::vector<Entry> entries = songEntries(static_cast<std::uint32_t>(stream.size()));
    std::vector<QByteArray> chains{stream};
    // The root, the workbook and these are as many entries as a file may have.
    const std::uint32_t count = compound::maxEntries - 2;
    for (std::uint32_t i = 0; i < count; ++i) {
        chains.push_back(QByteArray::number(i));
        entries.push_back({QStringLiteral("s%1").arg(i, 4, 10, QLatin1Char('0')), streamType, none, none,
                           none, i + 1, static_cast<std::uint32_t>(chains.back().size())});
    }
    entries[0].child = balancedSiblings(entries, 1, static_cast<std::uint32_t>(entries.size()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.xls"));
    const auto book = xls::decode(compoundFile(entries, chains), QStringLiteral("song.xls"));
    xls::save(*book, path);
    const std::map<QByteArray, QByteArray> saved = otherStreams(path);
    EXPECT_EQ(saved.size(), count + 1);
    const QByteArray last = QByteArray::number(count - 1);
    EXPECT_EQ(saved.at("s" + last), last);
    EXPECT_EQ(xls::load(path)->kept()->otherStreams.children.size(), count);
}
