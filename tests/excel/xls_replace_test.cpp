#include "excel/format/xls_file.h"
#include "song_books.h"
#include "support/failure_of.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace excel;

namespace {

const char* const newText = "nové";

// A link at `path` that reads `target`, as `ln -s target path` makes it.
struct Link {
    const char* path;
    const char* target;
};

// A tree of folders and links in a temporary folder, paths relative to it.
class Tree {
public:
    QString path(const char* relative) const { return root_.filePath(QString::fromUtf8(relative)); }

    void makeFolder(const char* relative) const { ASSERT_TRUE(QDir().mkpath(path(relative))) << relative; }
    void makeLink(const Link& link) const {
        ASSERT_EQ(::symlink(link.target, QFile::encodeName(path(link.path)).constData()), 0) << link.path;
    }
    // The text of the link at `relative`, empty when it is no link.
    QByteArray linkText(const char* relative) const {
        std::array<char, PATH_MAX> text{};
        const ssize_t length =
            ::readlink(QFile::encodeName(path(relative)).constData(), text.data(), text.size());
        return length < 0 ? QByteArray() : QByteArray(text.data(), length);
    }
    // Every file in the tree that is no link, relative to it, not looking into linked folders.
    std::vector<std::string> plainFiles() const {
        std::vector<std::string> files;
        QDirIterator it(root_.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.push_back(QDir(root_.path()).relativeFilePath(it.next()).toStdString());
        std::sort(files.begin(), files.end());
        return files;
    }

private:
    QTemporaryDir root_;
};

// The text in A1 of the first sheet of the song at `path`.
std::string firstCell(const QString& path) {
    return xls::load(path)->sheet(0).value(1, 1).toText().toStdString();
}

// A song of a few rows with `text` in A1.
std::unique_ptr<Book> songWith(const char* text) {
    auto book = makeSongBook(1, 5, 5);
    book->sheet(0).setValue(1, 1, QString::fromUtf8(text));
    return book;
}

struct LinkCase {
    const char* name;
    std::vector<const char*> folders;
    std::vector<Link> links;
    // The song on disk before the save, if any.
    const char* song;
    // The path the save is given and the file that must get the song.
    const char* saved;
    const char* reached;
};

const LinkCase linkCases[] = {
    {"relative link inside a linked folder",
     {"c/d/a", "c/d/b", "b"},
     {{"a", "c/d/a"}, {"c/d/a/song.xls", "../b/real.xls"}},
     "c/d/b/real.xls",
     "a/song.xls",
     "c/d/b/real.xls"},
    {"chain of two links",
     {},
     {{"link2.xls", "real.xls"}, {"link1.xls", "link2.xls"}},
     "real.xls",
     "link1.xls",
     "real.xls"},
    {"new name in a linked folder", {"c/d/a"}, {{"a", "c/d/a"}}, nullptr, "a/nová.xls", "c/d/a/nová.xls"},
    {"link to a song not saved yet",
     {"c/d/a", "c/d/b", "b"},
     {{"a", "c/d/a"}, {"c/d/a/nová.xls", "../b/nová.xls"}},
     nullptr,
     "a/nová.xls",
     "c/d/b/nová.xls"},
};

} // namespace

// A save goes to the file at the end of the links; every link stays a link and nothing is written elsewhere.
TEST(XlsReplace, SaveThroughLinksReachesTheFileAtTheirEnd) {
    for (const LinkCase& c : linkCases) {
        Tree tree;
        for (const char* folder : c.folders)
            tree.makeFolder(folder);
        if (c.song)
            xls::save(*songWith("staré"), tree.path(c.song));
        for (const Link& link : c.links)
            tree.makeLink(link);

        xls::save(*songWith(newText), tree.path(c.saved));

        EXPECT_EQ(firstCell(tree.path(c.reached)), newText) << c.name;
        for (const Link& link : c.links)
            EXPECT_EQ(tree.linkText(link.path), QByteArray(link.target)) << c.name << ": " << link.path;
        EXPECT_EQ(tree.plainFiles(), std::vector<std::string>{c.reached}) << c.name;
    }
}

// A write-protected song behind links is refused as such, and nothing is written anywhere.
TEST(XlsReplace, WriteProtectedSongBehindLinksIsRefused) {
    Tree tree;
    for (const char* folder : {"c/d/a", "c/d/b", "b"})
        tree.makeFolder(folder);
    const QString real = tree.path("c/d/b/real.xls");
    xls::save(*songWith("staré"), real);
    ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
    tree.makeLink({"a", "c/d/a"});
    tree.makeLink({"c/d/a/song.xls", "../b/real.xls"});

    const std::optional<Failure> failure =
        failureOf([&] { xls::save(*songWith(newText), tree.path("a/song.xls")); });

    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number(), Failure::ApplicationDefined);
    EXPECT_EQ(failure->description(), QStringLiteral("Soubor je chráněn proti zápisu."));
    EXPECT_EQ(firstCell(real), "staré");
    EXPECT_EQ(tree.plainFiles(), std::vector<std::string>{"c/d/b/real.xls"});
}
