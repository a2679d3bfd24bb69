/*
 * Builds sample workbooks for round-trip tests and compares two workbooks cell by cell.
 * makeSongBook fills each cell from a fixed formula of row, column and sheet index, so two books
 * built with the same sizes are equal. expectSameBooks checks sheet names, the active sheet,
 * active cells, selections and every value up to the larger extent of the two books.
 */
#include "song_books.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace excel;

std::unique_ptr<Book> makeSongBook(int sheets, int rows, int columns) {
    static const QStringList names{QStringLiteral("Varimon XII"), QStringLiteral("Ladění č. 2"),
                                   QStringLiteral("Třetí ěščřžýáíé")};
    static const QStringList tones{QStringLiteral("c1,"), QStringLiteral("fis1,"),
                                   QStringLiteral("b2,"), QStringLiteral("Tlak"),
                                   QStringLiteral("Tah"), QStringLiteral("Nepřekonvertováno!")};
    auto book = std::make_unique<Book>(QStringLiteral("píseň.xls"));
    for (int s = 0; s < sheets; ++s) {
        Sheet& sheet =
            book->insertSheet(s, s < names.size() ? names[s] : QStringLiteral("List%1").arg(s + 1));
        for (int row = 1; row <= rows; ++row) {
            for (int column = 1; column <= columns; ++column) {
                // kind cycles through 0 to 5. For row 1, column 1 on sheet 0 it is (7 + 3 + 0) % 6
                // = 4, which gives tones[(1 + 1) % 6], "b2,". Kind 0 leaves the cell empty.
                const int kind = (row * 7 + column * 3 + s) % 6;
                if (kind == 0)
                    continue;
                if (kind == 1)
                    sheet.setValue(row, column, QStringLiteral("slabika ž%1 ř%2 ů").arg(row).arg(column));
                else if (kind == 2)
                    sheet.setValue(row, column, row * 1000.0 + column + 0.25);
                else if (kind == 3)
                    sheet.setValue(row, column, -row);
                else
                    sheet.setValue(row, column, tones[(row + column) % tones.size()]);
            }
        }
    }
    if (sheets > 1) {
        book->setActiveIndex(1);
        book->sheet(1).select(CellRect::cell(37, 2), 37, 2);
    }
    return book;
}

void expectSameBooks(const Book& expected, const Book& actual) {
    ASSERT_EQ(expected.sheetCount(), actual.sheetCount());
    EXPECT_EQ(expected.activeIndex(), actual.activeIndex());
    for (int s = 0; s < expected.sheetCount(); ++s) {
        const Sheet& want = expected.sheet(s);
        const Sheet& got = actual.sheet(s);
        EXPECT_EQ(want.name(), got.name());
        EXPECT_EQ(want.activeRow(), got.activeRow());
        EXPECT_EQ(want.activeColumn(), got.activeColumn());
        EXPECT_EQ(want.selection(), got.selection());
        // Taking the larger extent of the two sheets also catches cells that exist in only one of
        // them.
        const int rows = std::max(want.rowExtent(), got.rowExtent());
        for (int row = 1; row <= rows; ++row) {
            const int columns = std::max(want.columnExtent(row), got.columnExtent(row));
            for (int column = 1; column <= columns; ++column)
                ASSERT_EQ(want.value(row, column), got.value(row, column))
                    << "sheet " << s << " row " << row << " column " << column;
        }
    }
}
