#include "excel/format/xls_file.h"
#include "song_books.h"
#include "support/failure_of.h"
#include "xls_process.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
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

// The owner, group, mode and access ACL of a file.
struct Access {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    QByteArray acl;
};

Access accessOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return {};
    std::array<char, 256> acl{};
    const ssize_t length = ::getxattr(name.constData(), "system.posix_acl_access", acl.data(), acl.size());
    return {status.st_uid, status.st_gid, status.st_mode & 07777,
            QByteArray(acl.data(), std::max<ssize_t>(length, 0))};
}

// The access ACL "user::rw-, user:<user>:rw-, group::rw-, mask::rw-, other::r--" as the system stores it.
QByteArray aclGranting(uid_t user) {
    constexpr quint32 noId = 0xffffffff;
    const std::array<std::array<quint32, 3>, 5> entries{{
        {0x01, 6, noId}, // owner
        {0x02, 6, user}, // named user
        {0x04, 6, noId}, // owning group
        {0x10, 6, noId}, // mask
        {0x20, 4, noId}, // others
    }};
    QByteArray bytes;
    const auto put = [&bytes](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    put(2, 4);
    for (const auto& [tag, permissions, id] : entries) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    }
    return bytes;
}

const std::string unreachable = "Odkaz na píseň nevede k žádnému souboru.";

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The plain files of a tree with their contents.
std::vector<std::pair<std::string, QByteArray>> filesWithContents(const Tree& tree) {
    std::vector<std::pair<std::string, QByteArray>> files;
    for (const std::string& name : tree.plainFiles())
        files.emplace_back(name, contents(tree.path(name.c_str())));
    return files;
}

struct UnreachableCase {
    const char* name;
    std::vector<const char*> folders;
    // The song on disk before the links are made, if any.
    const char* song;
    std::vector<Link> links;
    // A folder renamed after the links are made: from, to.
    std::optional<std::pair<const char*, const char*>> moved;
    const char* saved;
};

const UnreachableCase unreachableCases[] = {
    {"link whose folder was renamed",
     {"b"},
     "b/real.xls",
     {{"song.xls", "b/real.xls"}},
     {{"b", "b2"}},
     "song.xls"},
    {"chain through a linked folder that was renamed",
     {"c/d/a", "c/d/b"},
     "c/d/b/real.xls",
     {{"a", "c/d/a"}, {"c/d/a/song.xls", "../b/real.xls"}, {"song.xls", "a/song.xls"}},
     {{"c/d/b", "c/d/e"}},
     "song.xls"},
    {"linked folder whose target was renamed",
     {"c/d/a"},
     "c/d/a/song.xls",
     {{"a", "c/d/a"}},
     {{"c/d/a", "c/d/b"}},
     "a/song.xls"},
    {"loop of two links", {}, nullptr, {{"a.xls", "b.xls"}, {"b.xls", "a.xls"}}, std::nullopt, "a.xls"},
    {"link to itself", {"a"}, nullptr, {{"a/song.xls", "song.xls"}}, std::nullopt, "a/song.xls"},
};

// A file name of `bytes` bytes in UTF-8 ending in ".xls": as many `letter`s as fit, then "x"s.
QString nameOfBytes(qsizetype bytes, const char* letter) {
    const QString xls = QStringLiteral(".xls");
    QString name;
    while ((name + QString::fromUtf8(letter) + xls).toUtf8().size() <= bytes)
        name += QString::fromUtf8(letter);
    while ((name + xls).toUtf8().size() < bytes)
        name += QLatin1Char('x');
    return name + xls;
}

// Saves a song with `text` in A1 to `path`, in this process or, with `namedTemporary`, over the song there
// in another process where the system makes no unnamed files, as on a filesystem without them; the
// failure's description, if any.
std::optional<std::string> saveWith(const char* text, const QString& path, bool namedTemporary) {
    if (!namedTemporary) {
        const std::optional<Failure> failure = failureOf([&] { xls::save(*songWith(text), path); });
        return failure ? std::optional(failure->description().toStdString()) : std::nullopt;
    }
    const Called ended = callXls(
        {QStringLiteral("--no-unnamed-files"), QStringLiteral("save"), path, QString::fromUtf8(text)});
    return ended.ending == Ending::Done ? std::nullopt : std::optional(ended.description.toStdString());
}

// The value of the extended attribute `name` of the file at `path`, empty when it has none.
QByteArray attribute(const QString& path, const char* name) {
    std::array<char, 1024> value{};
    const ssize_t length = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), value.size());
    return length < 0 ? QByteArray() : QByteArray(value.data(), length);
}

bool setAttribute(const QString& path, const char* name, const QByteArray& value) {
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(), value.size(), 0) == 0;
}

// Makes the folders of a case of links, its old song, if any, and then its links.
template <typename Case> void plant(const Tree& tree, const Case& c) {
    for (const char* folder : c.folders)
        tree.makeFolder(folder);
    if (c.song)
        xls::save(*songWith("staré"), tree.path(c.song));
    for (const Link& link : c.links)
        tree.makeLink(link);
}

} // namespace

// A save goes to the file at the end of the links; every link stays a link and nothing is written elsewhere.
TEST(XlsReplace, SaveThroughLinksReachesTheFileAtTheirEnd) {
    for (const LinkCase& c : linkCases) {
        Tree tree;
        plant(tree, c);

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

// A song in a folder shared by a group keeps its owner (where the saver may set it), group, mode and ACL
// whoever of the group saves it, so its owner can still save it.
TEST(XlsReplace, SaveKeepsTheSongsOwnerGroupModeAndAcl) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged user can hand a song to other users";
    // The lookups share one buffer: each result is taken before the next.
    const passwd* entry = ::getpwnam("daemon");
    ASSERT_TRUE(entry);
    const uid_t daemon = entry->pw_uid;
    entry = ::getpwnam("nobody");
    ASSERT_TRUE(entry);
    const uid_t nobody = entry->pw_uid;
    const group* groupEntry = ::getgrnam("users");
    ASSERT_TRUE(groupEntry);
    const gid_t users = groupEntry->gr_gid;

    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("sdílená"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, users), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0775), 0);
    const QString song = QDir(folder).filePath(QStringLiteral("píseň.xls"));
    const QByteArray songName = QFile::encodeName(song);
    xls::save(*songWith("staré"), song);
    ASSERT_EQ(::chown(songName.constData(), daemon, users), 0);
    ASSERT_EQ(::chmod(songName.constData(), 0664), 0);
    const QByteArray acl = aclGranting(daemon);
    ASSERT_EQ(::setxattr(songName.constData(), "system.posix_acl_access", acl.constData(), acl.size(), 0), 0);

    const Account others{QStringLiteral("nobody"), QStringLiteral("nogroup"), {QStringLiteral("users")}};
    const Account owner{QStringLiteral("daemon"), QStringLiteral("daemon"), {QStringLiteral("users")}};
    struct Step {
        const char* saver;
        const Account* account;
        // Only a privileged saver sets another owner than himself.
        uid_t owner;
    };
    const Step steps[] = {
        {"root", nullptr, daemon},
        {"another member of the group", &others, nobody},
        {"the owner", &owner, daemon},
    };
    for (const Step& step : steps) {
        const Called ended =
            callXls({QStringLiteral("save"), song, QString::fromUtf8(step.saver)}, step.account);
        EXPECT_EQ(ended.ending, Ending::Done) << step.saver << ": " << ended.description.toStdString();
        EXPECT_EQ(firstCell(song), step.saver);
        const Access access = accessOf(song);
        EXPECT_EQ(access.owner, step.owner) << step.saver;
        EXPECT_EQ(access.group, users) << step.saver;
        EXPECT_EQ(access.mode, 0664u) << step.saver;
        EXPECT_EQ(access.acl, acl) << step.saver;
    }
}

// A save through a link that leads to no file, as its folder was renamed or the links loop, is refused and
// writes nothing: every link stays a link and every file as it was.
TEST(XlsReplace, SaveThroughLinkThatLeadsNowhereIsRefused) {
    for (const UnreachableCase& c : unreachableCases) {
        Tree tree;
        plant(tree, c);
        if (c.moved) {
            ASSERT_TRUE(QDir().rename(tree.path(c.moved->first), tree.path(c.moved->second))) << c.name;
        }
        const auto before = filesWithContents(tree);

        const std::optional<Failure> failure =
            failureOf([&] { xls::save(*songWith(newText), tree.path(c.saved)); });

        EXPECT_EQ(failure ? failure->number() : 0, Failure::ApplicationDefined) << c.name;
        EXPECT_EQ(failure ? failure->description().toStdString() : std::string(), unreachable) << c.name;
        for (const Link& link : c.links)
            EXPECT_EQ(tree.linkText(link.path), QByteArray(link.target)) << c.name << ": " << link.path;
        EXPECT_EQ(filesWithContents(tree), before) << c.name;
    }
}

// Every name the folder allows (255 bytes at most) saves, new and over an older song, whatever characters
// fill it, with or without unnamed files.
TEST(XlsReplace, SongWithTheLongestNamesSaves) {
    struct NameCase {
        qsizetype bytes;
        const char* letter;
    };
    const NameCase cases[] = {{244, "ř"}, {250, "ř"}, {254, "ř"}, {255, "ř"}, {255, "🎵"}, {255, "a"}};
    for (const bool namedTemporary : {false, true}) {
        for (const NameCase& c : cases) {
            QTemporaryDir dir;
            const QString path = dir.filePath(nameOfBytes(c.bytes, c.letter));
            ASSERT_EQ(QFileInfo(path).fileName().toUtf8().size(), c.bytes);
            const std::string name =
                std::to_string(c.bytes) + " " + c.letter + (namedTemporary ? " named" : "");
            EXPECT_EQ(saveWith("staré", path, false), std::nullopt) << name;
            EXPECT_EQ(saveWith(newText, path, namedTemporary), std::nullopt) << name;
            EXPECT_EQ(firstCell(path), newText) << name;
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{QFileInfo(path).fileName()})
                << name;
        }
    }
}

// A name longer than the folder allows is refused as too long, and nothing is written.
TEST(XlsReplace, SongWithTooLongANameIsRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath(nameOfBytes(256, "ř"));

    EXPECT_EQ(saveWith(newText, path, false), std::optional<std::string>("Název souboru je příliš dlouhý."));
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A save keeps the desktop's tags and origin of the song (its extended attributes in the user namespace),
// with or without unnamed files.
TEST(XlsReplace, SaveKeepsTheSongsUserAttributes) {
    const QByteArray tags = "harmonika,lidové";
    const QByteArray origin = "https://example.org/písně/píseň.xls";
    // Folders of the system's temporary folder and of the working folder, the first with user attributes.
    std::optional<QTemporaryDir> dir;
    QString song;
    for (const QString& base : {QDir::tempPath(), QDir::currentPath()}) {
        dir.emplace(base + QStringLiteral("/atributy-XXXXXX"));
        song = dir->filePath(QStringLiteral("píseň.xls"));
        xls::save(*songWith("staré"), song);
        if (setAttribute(song, "user.xdg.tags", tags))
            break;
        song.clear();
    }
    if (song.isEmpty())
        GTEST_SKIP() << "no folder at hand whose filesystem keeps user attributes";
    ASSERT_TRUE(setAttribute(song, "user.xdg.origin.url", origin));

    for (const bool namedTemporary : {false, true}) {
        EXPECT_EQ(saveWith(newText, song, namedTemporary), std::nullopt);
        EXPECT_EQ(firstCell(song), newText) << namedTemporary;
        EXPECT_EQ(attribute(song, "user.xdg.tags"), tags) << namedTemporary;
        EXPECT_EQ(attribute(song, "user.xdg.origin.url"), origin) << namedTemporary;
    }
}

namespace {

// True when this machine lets xls_call run the way `option` asks (a mount namespace without /proc needs a
// privilege that a container may not have).
bool machineAllows(const QString& option) {
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("píseň.xls"));
    xls::save(*songWith("staré"), song);
    return callXls({option, QStringLiteral("open"), song}).ending == Ending::Done;
}

// Saves over a song in another process run the way `option` asks: the song takes the new text and keeps its
// mode, and nothing but the song is left in its folder.
void expectOnlyTheSongAfterASaveWith(const QString& option) {
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("píseň.xls"));
    xls::save(*songWith("staré"), song);
    ASSERT_TRUE(QFile::setPermissions(song, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup));

    EXPECT_EQ(callXls({option, QStringLiteral("save"), song, newText}).ending, Ending::Done);

    EXPECT_EQ(firstCell(song), newText);
    EXPECT_EQ(accessOf(song).mode, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("píseň.xls")});
}

} // namespace

// Where the system makes no unnamed files, the save writes a named temporary file of its own.
TEST(XlsReplace, SaveWithoutUnnamedFilesLeavesOnlyTheSong) {
    expectOnlyTheSongAfterASaveWith(QStringLiteral("--no-unnamed-files"));
}

// Where /proc is not mounted an unnamed file can get no name: the save writes a named temporary file.
TEST(XlsReplace, SaveWhereProcIsNotMountedLeavesOnlyTheSong) {
    if (!machineAllows(QStringLiteral("--no-proc")))
        GTEST_SKIP() << "the machine gives no mount namespace without /proc";
    expectOnlyTheSongAfterASaveWith(QStringLiteral("--no-proc"));
}

// A new file takes its name only while nothing has it: a file, a link to a file and a link to none keep the
// name and stay as they are, however the new file is made.
TEST(XlsReplace, ANewFileNeverTakesANameInUse) {
    struct NameCase {
        const char* name;
        // Puts what has the name "píseň.xls" in the folder, if anything.
        void (*plant)(const QDir& folder);
    };
    const NameCase cases[] = {
        {"free",
         [](const QDir&) {
         }},
        {"a file",
         [](const QDir& folder) {
             xls::save(*songWith("staré"), folder.filePath("píseň.xls"));
         }},
        {"a link to a file",
         [](const QDir& folder) {
             xls::save(*songWith("staré"), folder.filePath("jiná.xls"));
             QFile::link(QStringLiteral("jiná.xls"), folder.filePath("píseň.xls"));
         }},
        {"a link to none",
         [](const QDir& folder) {
             QFile::link(QStringLiteral("nikde.xls"), folder.filePath("píseň.xls"));
         }},
    };
    QStringList options{QString(), QStringLiteral("--no-unnamed-files")};
    if (machineAllows(QStringLiteral("--no-proc")))
        options << QStringLiteral("--no-proc");
    for (const QString& option : options) {
        for (const NameCase& c : cases) {
            SCOPED_TRACE(c.name + (" " + option.toStdString()));
            QTemporaryDir dir;
            const QDir folder(dir.path());
            c.plant(folder);
            const auto entries = [&folder] {
                std::vector<std::pair<QString, QByteArray>> found;
                for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                                   QDir::NoDotAndDotDot | QDir::System))
                    found.emplace_back(entry.fileName(), entry.isSymLink() ? entry.symLinkTarget().toUtf8()
                                                                           : contents(entry.filePath()));
                return found;
            };
            const auto before = entries();
            QStringList call{QStringLiteral("save-new"), folder.filePath(QStringLiteral("píseň.xls")),
                             newText};
            if (!option.isEmpty())
                call.prepend(option);

            const Called ended = callXls(call);

            if (before.empty()) {
                EXPECT_EQ(ended.ending, Ending::Done);
                EXPECT_EQ(firstCell(folder.filePath(QStringLiteral("píseň.xls"))), newText);
                EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                          QStringList{QStringLiteral("píseň.xls")});
            } else {
                EXPECT_EQ(ended.ending, Ending::NameTaken);
                EXPECT_EQ(entries(), before);
            }
        }
    }
}
