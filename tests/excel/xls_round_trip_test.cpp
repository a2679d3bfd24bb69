#include "excel/format/xls_file.h"
#include "song_books.h"
#include "support/xlrd_reader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace excel;

TEST(XlsRoundTrip, SongOfThreeSheetsIsExact) {
    const auto song = makeSongBook(3, 500, 23);
    const auto back = xls::decode(xls::encode(*song), song->name());
    expectSameBooks(*song, *back);
}

TEST(XlsRoundTrip, SavedFileReopensWhereItWasLeft) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("píseň.xls"));
    Book book(QStringLiteral("x"));
    book.insertSheet(0, QStringLiteral("První"));
    Sheet& second = book.insertSheet(1, QStringLiteral("Druhý"));
    second.setValue(3, 4, QStringLiteral("ř"));
    second.select({10, 2, 20, 2}, 12, 2);
    book.setActiveIndex(1);
    xls::save(book, path);

    const auto back = xls::load(path);
    EXPECT_EQ(back->name(), QStringLiteral("píseň.xls"));
    EXPECT_EQ(back->path(), path);
    EXPECT_EQ(back->activeIndex(), 1);
    EXPECT_EQ(back->activeSheet().activeRow(), 12);
    EXPECT_EQ(back->activeSheet().selection(), (CellRect{10, 2, 20, 2}));
}

// Texts of these lengths cross the shared-string records' boundaries at every kind of place.
TEST(XlsRoundTrip, LongTextsSplitOverRecords) {
    Book book(QStringLiteral("x"));
    Sheet& sheet = book.insertSheet(0, QStringLiteral("List1"));
    const QString czech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy. ");
    const QString latin = QStringLiteral("abcdefghij");
    sheet.setValue(1, 1, czech.repeated(800).left(32767));
    sheet.setValue(2, 1, latin.repeated(3000).left(30001));
    for (int row = 3; row < 400; ++row)
        sheet.setValue(row, 2, (row % 2 ? czech : latin).repeated(row / 7 + 1).left(row));
    const auto back = xls::decode(xls::encode(book), book.name());
    expectSameBooks(book, *back);
}

TEST(XlsRoundTrip, IndependentReaderSeesTheSameWorkbook) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.xls"));
    const auto song = makeSongBook(3, 500, 23);
    xls::save(*song, path);

    const auto sheets = readWithXlrd(path);
    ASSERT_EQ(static_cast<int>(sheets.size()), song->sheetCount());
    for (int s = 0; s < song->sheetCount(); ++s) {
        const Sheet& sheet = song->sheet(s);
        EXPECT_EQ(sheets[s].name, sheet.name());
        EXPECT_EQ(sheets[s].active, s == song->activeIndex());
        std::size_t cells = 0;
        for (int row = 1; row <= sheet.rowExtent(); ++row)
            cells += sheet.cells(row).size();
        ASSERT_EQ(sheets[s].cells.size(), cells);
        for (const auto& [row, column, value] : sheets[s].cells) {
            const Variant& want = sheet.value(row, column);
            if (want.isNumber())
                ASSERT_EQ(value.toDouble(), want.toNumber()) << row << "," << column;
            else
                ASSERT_EQ(value.toString(), want.toText()) << row << "," << column;
        }
    }
}
