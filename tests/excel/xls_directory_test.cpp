#include "compound_builder.h"
#include "compound_trees.h"
#include "excel/format/compound_file.h"
#include "excel/format/workbook_writer.h"
#include "excel/format/xls_file.h"
#include "support/xlrd_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <bit>
#include <gtest/gtest.h>

using namespace excel;
using namespace compound_builder;

namespace {

// A stream of a test file: its name, the length its entry gives the name (none: the name and a terminator),
// whether it lies in the storage "Data" rather than in the root, and its contents.
struct Stream {
    QString name;
    std::uint32_t nameLength = none;
    bool inData = false;
    QByteArray contents = {};
};

// The workbook stream of a one-sheet song.
QByteArray songStream() {
    Book book(QStringLiteral("x"));
    Sheet& sheet = book.insertSheet(0, QStringLiteral("List1"));
    sheet.setValue(1, 1, QStringLiteral("Píseň"));
    sheet.setValue(2, 2, 7.0);
    return writeWorkbookStream(book);
}

// The contents that the test gives the stream at `index` of a list.
QByteArray contentsOf(std::size_t index) {
    return "obsah " + QByteArray::number(static_cast<qulonglong>(index));
}

// A song file whose root holds the workbook and `streams`, in balanced trees; with the storage "Data" when a
// stream lies in it.
QByteArray songWith(const std::vector<Stream>& streams) {
    const QByteArray stream = songStream();
    std::vector<Entry> entries = songEntries(static_cast<std::uint32_t>(stream.size()));
    std::vector<QByteArray> chains{stream};
    const auto add = [&](bool inData) {
        for (std::size_t i = 0; i < streams.size(); ++i) {
            if (streams[i].inData != inData)
                continue;
            const QByteArray& contents = streams[i].contents;
            if (!contents.isEmpty())
                chains.push_back(contents);
            entries.push_back({streams[i].name, streamType, none, none, none,
                               contents.isEmpty() ? none : static_cast<std::uint32_t>(chains.size() - 1),
                               static_cast<std::uint32_t>(contents.size()), streams[i].nameLength});
        }
    };
    add(false);
    const bool data = std::any_of(streams.begin(), streams.end(), [](const Stream& s) { return s.inData; });
    if (data)
        entries.push_back({QStringLiteral("Data"), storageType});
    const auto inRoot = static_cast<std::uint32_t>(entries.size());
    add(true);
    entries[0].child = balancedSiblings(entries, 1, inRoot);
    if (data)
        entries[inRoot - 1].child =
            balancedSiblings(entries, inRoot, static_cast<std::uint32_t>(entries.size()));
    return compoundFile(entries, chains);
}

// The names in upper case, in the format's order, each in quotes.
std::string upperSorted(std::vector<QString> names) {
    for (QString& name : names)
        name = name.toUpper();
    std::sort(names.begin(), names.end(), compound_trees::before);
    std::string listed;
    for (const QString& name : names)
        listed += "\"" + name.toStdString() + "\" ";
    return listed;
}

// Saves the song of `file` to `path` as the program saves it; the saved bytes.
QByteArray resave(const QByteArray& file, const QString& path) {
    xls::save(*xls::decode(file, QStringLiteral("song.xls")), path);
    QFile saved(path);
    return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
}

// Expects xlrd and the program to read the song of songStream() from the file at `path`.
void expectSongRead(const QString& path, const std::string& what) {
    const auto sheets = readWithXlrd(path);
    ASSERT_EQ(sheets.size(), 1u) << what;
    const std::vector<std::tuple<int, int, QVariant>> cells{{1, 1, QStringLiteral("Píseň")}, {2, 2, 7.0}};
    EXPECT_EQ(sheets[0].cells, cells) << what;
    const auto book = xls::load(path);
    EXPECT_EQ(book->sheet(0).value(1, 1), Variant(QStringLiteral("Píseň"))) << what;
    EXPECT_EQ(book->sheet(0).value(2, 2), Variant(7.0)) << what;
}

} // namespace

// Streams of one name in a storage, as the format compares names (whatever their case; empty names are
// one name too), are saved once, with the contents of one of them; "Workbook" is the workbook's alone. Names
// that fill their field, written with the length libgsf gives them, are kept as four names.
TEST(XlsDirectory, SavedStorageHoldsEachNameOnce) {
    // 30 characters and two digits.
    const QString full = QStringLiteral("Proud se jménem o 32 znacích: %1");
    struct Case {
        std::string what;
        std::vector<Stream> streams;
        std::vector<QString> root;
        std::vector<QString> data;
    };
    const Case cases[] = {
        {"two streams Foo", {{"Foo"}, {"Foo"}}, {"Foo", "Workbook"}, {}},
        {"two empty names", {{""}, {""}}, {"", "Workbook"}, {}},
        {"foo and FOO", {{"foo"}, {"FOO"}}, {"foo", "Workbook"}, {}},
        {"a stream WORKBOOK", {{"WORKBOOK"}, {"x"}}, {"x", "Workbook"}, {}},
        {"x and X in a storage",
         {{"x", none, true}, {"X", none, true}, {"y", none, true}, {"x"}},
         {"x", "Data", "Workbook"},
         {"x", "y"}},
        {"four full names of length 66",
         {{full.arg("01"), 66}, {full.arg("02"), 66}, {full.arg("03"), 66}, {full.arg("04"), 66}},
         {full.arg("01"), full.arg("02"), full.arg("03"), full.arg("04"), "Workbook"},
         {}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("song.xls"));
        std::vector<Stream> streams = c.streams;
        for (std::size_t i = 0; i < streams.size(); ++i)
            streams[i].contents = contentsOf(i);
        const auto trees = compound_trees::storages(resave(songWith(streams), path));
        EXPECT_EQ(upperSorted(trees.at({}).names), upperSorted(c.root)) << c.what;
        if (!c.data.empty()) {
            EXPECT_EQ(upperSorted(trees.at(QStringLiteral("Data")).names), upperSorted(c.data)) << c.what;
        }
        expectSongRead(path, c.what);
        // Each saved stream holds what a stream of its name held.
        const auto book = xls::load(path);
        for (const compound::Entry& kept : book->kept()->otherStreams.children) {
            if (kept.isStorage)
                continue;
            bool held = false;
            for (std::size_t i = 0; i < c.streams.size(); ++i) {
                held = held || (!c.streams[i].inData &&
                                c.streams[i].name.toUpper() == QString::fromUtf8(kept.name).toUpper() &&
                                contentsOf(i) == kept.bytes);
            }
            EXPECT_TRUE(held) << c.what << ": " << kept.name.toStdString();
        }
    }
}

// Thousands of empty streams beside the workbook, in a storage or in the root, are saved in a balanced
// red-black tree per storage in the format's order (names of one length by their letters in upper case), so
// that readers that walk it recursively go about log2(n) deep: xlrd reads the save.
TEST(XlsDirectory, SavedStoragesAreBalancedTrees) {
    struct Case {
        std::string what;
        std::uint32_t inRoot;
        std::uint32_t inData;
    };
    const Case cases[] = {
        {"1,498 streams", 1498, 0},
        {"as many entries as a file may have", compound::maxEntries - 2, 0},
        {"1,000 streams in a storage beside 500", 500, 1000},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        std::vector<Stream> streams;
        for (std::uint32_t i = 0; i < c.inRoot + c.inData; ++i)
            streams.push_back(
                {(i % 2 ? QStringLiteral("S%1") : QStringLiteral("s%1")).arg(i), none, i >= c.inRoot});
        const QString path = dir.filePath(QStringLiteral("song.xls"));
        const auto trees = compound_trees::storages(resave(songWith(streams), path));
        for (const auto& [storage, tree] : trees) {
            const std::string what = c.what + ", storage \"" + storage.toStdString() + "\"";
            EXPECT_LE(tree.depth, std::bit_width(tree.names.size())) << what;
            EXPECT_TRUE(tree.redBlack) << what;
            EXPECT_TRUE(std::is_sorted(tree.names.begin(), tree.names.end(), compound_trees::before)) << what;
        }
        EXPECT_EQ(trees.at({}).names.size(), c.inRoot + (c.inData ? 2 : 1)) << c.what;
        if (c.inData) {
            EXPECT_EQ(trees.at(QStringLiteral("Data")).names.size(), c.inData) << c.what;
        }
        expectSongRead(path, c.what);
    }
}
