/*
 * Tests how a Sheet stores, overwrites and clears cells, reading them back with value, cells,
 * blanks and the row and column extents. Text cells refer to the Book's shared text table, which
 * must drop texts that no cell holds any more. Blank cells keep formats as runs over columns of
 * one row; a value written into a run takes the run's format, and clearing that value gives the
 * run back. When two loaded cells fall on one position, the later one counts.
 */
#include "excel/format/book.h"

#include <gtest/gtest.h>

using namespace excel;

TEST(Sheet, CellsWrittenInAnyOrderReadBackByPosition) {
    Book book(QStringLiteral("x.xls"));
    Sheet& sheet = book.insertSheet(0, QStringLiteral("L"));
    // The corner at maxRows, maxColumns can be written, and rowExtent then equals maxRows.
    sheet.setValue(maxRows, maxColumns, QStringLiteral("konec"));
    sheet.setValue(7, 3, 2.5);
    sheet.setValue(7, 1, QStringLiteral("a"));
    sheet.setValue(2, 9, QStringLiteral("Tlak"));
    // Rewriting 7,3 with text replaces the number. Writing an empty QString at 2,9 empties that
    // cell, so row 2's column extent falls back to 0.
    sheet.setValue(7, 3, QStringLiteral("c1,"));
    sheet.setValue(2, 9, QString());
    const std::tuple<int, int, Variant> cases[] = {
        {maxRows, maxColumns, QStringLiteral("konec")},
        {7, 1, QStringLiteral("a")},
        {7, 2, Variant()},
        {7, 3, QStringLiteral("c1,")},
        {2, 9, Variant()},
        {0, 1, Variant()},
        {maxRows + 1, 1, Variant()},
    };
    for (const auto& [row, column, value] : cases)
        EXPECT_EQ(sheet.value(row, column), value) << row << "," << column;
    // Row 7 holds cells only at columns 1 and 3, so it has two cells and an extent of 3; the empty
    // column 2 takes no cell.
    EXPECT_EQ(sheet.cells(7).size(), 2u);
    EXPECT_EQ(sheet.columnExtent(7), 3);
    EXPECT_EQ(sheet.columnExtent(2), 0);
    EXPECT_EQ(sheet.rowExtent(), maxRows);
}

TEST(Sheet, TextsNoCellHoldsAreFreed) {
    Book book(QStringLiteral("x.xls"));
    Sheet& first = book.insertSheet(0, QStringLiteral("A"));
    Sheet& second = book.insertSheet(1, QStringLiteral("B"));
    // One cell rewritten 1000 times with a new text each time must not grow the text table; only
    // the texts still held may stay.
    for (int i = 0; i < 1000; ++i) {
        first.setValue(1, 1, QStringLiteral("text %1").arg(i));
        second.setValue(1 + i % 3, 2, QStringLiteral("c1,"));
    }
    EXPECT_LE(book.texts().size(), 3u);
    first.clear(CellRect{1, 1, 1, 1});
    for (int i = 0; i < 1000; ++i)
        first.setValue(i + 1, 1, QStringLiteral("řádek %1").arg(i % 10));
    EXPECT_LE(book.texts().size(), 12u);
    EXPECT_EQ(first.value(15, 1), Variant(QStringLiteral("řádek 4")));
    EXPECT_EQ(second.value(3, 2), Variant(QStringLiteral("c1,")));
}

TEST(Sheet, WritingACellKeepsItsFormat) {
    Book book(QStringLiteral("x.xls"));
    Sheet& sheet = book.insertSheet(0, QStringLiteral("L"));
    // The loaded number carries format 21. setValue replaces its value but keeps 21, while the new
    // cell at 4,3 takes defaultCellFormat.
    sheet.load({Cell::number(4, 2, 21, 1.0)});
    sheet.setValue(4, 2, QStringLiteral("g1,"));
    sheet.setValue(4, 3, QStringLiteral("e1,"));
    ASSERT_EQ(sheet.cells(4).size(), 2u);
    EXPECT_EQ(sheet.cells(4)[0].format(), 21);
    EXPECT_EQ(sheet.cells(4)[1].format(), defaultCellFormat);
}

TEST(Sheet, ClearingARectangleLeavesTheCellsAroundIt) {
    Book book(QStringLiteral("x.xls"));
    Sheet& sheet = book.insertSheet(0, QStringLiteral("L"));
    for (int row = 1; row <= 5; ++row) {
        for (int column = 1; column <= 5; ++column)
            sheet.setValue(row, column, row * 10 + column);
    }
    sheet.clear(CellRect{2, 2, 4, 4});
    for (int row = 1; row <= 5; ++row) {
        for (int column = 1; column <= 5; ++column) {
            const bool cleared = row >= 2 && row <= 4 && column >= 2 && column <= 4;
            EXPECT_EQ(sheet.value(row, column), cleared ? Variant() : Variant(row * 10 + column))
                << row << "," << column;
        }
    }
}

namespace {

// The format of the blank cell at a position, or -1 when it is no blank that keeps a format.
int blankFormat(const Sheet& sheet, int row, int column) {
    // Each run covers one row from column() to lastColumn(); a single blank cell has equal bounds.
    for (const Cell& run : sheet.blanks()) {
        if (run.row() == row && run.column() <= column && column <= run.lastColumn())
            return run.format();
    }
    return -1;
}

} // namespace

TEST(Sheet, OfTwoCellsAtOnePositionTheLaterCounts) {
    Book book(QStringLiteral("x.xls"));
    const std::uint32_t text = book.texts().append(QStringLiteral("a"));
    const std::uint32_t empty = book.texts().append(QString());
    struct Case {
        const char* what;
        std::vector<Cell> cells;
        Variant value;
        int blank;
    };
    // Each case loads two cells at row 1, column 2. An empty text acts as a blank that keeps its
    // format (23), and a blank run over columns 1 to 3 loaded after a number wipes the number.
    const Case cases[] = {
        {"text, number", {Cell::text(1, 2, 20, text), Cell::number(1, 2, 21, 5)}, 5, -1},
        {"number, text", {Cell::number(1, 2, 21, 5), Cell::text(1, 2, 20, text)}, QStringLiteral("a"), -1},
        {"text, blank", {Cell::text(1, 2, 20, text), Cell::blank(1, 2, 22)}, Variant(), 22},
        {"text, empty text", {Cell::text(1, 2, 20, text), Cell::text(1, 2, 23, empty)}, Variant(), 23},
        {"blank, text", {Cell::blank(1, 2, 22), Cell::text(1, 2, 20, text)}, QStringLiteral("a"), -1},
        {"run, number", {Cell::blank(1, 1, 22, 3), Cell::number(1, 2, 21, 7)}, 7, -1},
        {"number, run", {Cell::number(1, 2, 21, 7), Cell::blank(1, 1, 22, 3)}, Variant(), 22},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh sheet, so no case's cells leak into the next.
        Sheet& sheet = book.insertSheet(0, QString::fromUtf8(c.what));
        sheet.load(c.cells);
        EXPECT_EQ(sheet.value(1, 2), c.value) << c.what;
        EXPECT_EQ(blankFormat(sheet, 1, 2), c.blank) << c.what;
    }
}

TEST(Sheet, ValueWrittenIntoBlankCellsTakesTheirFormatAndClearingGivesItBack) {
    Book book(QStringLiteral("x.xls"));
    Sheet& sheet = book.insertSheet(0, QStringLiteral("L"));
    // Row 3 holds blank runs over columns 1 to 5 (format 22) and 6 to 7 (format 23).
    sheet.load({Cell::blank(3, 1, 22, 5), Cell::blank(3, 6, 23, 2)});
    // Writing at column 3 splits the first run into columns 1 to 2 and 4 to 5, giving three runs,
    // and the new cell takes the run's format 22.
    sheet.setValue(3, 3, QStringLiteral("c1,"));
    ASSERT_EQ(sheet.cells(3).size(), 1u);
    EXPECT_EQ(sheet.cells(3)[0].format(), 22);
    EXPECT_EQ(sheet.blanks().size(), 3u);
    const int expected[] = {22, 22, -1, 22, 22, 23, 23, -1};
    for (int column = 1; column <= 8; ++column)
        EXPECT_EQ(blankFormat(sheet, 3, column), expected[column - 1]) << column;

    // Clearing the cell joins the pieces back into one run over columns 1 to 5.
    sheet.clear(CellRect::cell(3, 3));
    EXPECT_TRUE(sheet.value(3, 3).isEmpty());
    ASSERT_EQ(sheet.blanks().size(), 2u);
    EXPECT_EQ(sheet.blanks()[0].lastColumn(), 5);
    EXPECT_EQ(blankFormat(sheet, 3, 3), 22);
}
