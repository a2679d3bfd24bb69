#include "compound_builder.h"
#include "excel/format/biff_records.h"
#include "excel/format/compound_file.h"
#include "excel/format/workbook_reader.h"
#include "excel/format/workbook_writer.h"
#include "excel/format/xls_file.h"
#include "song_books.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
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

// Expects the bytes to be refused as a damaged workbook.
void expectDamaged(const QByteArray& bytes, const std::string& what) {
    try {
        xls::decode(bytes, QStringLiteral("x.xls"));
        ADD_FAILURE() << what << " was read as a workbook";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number(), Failure::ApplicationDefined) << what;
        EXPECT_EQ(failure.description(), QStringLiteral("Sešit je poškozený.")) << what;
    }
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

// A record whose length grew or shrank throws the walk out of step: the song is refused, or read whole.
TEST(XlsDamaged, ChangedRecordLengthNeverLosesCellsQuietly) {
    const auto song = makeSongBook(2, 30, 10);
    const QByteArray stream = writeWorkbookStream(*song);
    int refused = 0;
    int records = 0;
    for (qsizetype at = 0; at + 4 <= stream.size(); ++records) {
        const auto length = qFromLittleEndian<std::uint16_t>(stream.constData() + at + 2);
        if (qFromLittleEndian<std::uint16_t>(stream.constData() + at) == 0 && length == 0)
            break;
        for (const int change : {-2, -1, 1, 4}) {
            if (length + change < 0)
                continue;
            QByteArray damaged = stream;
            qToLittleEndian(static_cast<std::uint16_t>(length + change), damaged.data() + at + 2);
            try {
                const auto back = readWorkbookStream(damaged, song->name());
                expectSameBooks(*song, *back);
            } catch (const biff::BadData&) {
                ++refused;
            }
        }
        at += 4 + length;
    }
    EXPECT_GT(records, 100);
    EXPECT_GT(refused, 0);
}

TEST(XlsDamaged, RefusedSongStaysOnDiskAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("píseň.xls"));
    QByteArray stream = writeWorkbookStream(*makeSongBook(1, 30, 10));
    // The first cell record of the sheet says it is four bytes longer.
    const qsizetype cell = stream.indexOf(QByteArray("\xFD\x00\x0A\x00", 4));
    ASSERT_GT(cell, 0);
    stream[cell + 2] = 0x0E;
    const QByteArray bytes = *compound::writeWorkbookFile(stream);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    try {
        xls::load(path);
        FAIL() << "the damaged song was opened";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number(), Failure::ApplicationDefined);
        EXPECT_EQ(failure.description(), QStringLiteral("Sešit je poškozený."));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

// A directory whose trees lead to too many entries is refused before the container library walks it, one
// level of its stack per entry: a chain of siblings or of nested storages, in sectors of 512 or 4096 bytes,
// with an allocation table listed in the header alone or beyond it, and a balanced tree of one entry too
// many.
TEST(XlsDamaged, DirectoryOfTooManyEntriesIsRefused) {
    using namespace compound_builder;
    const QByteArray stream = writeWorkbookStream(*makeSongBook(1, 30, 10));
    const auto streams = [&](std::uint32_t count, std::uint8_t type) {
        std::vector<Entry> entries = songEntries(static_cast<std::uint32_t>(stream.size()));
        for (std::uint32_t i = 0; i < count; ++i)
            entries.push_back({QStringLiteral("s%1").arg(i, 6, 10, QLatin1Char('0')), type});
        return entries;
    };
    // `count` streams in a chain, the directory after `before` bytes of sectors that no entry uses.
    const auto chain = [&](std::uint32_t count, unsigned shift, qsizetype before = 0) {
        std::vector<Entry> entries = streams(count, streamType);
        entries[0].child = chainedSiblings(entries, 1, static_cast<std::uint32_t>(entries.size()));
        return compoundFile(entries, {stream, QByteArray(before, '\0')}, shift);
    };
    std::vector<Entry> nested = streams(40000, storageType);
    for (std::uint32_t i = 2; i + 1 < nested.size(); ++i)
        nested[i].child = i + 1;
    nested[0].child = 1;
    nested[1].right = 2;
    // The root, the workbook and these are one entry too many.
    std::vector<Entry> balanced = streams(compound::maxEntries - 1, streamType);
    balanced[0].child = balancedSiblings(balanced, 1, static_cast<std::uint32_t>(balanced.size()));

    const std::pair<QByteArray, std::string> files[] = {
        {chain(40000, 9), "a chain of 40,000 streams"},
        {chain(40000, 12), "a chain of 40,000 streams in sectors of 4096 bytes"},
        {chain(5000, 9, 8 << 20), "a chain of 5,000 streams in sectors that the header lists no table for"},
        {compoundFile(nested, {stream}), "40,000 storages each in the one before"},
        {compoundFile(balanced, {stream}), "a balanced tree of one entry too many"},
    };
    for (const auto& [file, what] : files)
        expectDamaged(file, what);
}

// Streams whose entries all point at one chain of sectors claim more than the file holds: what fits in the
// file is kept, the rest left out, and a save stays as small as the file.
TEST(XlsDamaged, StreamsClaimingMoreThanTheFileAreNotKept) {
    using namespace compound_builder;
    const QByteArray stream = writeWorkbookStream(*makeSongBook(1, 30, 10));
    QByteArray shared(100000, Qt::Uninitialized);
    for (qsizetype i = 0; i < shared.size(); ++i)
        shared[i] = static_cast<char>(i * 7 % 251);
    std::vector<Entry> entries = songEntries(static_cast<std::uint32_t>(stream.size()));
    for (int i = 0; i < 50; ++i)
        entries.push_back({QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0')), streamType, none, none,
                           none, 1, static_cast<std::uint32_t>(shared.size())});
    entries[0].child = balancedSiblings(entries, 1, static_cast<std::uint32_t>(entries.size()));
    const QByteArray file = compoundFile(entries, {stream, shared});

    const auto book = xls::decode(file, QStringLiteral("x.xls"));
    const std::vector<compound::Entry>& kept = book->kept()->otherStreams.children;
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept[0].bytes, shared);
    qsizetype total = stream.size();
    for (const compound::Entry& entry : kept)
        total += entry.bytes.size();
    EXPECT_LE(total, file.size());
    const QByteArray saved = xls::encode(*book);
    EXPECT_LE(saved.size(), file.size());
    EXPECT_EQ(xls::decode(saved, QStringLiteral("x.xls"))->kept()->otherStreams.children[0].bytes, shared);
}
