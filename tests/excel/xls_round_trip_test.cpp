/*
 * Checks that workbooks survive the xls writer and reader, in memory through xls::encode and
 * xls::decode and on disk through xls::save and xls::load, and that readWithXlrd, a separate
 * reader, sees what was saved. The cases cover a generated song book, the name, active sheet and
 * selection after reopening, long texts and characters above the basic plane that cross
 * shared-string record boundaries, and other files in the folder that a save must leave alone.
 * Each case builds a Book, writes it, reads it back and compares the result with what it wrote.
 */
#include "excel/format/xls_file.h"
#include "song_books.h"
#include "support/xlrd_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace excel;

TEST(XlsRoundTrip, SongOfThreeSheetsIsExact) {
    // Same generated book as the independent-reader case, so both check one workbook.
    const auto song = makeSongBook(3, 500, 23);
    // decode gets the name passed in, because a loaded book takes its name from its file, as the
    // next case checks, and bytes in memory have no file.
    const auto back = xls::decode(xls::encode(*song), song->name());
    expectSameBooks(*song, *back);
}

TEST(XlsRoundTrip, SavedFileReopensWhereItWasLeft) {
    QTemporaryDir dir;
    // A non-ASCII file name checks that the path survives the save and load and becomes the book's
    // name.
    const QString path = dir.filePath(QStringLiteral("píseň.xls"));
    Book book(QStringLiteral("x"));
    book.insertSheet(0, QStringLiteral("První"));
    Sheet& second = book.insertSheet(1, QStringLiteral("Druhý"));
    second.setValue(3, 4, QStringLiteral("ř"));
    // The selection and active row set here must come back from the file, not fall back to a
    // default.
    second.select({10, 2, 20, 2}, 12, 2);
    // The second sheet is made active so a reopened book that always starts on sheet 0 would fail.
    book.setActiveIndex(1);
    xls::save(book, path);

    const auto back = xls::load(path);
    // The name comes from the file, not the "x" the book was created with.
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
    // One text of 32767 characters with Czech letters and one of 30001 plain ASCII letters.
    sheet.setValue(1, 1, czech.repeated(800).left(32767));
    sheet.setValue(2, 1, latin.repeated(3000).left(30001));
    // Rows 3 to 399 get texts whose length equals the row, Czech on odd rows and ASCII on even
    // ones; row 20, for example, repeats the ASCII text 20 / 7 + 1 = 3 times, 30 characters, and
    // keeps the first 20.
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

    // Each sheet from the reader carries its name, whether it is active, and its cells as (row,
    // column, value).
    const auto sheets = readWithXlrd(path);
    // ASSERT stops here so sheets[s] below is never read past the end.
    ASSERT_EQ(static_cast<int>(sheets.size()), song->sheetCount());
    for (int s = 0; s < song->sheetCount(); ++s) {
        const Sheet& sheet = song->sheet(s);
        EXPECT_EQ(sheets[s].name, sheet.name());
        EXPECT_EQ(sheets[s].active, s == song->activeIndex());
        // Counts every stored cell over rows 1 to rowExtent, so the reader must see exactly as
        // many cells, no extras and none lost.
        std::size_t cells = 0;
        for (int row = 1; row <= sheet.rowExtent(); ++row)
            cells += sheet.cells(row).size();
        ASSERT_EQ(sheets[s].cells.size(), cells);
        for (const auto& [row, column, value] : sheets[s].cells) {
            const Variant& want = sheet.value(row, column);
            // Numbers are compared as doubles and everything else as text.
            if (want.isNumber())
                ASSERT_EQ(value.toDouble(), want.toNumber()) << row << "," << column;
            else
                ASSERT_EQ(value.toString(), want.toText()) << row << "," << column;
        }
    }
}

// A character above U+FFFF is a surrogate pair, which may not be split between two shared-string records.
TEST(XlsRoundTrip, CharactersAboveTheBasicPlaneStayWhole) {
    QTemporaryDir dir;
    const QString note = QStringLiteral("🎵");
    // Three consecutive lengths move the surrogate pair one code unit at a time, so it meets the
    // record boundary at different offsets.
    for (const int length : {4104, 4105, 4106}) {
        const QString path = dir.filePath(QStringLiteral("píseň%1.xls").arg(length));
        const QString text = QStringLiteral("ž").repeated(length) + note;
        Book book(QStringLiteral("x"));
        book.insertSheet(0, QStringLiteral("List1")).setValue(1, 1, text);
        xls::save(book, path);
        const auto sheets = readWithXlrd(path);
        ASSERT_EQ(sheets.size(), 1u) << length;
        ASSERT_EQ(sheets[0].cells.size(), 1u) << length;
        EXPECT_EQ(std::get<2>(sheets[0].cells[0]).toString(), text) << length;
        // The program's own loader must also give back the exact text.
        EXPECT_EQ(xls::load(path)->sheet(0).value(1, 1), Variant(text)) << length;
    }
}

// A save removes no file but its own, however much another file beside the song looks like a temporary file
// of a save.
TEST(XlsRoundTrip, SaveLeavesTheFilesBesideTheSong) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("píseň.xls"));
    // The names change one thing at a time: the leading dot, the song's name, the length of the
    // middle part, and the .tmp ending.
    const QStringList others{
        QStringLiteral(".píseň.xls.a1B2c3.tmp"),  QStringLiteral(".píseň.xls.XyZ987.tmp"),
        QStringLiteral(".píseň.xls.poznam.tmp"),  QStringLiteral(".píseň.xls.backup.tmp"),
        QStringLiteral(".píseň.xls.záloha"),      QStringLiteral(".jiná.xls.a1B2c3.tmp"),
        QStringLiteral(".píseň.xls.a1B2c3d.tmp"), QStringLiteral("píseň.xls.a1B2c3")};
    for (const QString& name : others) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each file holds its own name repeated 1000 times so any change to its contents shows.
        file.write(name.toUtf8().repeated(1000));
    }
    Book book(QStringLiteral("x"));
    book.insertSheet(0, QStringLiteral("List1")).setValue(1, 1, QStringLiteral("ř"));
    xls::save(book, path);
    // A second save replaces an existing file, which a first save into an empty place never does.
    xls::save(book, path);
    QStringList expected = others;
    expected.append(QStringLiteral("píseň.xls"));
    expected.sort();
    // QDir::Hidden is needed to list the dot-prefixed names, and the list must be exactly the
    // others plus the song, so no file may be left behind or removed.
    QStringList present = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    present.sort();
    EXPECT_EQ(present, expected);
    for (const QString& name : others) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), name.toUtf8().repeated(1000)) << name.toStdString();
    }
    EXPECT_EQ(xls::load(path)->sheet(0).value(1, 1), Variant(QStringLiteral("ř")));
}
