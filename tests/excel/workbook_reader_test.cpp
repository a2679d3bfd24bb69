/*
 * Tests the reading of workbook streams that are built record by record, and the writer's handling
 * of formulas after a cell changes. StreamBuilder appends records through a RecordWriter into its
 * own byte array. boundSheet leaves a zero offset field and remembers where it is; each later
 * sheetAt patches the next remembered field with the current stream length and then writes that
 * sheet's BOF. So sheetAt calls must follow their boundSheet calls, in the same order. The tests
 * hand the bytes to readWorkbookStream or, wrapped in a compound file, to xls::decode, and check
 * values, selections, refusals and heap growth.
 */
#include "excel/format/biff_records.h"
#include "excel/format/compound_file.h"
#include "excel/format/workbook_reader.h"
#include "excel/format/workbook_writer.h"
#include "excel/format/xls_file.h"
#include "support/failure_of.h"

#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <malloc.h>
#include <map>
#include <optional>

using namespace excel;
using namespace excel::biff;

namespace {

// Builds a workbook stream record by record, the way other programs write them.
class StreamBuilder {
public:
    // out_ writes into stream_, which is declared before it and so is already constructed when
    // out_ is built.
    StreamBuilder() : out_(stream_) {}

    // Each record is opened with begin, filled by the optional body and closed with end. A
    // default-constructed body writes a record with no data. The builder is returned so that calls
    // chain.
    StreamBuilder& record(std::uint16_t id, const std::function<void(RecordWriter&)>& body = {}) {
        out_.begin(id);
        if (body)
            body(out_);
        out_.end();
        return *this;
    }
    // The body is 16 bytes: version, substream type and three zero words. The version defaults to
    // the value most cases use; the "not biff8" case passes another one and expects refusal.
    StreamBuilder& bof(std::uint16_t type, std::uint16_t version = 0x0600) {
        return record(Bof, [&](RecordWriter& w) {
            w.u16(version);
            w.u16(type);
            w.u32(0);
            w.u32(0);
            w.u32(0);
        });
    }
    // A BOUNDSHEET whose offset points at the next sheet added by sheetAt().
    StreamBuilder& boundSheet(const QString& name, std::uint8_t type = 0) {
        return record(BoundSheet, [&](RecordWriter& w) {
            // The offset field's position is queued before its zero placeholder is written, and
            // sheetAt consumes the queue front to back.
            offsets_.push_back(w.position());
            w.u32(0);
            w.u8(0);
            w.u8(type);
            // The name length is the character count cast to one byte. The flags byte 1 goes with
            // the last argument true given to characters, the same pairing that the Label and
            // RString bodies use.
            w.u8(static_cast<std::uint8_t>(name.size()));
            w.u8(1);
            w.characters(name, 0, name.size(), true);
        });
    }
    // Marks where the next sheet substream starts.
    StreamBuilder& sheetAt() {
        // The offset is the stream length just before the sheet's BOF, so it points at that BOF.
        // The first sheetAt patches the first BOUNDSHEET and the second patches the next.
        out_.patchU32(offsets_[next_++], static_cast<std::uint32_t>(stream_.size()));
        return bof(0x0010);
    }
    StreamBuilder& cell(std::uint16_t id, int row, int column,
                        const std::function<void(RecordWriter&)>& body) {
        return record(id, [&](RecordWriter& w) {
            // Rows and columns are taken 1-based and stored 0-based, so cell(Number, 4, 300)
            // writes row 3, column 299. Every cell gets the same fixed third field, 15.
            w.u16(static_cast<std::uint16_t>(row - 1));
            w.u16(static_cast<std::uint16_t>(column - 1));
            w.u16(15);
            body(w);
        });
    }
    // A globals substream naming one worksheet "S", then that sheet with the given records.
    static QByteArray oneSheet(const std::function<void(StreamBuilder&)>& sheetRecords) {
        StreamBuilder b;
        // The globals substream is closed by its EOF before sheetAt, so the sheet substream starts
        // right after it.
        b.bof(0x0005).boundSheet(QStringLiteral("S")).record(Eof).sheetAt();
        sheetRecords(b);
        // Closes the sheet substream; the "no EOF" case chops exactly these last four bytes.
        b.record(Eof);
        return b.stream_;
    }

    QByteArray stream_;

private:
    RecordWriter out_;
    std::vector<qsizetype> offsets_;
    std::size_t next_ = 0;
};

// A FORMULA record's cached result that is not a number.
void specialResult(RecordWriter& w, std::uint8_t kind, std::uint8_t value) {
    // Eight bytes stand in place of the cached double: kind first, value third, and 0xFF in the
    // last two. The cases below expect kind 0 to take its text from the next String record, 1 to
    // give a boolean, 2 an error and 3 an empty value.
    for (const std::uint8_t byte : {kind, std::uint8_t(0), value, std::uint8_t(0), std::uint8_t(0),
                                    std::uint8_t(0), std::uint8_t(0xFF), std::uint8_t(0xFF)})
        w.u8(byte);
    // A 16-bit field, a 32-bit field and a zero formula length follow, so with the cell header the
    // record is 22 bytes.
    w.u16(0);
    w.u32(0);
    w.u16(0);
}

std::uint32_t rkInteger(int value) {
    // The number goes in the upper 30 bits and bit 1 is set. rkInteger(-7) is 0xFFFFFFE6, which
    // the test reads back as -7. Setting bit 0 as well divides by 100, so rkInteger(1234) | 0x01
    // reads as 12.34.
    return (static_cast<std::uint32_t>(value) << 2) | 0x02;
}

} // namespace

TEST(WorkbookReader, CellRecordsOfOtherWriters) {
    const QByteArray stream = StreamBuilder::oneSheet([](StreamBuilder& b) {
        b.cell(Label, 1, 1, [](RecordWriter& w) {
            const QString text = QStringLiteral("Škola");
            w.u16(static_cast<std::uint16_t>(text.size()));
            w.u8(1);
            w.characters(text, 0, text.size(), true);
        });
        b.cell(Rk, 1, 2, [](RecordWriter& w) { w.u32(rkInteger(-7)); });
        b.cell(Rk, 1, 3, [](RecordWriter& w) { w.u32(rkInteger(1234) | 0x01); });
        // With neither low bit set, the value holds the top 32 bits of a double, which the test
        // expects as 1.5.
        b.cell(Rk, 1, 4, [](RecordWriter& w) { w.u32(0x3FF80000); });
        b.record(MulRk, [](RecordWriter& w) {
            // Row index 1 starting at column index 0, then three pairs of a fixed 15 and an RK
            // value, then the last column index 2. The sheet therefore gets 5, 6 and 7 at row 2,
            // columns 1 to 3.
            w.u16(1);
            w.u16(0);
            for (const int value : {5, 6, 7}) {
                w.u16(15);
                w.u32(rkInteger(value));
            }
            w.u16(2);
        });
        b.cell(BoolErr, 3, 1, [](RecordWriter& w) {
            // Value 1 with kind 0 is expected as the text TRUE; the next cell, of kind 1, is
            // expected as an error text.
            w.u8(1);
            w.u8(0);
        });
        b.cell(BoolErr, 3, 2, [](RecordWriter& w) {
            w.u8(0x07);
            w.u8(1);
        });
        b.cell(Formula, 4, 1, [](RecordWriter& w) { specialResult(w, 0, 0); });
        // A shared formula record may stand between the formula and its text result.
        b.record(0x04BC, [](RecordWriter& w) { w.u32(0); });
        // The formula's text result, split over a CONTINUE record with a new flags byte.
        b.record(String, [](RecordWriter& w) {
            const QString text = QStringLiteral("abcčď");
            w.u16(static_cast<std::uint16_t>(text.size()));
            // The declared length is 5, but only three characters follow, with flags 0 and the
            // false argument; the other two come from the CONTINUE record.
            w.u8(0);
            w.characters(text, 0, 3, false);
        });
        b.record(Continue, [](RecordWriter& w) {
            w.u8(1);
            w.characters(QStringLiteral("čď"), 0, 2, true);
        });
        // Kinds 1, 2 and 3 are expected as FALSE, as #N/A for value 0x2A, and as an empty value.
        b.cell(Formula, 4, 2, [](RecordWriter& w) { specialResult(w, 1, 0); });
        b.cell(Formula, 4, 3, [](RecordWriter& w) { specialResult(w, 2, 0x2A); });
        b.cell(Formula, 4, 4, [](RecordWriter& w) { specialResult(w, 3, 0); });
        b.cell(Number, 4, 300, [](RecordWriter& w) { w.f64(1.0); });
    });
    const auto book = readWorkbookStream(stream, QStringLiteral("x.xls"));
    const Sheet& sheet = book->sheet(0);
    EXPECT_EQ(sheet.name(), QStringLiteral("S"));
    // Expected values by 1-based row and column; numbers, texts and the empty Variant are all
    // compared as Variant.
    const std::tuple<int, int, Variant> cases[] = {
        {1, 1, QStringLiteral("Škola")},
        {1, 2, -7},
        {1, 3, 12.34},
        {1, 4, 1.5},
        {2, 1, 5},
        {2, 2, 6},
        {2, 3, 7},
        {3, 1, QStringLiteral("TRUE")},
        {3, 2, QStringLiteral("#DIV/0!")},
        {4, 1, QStringLiteral("abcčď")},
        {4, 2, QStringLiteral("FALSE")},
        {4, 3, QStringLiteral("#N/A")},
        {4, 4, Variant()},
    };
    for (const auto& [row, column, value] : cases)
        EXPECT_EQ(sheet.value(row, column), value) << row << "," << column;
    EXPECT_EQ(sheet.columnExtent(4), 3);
}

TEST(WorkbookReader, SelectionOfTheActivePane) {
    const QByteArray stream = StreamBuilder::oneSheet([](StreamBuilder& b) {
        // A 10-byte PANE record whose ninth byte is 0.
        b.record(Pane, [](RecordWriter& w) {
            w.u32(0);
            w.u32(0);
            w.u8(0);
            w.u8(0);
        });
        const auto selection = [&](std::uint8_t pane, int row) {
            // The body holds the pane, the active row and column (column index 1, read as 2), a
            // zero field, a count of one range, and then that range's first and last rows and
            // one-byte first and last columns. selection(0, 40) thus gives rows 40 to 45 in column
            // 2.
            b.record(Selection, [&](RecordWriter& w) {
                w.u8(pane);
                w.u16(static_cast<std::uint16_t>(row - 1));
                w.u16(1);
                w.u16(0);
                w.u16(1);
                w.u16(static_cast<std::uint16_t>(row - 1));
                w.u16(static_cast<std::uint16_t>(row + 4));
                w.u8(1);
                w.u8(1);
            });
        };
        // Selections for panes 3, 0 and 1. Only the one for pane 0, which matches the PANE
        // record's byte, is expected to set the active cell, though it is neither first nor last.
        selection(3, 2);
        selection(0, 40);
        selection(1, 9);
    });
    const auto book = readWorkbookStream(stream, QStringLiteral("x.xls"));
    const Sheet& sheet = book->sheet(0);
    EXPECT_EQ(sheet.activeRow(), 40);
    EXPECT_EQ(sheet.activeColumn(), 2);
    EXPECT_EQ(sheet.selection(), (CellRect{40, 2, 45, 2}));
}

TEST(WorkbookReader, ChartSheetsAreLeftOut) {
    StreamBuilder b;
    // The first BOUNDSHEET carries type 2. Both sheets still get a substream, but only Data is
    // expected as a sheet.
    b.bof(0x0005).boundSheet(QStringLiteral("Graf"), 2).boundSheet(QStringLiteral("Data")).record(Eof);
    b.sheetAt().record(Eof).sheetAt().record(Eof);
    const auto book = readWorkbookStream(b.stream_, QStringLiteral("x.xls"));
    ASSERT_EQ(book->sheetCount(), 1);
    EXPECT_EQ(book->sheet(0).name(), QStringLiteral("Data"));
}

TEST(WorkbookReader, StreamsThatAreNoReadableWorkbook) {
    const auto sheetWith = [](const std::function<void(StreamBuilder&)>& records) {
        return StreamBuilder::oneSheet(records);
    };
    // Each case is a whole stream that readWorkbookStream must refuse with BadData; the name
    // labels a failing expectation.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"not biff8",
         [] {
             StreamBuilder b;
             // A globals BOF with a version other than the default.
             b.bof(0x0005, 0x0500).record(Eof);
             return b.stream_;
         }()},
        {"encrypted",
         [] {
             StreamBuilder b;
             b.bof(0x0005).record(FilePass).record(Eof);
             return b.stream_;
         }()},
        {"no sheet",
         [] {
             StreamBuilder b;
             b.bof(0x0005).record(Eof);
             return b.stream_;
         }()},
        {"shared string missing",
         sheetWith([](StreamBuilder& b) { b.cell(LabelSst, 1, 1, [](RecordWriter& w) { w.u32(0); }); })},
        {"cell cut short",
         sheetWith([](StreamBuilder& b) { b.cell(Number, 1, 1, [](RecordWriter& w) { w.u16(0); }); })},
        {"no EOF", StreamBuilder::oneSheet([](StreamBuilder&) {}).chopped(4)},
        // A walk that lost its step lands on records no real file holds.
        {"EOF with a body", sheetWith([](StreamBuilder& b) {
             // A sheet EOF that carries a body, followed by a cell.
             b.record(Eof, [](RecordWriter& w) { w.u32(0); });
             b.cell(Number, 1, 1, [](RecordWriter& w) { w.f64(1); });
         })},
        {"globals EOF with a body",
         [] {
             StreamBuilder b;
             // The globals EOF carries one byte.
             b.bof(0x0005).boundSheet(QStringLiteral("S")).record(Eof, [](RecordWriter& w) { w.u8(0); });
             b.sheetAt().record(Eof);
             return b.stream_;
         }()},
        {"BOF of 20 bytes",
         [] {
             StreamBuilder b;
             b.bof(0x0005).boundSheet(QStringLiteral("S")).record(Eof).sheetAt();
             // A nested BOF of 20 bytes instead of the 16 that bof writes, then one EOF for it and
             // one for the sheet. A 16-byte nested BOF is passed over in
             // ChartInsideASheetIsPassedOver.
             b.record(Bof, [](RecordWriter& w) {
                 w.u16(0x0600);
                 w.u16(0x0020);
                 for (int i = 0; i < 4; ++i)
                     w.u32(0);
             });
             b.record(Eof).record(Eof);
             return b.stream_;
         }()},
        {"number of 15 bytes", sheetWith([](StreamBuilder& b) {
             // With the six-byte header, 8 + 1 makes 15 bytes instead of the 14 a number takes.
             // The cases below likewise add bytes to, or drop bytes from, each record's usual
             // size.
             b.cell(Number, 1, 1, [](RecordWriter& w) {
                 w.f64(1);
                 w.u8(0);
             });
         })},
        {"RK of 12 bytes", sheetWith([](StreamBuilder& b) {
             // 6 + 4 + 2 makes 12 bytes.
             b.cell(Rk, 1, 1, [](RecordWriter& w) {
                 w.u32(rkInteger(1));
                 w.u16(0);
             });
         })},
        {"shared string cell of 8 bytes",
         sheetWith([](StreamBuilder& b) { b.cell(LabelSst, 1, 1, [](RecordWriter& w) { w.u16(0); }); })},
        {"blank of 8 bytes",
         sheetWith([](StreamBuilder& b) { b.cell(Blank, 1, 1, [](RecordWriter& w) { w.u16(0); }); })},
        {"boolean of 10 bytes",
         sheetWith([](StreamBuilder& b) { b.cell(BoolErr, 1, 1, [](RecordWriter& w) { w.u32(0); }); })},
        {"row of 14 bytes", sheetWith([](StreamBuilder& b) {
             // Seven 16-bit fields make 14 bytes.
             b.record(Row, [](RecordWriter& w) {
                 for (int i = 0; i < 7; ++i)
                     w.u16(0);
             });
         })},
        {"MULRK of 13 bytes", sheetWith([](StreamBuilder& b) {
             // Row, first column, one pair, last column and a stray byte make 13 bytes.
             b.record(MulRk, [](RecordWriter& w) {
                 w.u16(0);
                 w.u16(0);
                 w.u16(15);
                 w.u32(rkInteger(1));
                 w.u16(0);
                 w.u8(0);
             });
         })},
        {"formula of 20 bytes", sheetWith([](StreamBuilder& b) {
             // A value plus 16-bit and 32-bit fields, but no formula length: 20 bytes, two short
             // of the 22 that specialResult produces.
             b.cell(Formula, 1, 1, [](RecordWriter& w) {
                 w.f64(1);
                 w.u16(0);
                 w.u32(0);
             });
         })},
        {"formula longer than its record", sheetWith([](StreamBuilder& b) {
             b.cell(Formula, 1, 1, [](RecordWriter& w) {
                 w.f64(1);
                 w.u16(0);
                 w.u32(0);
                 // Declares nine formula bytes, none of which follow.
                 w.u16(9);
             });
         })},
        {"walk runs into the next sheet",
         [] {
             StreamBuilder b;
             // Sheet A gets no EOF, so its walk reaches B's BOF.
             b.bof(0x0005).boundSheet(QStringLiteral("A")).boundSheet(QStringLiteral("B")).record(Eof);
             b.sheetAt().cell(Number, 1, 1, [](RecordWriter& w) { w.f64(1); });
             b.sheetAt().cell(Number, 2, 1, [](RecordWriter& w) { w.f64(2); }).record(Eof);
             return b.stream_;
         }()},
    };
    for (const auto& [name, stream] : cases)
        EXPECT_THROW(readWorkbookStream(stream, QStringLiteral("x.xls")), BadData) << name;
}

TEST(WorkbookReader, SheetsMayNotOverlap) {
    StreamBuilder b;
    // sheetAt runs only once, so the second BOUNDSHEET's offset stays zero until it is patched
    // below.
    b.bof(0x0005).boundSheet(QStringLiteral("A")).boundSheet(QStringLiteral("B")).record(Eof);
    b.sheetAt().record(Eof);
    QByteArray stream = b.stream_;
    // Point the second sheet at the first one's substream.
    const qsizetype first = stream.indexOf(QByteArray("\x09\x08", 2), 4);
    // The pattern's second match is found by searching past the first; the field four bytes past
    // it is then overwritten.
    const qsizetype secondOffsetField =
        stream.indexOf(QByteArray("\x85\x00", 2), stream.indexOf("\x85\x00") + 2) + 4;
    qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(first), stream.data() + secondOffsetField);
    EXPECT_THROW(readWorkbookStream(stream, QStringLiteral("x.xls")), BadData);
}

namespace {

// A workbook file of `sheets` worksheets, each holding one number in its last row and column.
QByteArray sheetsWithLastCell(int sheets) {
    // All BOUNDSHEETs precede the globals EOF, and each later sheetAt patches them in the same
    // order.
    StreamBuilder b;
    b.bof(0x0005);
    for (int s = 0; s < sheets; ++s)
        b.boundSheet(QStringLiteral("L%1").arg(s + 1));
    b.record(Eof);
    for (int s = 0; s < sheets; ++s) {
        b.sheetAt();
        // The only cell sits at the largest 1-based row and column.
        b.cell(Number, maxRows, maxColumns, [](RecordWriter& w) { w.f64(1.0); });
        b.record(Eof);
    }
    // The stream is wrapped in a compound file so that xls::decode can read it.
    return *compound::writeWorkbookFile(b.stream_);
}

} // namespace

TEST(WorkbookReader, CellsFarDownTakeNoMoreRoomThanOthers) {
    const QByteArray file = sheetsWithLastCell(maxSheets);
    // uordblks is glibc's count of bytes in use, so the difference measures what decoding leaves
    // allocated, the returned book included.
    const std::size_t heapBefore = mallinfo2().uordblks;
    const auto book = xls::decode(file, QStringLiteral("x.xls"));
    const std::size_t heapGrowth = mallinfo2().uordblks - heapBefore;
    ASSERT_EQ(book->sheetCount(), maxSheets);
    for (int s = 0; s < maxSheets; ++s) {
        EXPECT_EQ(book->sheet(s).value(maxRows, maxColumns), Variant(1)) << s;
        EXPECT_EQ(book->sheet(s).rowExtent(), maxRows) << s;
    }
    // The limit is 4 MiB (4u << 20) for maxSheets sheets, each with one cell at the last row and
    // column. A far cell must therefore not cost space in proportion to its position.
    EXPECT_LT(heapGrowth, 4u << 20);
}

TEST(WorkbookReader, MoreSheetsThanASongHasAreRefused) {
    // One sheet past maxSheets is expected to make decode fail with ApplicationDefined.
    EXPECT_EQ(failureNumber([] { xls::decode(sheetsWithLastCell(maxSheets + 1), QStringLiteral("x.xls")); }),
              Failure::ApplicationDefined);
}

TEST(WorkbookReader, LaterCellsOverwriteEarlierOnesInAnyOrder) {
    const QByteArray stream = StreamBuilder::oneSheet([](StreamBuilder& b) {
        // Rows are written out of order, 9 before 3 and 5.
        for (const int row : {9, 3, 5})
            b.cell(Number, row, 2, [&](RecordWriter& w) { w.f64(row); });
        // A second record for row 3 replaces 3 with 33.
        b.cell(Number, 3, 2, [](RecordWriter& w) { w.f64(33); });
        // A Label of length zero replaces row 5's number, and the cell is then expected to be
        // empty.
        b.cell(Label, 5, 2, [](RecordWriter& w) {
            w.u16(0);
            w.u8(0);
        });
        b.cell(Number, 1, 7, [](RecordWriter& w) { w.f64(1); });
    });
    const auto book = readWorkbookStream(stream, QStringLiteral("x.xls"));
    const Sheet& sheet = book->sheet(0);
    const std::tuple<int, int, Variant> cases[] = {
        {1, 7, 1}, {3, 2, 33}, {5, 2, Variant()}, {9, 2, 9}, {1, 2, Variant()},
    };
    for (const auto& [row, column, value] : cases)
        EXPECT_EQ(sheet.value(row, column), value) << row << "," << column;
    EXPECT_EQ(sheet.rowExtent(), 9);
    // The used rectangle is expected to start at row 1, column 1 and to end at the furthest row,
    // 9, and the furthest column, 7.
    EXPECT_EQ(sheet.usedRect(), (CellRect{1, 1, 9, 7}));
}

TEST(WorkbookReader, RichTextCellsAreText) {
    const QByteArray stream = StreamBuilder::oneSheet([](StreamBuilder& b) {
        b.cell(RString, 2, 3, [](RecordWriter& w) {
            const QString text = QStringLiteral("Ško-la");
            w.u16(static_cast<std::uint16_t>(text.size()));
            w.u8(1);
            w.characters(text, 0, text.size(), true);
            // A count of one formatting run follows the characters; the value keeps only the text.
            w.u16(1);
            w.u16(4);
            w.u16(5);
        });
    });
    const auto book = readWorkbookStream(stream, QStringLiteral("x.xls"));
    EXPECT_EQ(book->sheet(0).value(2, 3), Variant(QStringLiteral("Ško-la")));
}

// A chart inside a worksheet is a substream of its own, with its BOF and EOF, between the sheet's records.
TEST(WorkbookReader, ChartInsideASheetIsPassedOver) {
    const QByteArray stream = StreamBuilder::oneSheet([](StreamBuilder& b) {
        b.cell(Number, 1, 1, [](RecordWriter& w) { w.f64(1); });
        b.bof(0x0020).record(0x1001, [](RecordWriter& w) { w.u16(0); }).record(Eof);
        b.cell(Number, 2, 1, [](RecordWriter& w) { w.f64(2); });
    });
    const auto book = readWorkbookStream(stream, QStringLiteral("x.xls"));
    EXPECT_EQ(book->sheet(0).value(1, 1), Variant(1));
    EXPECT_EQ(book->sheet(0).value(2, 1), Variant(2));
}

namespace {

// A formula cell whose formula is the shared formula starting at A1, with a number or special result.
void sharedFormulaCell(StreamBuilder& b, int row, std::optional<double> number, std::uint8_t kind = 0,
                       std::uint8_t value = 0) {
    // The column is always 1; only the row varies.
    b.cell(Formula, row, 1, [&](RecordWriter& w) {
        if (number) {
            w.f64(*number);
        } else {
            for (const std::uint8_t byte : {kind, std::uint8_t(0), value, std::uint8_t(0), std::uint8_t(0),
                                            std::uint8_t(0), std::uint8_t(0xFF), std::uint8_t(0xFF)})
                w.u8(byte);
        }
        w.u16(0);
        w.u32(0);
        // Every call writes the same five-byte formula, one byte and two zero words, so all rows
        // lead to the one formula at A1 whatever their own row.
        w.u16(5);
        w.u8(0x01);
        w.u16(0);
        w.u16(0);
    });
}

// The cell records of column A of a written workbook's first sheet by row: their ids, and the parsed
// formula of each FORMULA record.
struct ColumnA {
    // Record id for each 1-based row of column A.
    std::map<int, std::uint16_t> ids;
    // Hex of each FORMULA record's bytes from offset 20 on.
    std::map<int, QByteArray> formulas;
};
ColumnA cellRecordsOfColumnA(const QByteArray& stream) {
    ColumnA column;
    // Starts at the first match of this pattern past byte 4 and reads until the first EOF after
    // it.
    RecordReader records(stream, stream.indexOf(QByteArray("\x09\x08\x10\x00", 4), 4));
    for (Record record = records.next(); record.id != Eof; record = records.next()) {
        if ((record.id == Formula || record.id == Number || record.id == BoolErr || record.id == LabelSst) &&
            qFromLittleEndian<std::uint16_t>(record.data.data() + 2) == 0) {
            const int row = qFromLittleEndian<std::uint16_t>(record.data.data()) + 1;
            column.ids[row] = record.id;
            if (record.id == Formula)
                column.formulas[row] = record.data.sliced(20).toByteArray().toHex();
        }
    }
    return column;
}

} // namespace

// A1:A4 use A1's shared formula (=B1*2 filled down) or array formula. Once the program changed A1, a cell
// that the shared formula covers gets it as its own formula, with its own references and its cached result;
// one using the array formula, or a shared formula that does not cover it or holds a token no formula holds,
// keeps its cached result as a constant.
TEST(WorkbookWriter, FormulasUsingTheSharedFormulaOfAChangedCell) {
    // what names the case; id and data make the record placed after A1; written holds the expected
    // ids after A1 changes.
    struct Case {
        const char* what;
        std::uint16_t id;
        const char* data;
        std::map<int, std::uint16_t> written;
    };
    const Case cases[] = {
        {"shared by A1:A4",
         ShrFmla,
         "000003000000 0004 0900 4c000001c0 1e0200 05",
         {{1, Number}, {2, Formula}, {3, Formula}, {4, Formula}}},
        {"shared by A1:A2",
         ShrFmla,
         "000001000000 0004 0900 4c000001c0 1e0200 05",
         {{1, Number}, {2, Formula}, {3, BoolErr}, {4, LabelSst}}},
        {"an unknown token",
         ShrFmla,
         "000003000000 0004 0100 ff",
         {{1, Number}, {2, Number}, {3, BoolErr}, {4, LabelSst}}},
        {"an array formula",
         Array,
         "000003000000 0000 00000000 0300 1e0100",
         {{1, Number}, {2, Number}, {3, BoolErr}, {4, LabelSst}}},
    };
    for (const Case& c : cases) {
        const QByteArray stream = StreamBuilder::oneSheet([&](StreamBuilder& b) {
            // A1 caches 1.0, A2 caches 5.0, A3 a boolean true, and A4 a text result taken from the
            // String record written after it.
            sharedFormulaCell(b, 1, 1.0);
            b.record(c.id, [&](RecordWriter& w) { w.raw(QByteArray::fromHex(c.data)); });
            sharedFormulaCell(b, 2, 5.0);
            sharedFormulaCell(b, 3, std::nullopt, 1, 1);
            sharedFormulaCell(b, 4, std::nullopt, 0);
            b.record(String, [](RecordWriter& w) { w.raw(QByteArray::fromHex("0200006162")); });
        });
        const auto book = readWorkbookStream(stream, QStringLiteral("x.xls"));
        // While nothing has changed, the writer is expected to keep all four cells as FORMULA
        // records.
        const std::map<int, std::uint16_t> kept{{1, Formula}, {2, Formula}, {3, Formula}, {4, Formula}};
        EXPECT_EQ(cellRecordsOfColumnA(writeWorkbookStream(*book)).ids, kept) << c.what;

        // After A1 becomes a constant, the expected ids depend on whether the record after A1
        // covers A2:A4.
        book->sheet(0).setValue(1, 1, 7.0);
        const QByteArray written = writeWorkbookStream(*book);
        const ColumnA column = cellRecordsOfColumnA(written);
        EXPECT_EQ(column.ids, c.written) << c.what;
        for (const auto& [row, formula] : column.formulas) {
            // Each rewritten formula must be A1's formula placed at the cell's own row: row - 1 is
            // inserted as two hex digits, 01 for A2 and 02 for A3.
            const QString own =
                QStringLiteral("0900 44%1 00 01c0 1e0200 05").arg(row - 1, 2, 16, QLatin1Char('0'));
            EXPECT_EQ(formula, QByteArray::fromHex(own.toLatin1()).toHex()) << c.what << " A" << row;
        }
        // Read back, each row keeps its value: the new 7, the cached 5, TRUE, and the String
        // record's text.
        const auto back = readWorkbookStream(written, QStringLiteral("x.xls"));
        EXPECT_EQ(back->sheet(0).value(1, 1), Variant(7)) << c.what;
        EXPECT_EQ(back->sheet(0).value(2, 1), Variant(5)) << c.what;
        EXPECT_EQ(back->sheet(0).value(3, 1), Variant(QStringLiteral("TRUE"))) << c.what;
        EXPECT_EQ(back->sheet(0).value(4, 1), Variant(QStringLiteral("ab"))) << c.what;
    }
}
