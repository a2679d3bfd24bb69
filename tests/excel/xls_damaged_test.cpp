#include "excel/format/xls_file.h"
#include "song_books.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace excel;

namespace {

// Expects the bytes to be refused with failure 1004.
void expectRefused(const QByteArray& bytes, const char* what) {
    try {
        xls::decode(bytes, QStringLiteral("x.xls"));
        ADD_FAILURE() << what << " was read as a workbook";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number(), Failure::ApplicationDefined) << what;
    }
}

// Reads the bytes; a workbook or failure 1004 are both fine, anything else is not.
void expectReadOrRefused(const QByteArray& bytes) {
    try {
        xls::decode(bytes, QStringLiteral("x.xls"));
    } catch (const Failure& failure) {
        ASSERT_EQ(failure.number(), Failure::ApplicationDefined);
    }
}

QByteArray smallSong() {
    return xls::encode(*makeSongBook(2, 30, 10));
}

} // namespace

TEST(XlsDamaged, FilesThatAreNoWorkbook) {
    QByteArray random(5000, Qt::Uninitialized);
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    const QByteArray song = smallSong();
    expectRefused(QByteArray(), "an empty file");
    expectRefused(random, "random bytes");
    expectRefused(QByteArray("PK\x03\x04 this is a zip archive"), "another format");
    expectRefused(QByteArray("A;B;C\r\n1;2;3\r\n"), "a text file");
    expectRefused(song.left(512), "the header alone");
    expectRefused(song.left(song.size() / 2), "a truncated workbook");
}

TEST(XlsDamaged, TruncatedAndFlippedWorkbooksNeverCrash) {
    const QByteArray song = smallSong();
    for (qsizetype length = 0; length < song.size(); length += 97)
        expectReadOrRefused(song.left(length));
    QRandomGenerator generator(11);
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = song;
        for (int flip = 0; flip < 8; ++flip)
            damaged[generator.bounded(damaged.size())] = static_cast<char>(generator.bounded(256));
        expectReadOrRefused(damaged);
    }
}

TEST(XlsDamaged, MissingFileIsRefused) {
    QTemporaryDir dir;
    try {
        xls::load(dir.filePath(QStringLiteral("není.xls")));
        FAIL() << "a missing file was opened";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number(), Failure::ApplicationDefined);
    }
}
