/*
 * Loads fixture workbooks with xls::load and checks what the program reads from them: sheet names
 * and count, the active sheet and its cursor, and cell values that include Czech text, numbers, an
 * empty cell and very long texts. fixture() finds each file in the fixtures directory, and each
 * test then compares values by sheet index, row and column.
 */
#include "excel/format/xls_file.h"

#include <gtest/gtest.h>

using namespace excel;

namespace {
// TONARKA_FIXTURES_DIR must expand to a string literal so that it joins the slash at compile time.
std::unique_ptr<Book> fixture(const char* name) {
    return xls::load(QStringLiteral(TONARKA_FIXTURES_DIR "/") + QString::fromUtf8(name));
}
} // namespace

TEST(XlsFixtures, SongOfTwoSheets) {
    const auto book = fixture("song_two_sheets.xls");
    ASSERT_EQ(book->sheetCount(), 2);
    EXPECT_EQ(book->sheet(0).name(), QStringLiteral("Varimon XII"));
    EXPECT_EQ(book->sheet(1).name(), QStringLiteral("Ladění č. 2"));
    EXPECT_EQ(book->activeIndex(), 0);

    struct Case {
        int sheet, row, column;
        Variant value;
    };
    // A cell given Variant() must read back as an empty value.
    const Case cases[] = {
        {0, 1, 1, QStringLiteral("Ško-")},
        {0, 1, 2, QStringLiteral("c1,")},
        {0, 1, 9, QStringLiteral("Tlak")},
        {0, 1, 23, QStringLiteral("C dur")},
        {0, 2, 9, QStringLiteral("Tah")},
        {0, 2, 13, QStringLiteral("G7")},
        {0, 3, 1, QStringLiteral("žluťoučký kůň")},
        {0, 3, 3, Variant()},
        {1, 1, 1, 1.0},
        {1, 1, 2, 2.5},
        {1, 1, 3, -3.0},
        {1, 1, 4, 1e10},
        {1, 1, 5, 0.1},
        {1, 2, 1, 2.0},
        {1, 2, 3, QStringLiteral("TRUE")},
        {1, 2, 4, 123456789.0},
        {1, 2, 5, 1.23},
        {1, 3, 2, QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy")},
        {1, 5, 3, QStringLiteral("kurzor")},
    };
    // The streamed sheet, row and column name the failing case, since one loop checks every case.
    for (const Case& c : cases)
        EXPECT_EQ(book->sheet(c.sheet).value(c.row, c.column), c.value)
            << c.sheet << ":" << c.row << "," << c.column;
}

TEST(XlsFixtures, SharedStringsOverContinueRecords) {
    const auto book = fixture("long_strings.xls");
    ASSERT_EQ(book->sheetCount(), 1);
    const Sheet& sheet = book->sheet(0);
    EXPECT_EQ(sheet.name(), QStringLiteral("Dlouhé texty"));
    // repeated(1) gives the sentence unchanged, so the 11999-character text must begin and end
    // with one copy of it.
    const QString longText = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy.").repeated(1);
    EXPECT_EQ(sheet.value(2, 1).toText().size(), 11999);
    EXPECT_TRUE(sheet.value(2, 1).toText().startsWith(longText));
    EXPECT_TRUE(sheet.value(2, 1).toText().endsWith(longText));
    // Rows 1, 3, 299 and 600 sample the start, middle and end of the sheet's texts.
    for (const int row : {1, 3, 299, 600})
        EXPECT_EQ(sheet.value(row, 1), Variant(QStringLiteral("řádek %1 ěščřžýáíé").arg(row))) << row;
    EXPECT_EQ(sheet.value(600, 2), Variant(600));
}

TEST(XlsFixtures, ActiveSheetAndCellAreRestored) {
    const auto book = fixture("cursor_on_second_sheet.xls");
    ASSERT_EQ(book->sheetCount(), 2);
    // Index 1 is the second sheet, whose cursor must come back at row 12, column 2.
    EXPECT_EQ(book->activeIndex(), 1);
    EXPECT_EQ(book->activeSheet().activeRow(), 12);
    EXPECT_EQ(book->activeSheet().activeColumn(), 2);
    EXPECT_EQ(book->activeSheet().value(2, 9), Variant(QStringLiteral("Tah")));
    EXPECT_EQ(book->activeSheet().value(3, 2), Variant(7));
}
