#include "excel/format/xls_file.h"
#include "song_books.h"
#include "support/failure_of.h"
#include "xls_process.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace excel;

namespace {

const QString newText = QStringLiteral("nové");

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The song "píseň.xls" in the folder "písně" of a temporary folder that every user may pass through, and
// what a case must undo before the folder goes.
class Stage {
public:
    Stage() {
        ::chmod(QFile::encodeName(root_.path()).constData(), 0755);
        QDir().mkdir(folder());
        writeSong();
    }
    ~Stage() {
        for (auto undo = undos_.rbegin(); undo != undos_.rend(); ++undo)
            (*undo)();
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    QString folder() const { return root_.filePath(QStringLiteral("písně")); }
    QString song() const { return QDir(folder()).filePath(QStringLiteral("píseň.xls")); }
    QByteArray folderName() const { return QFile::encodeName(folder()); }
    QByteArray songName() const { return QFile::encodeName(song()); }
    // Writes a song of a few rows to the song's path.
    void writeSong() const {
        auto book = makeSongBook(1, 5, 5);
        book->sheet(0).setValue(1, 1, QStringLiteral("staré"));
        xls::save(*book, song());
    }
    // Runs `undo` when the stage goes, before its folder is removed.
    void atEnd(std::function<void()> undo) { undos_.push_back(std::move(undo)); }
    // Every file and folder under the stage, with its size, hidden ones too.
    std::vector<std::string> entries() const {
        std::vector<std::string> found;
        QDirIterator it(root_.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry = it.nextFileInfo();
            found.push_back(QDir(root_.path()).relativeFilePath(entry.filePath()).toStdString() + " " +
                            std::to_string(entry.isDir() ? 0 : entry.size()));
        }
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    QTemporaryDir root_;
    std::vector<std::function<void()>> undos_;
};

// Why a case cannot be tried on this machine, or nothing when it can.
using Skip = std::optional<std::string>;

Skip needsPrivilege() {
    if (::geteuid() != 0)
        return "only a privileged user can hand files and folders to other users";
    return std::nullopt;
}

// Turns on the attribute `flag` (as chattr sets it) of the file or folder `path`, and off again at the end.
Skip setAttribute(Stage& stage, const QByteArray& path, int flag) {
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = 0;
    const bool set = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
                     (flags |= flag, ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0);
    if (descriptor >= 0)
        ::close(descriptor);
    if (!set)
        return "the filesystem or the user cannot set the attribute: " + std::string(std::strerror(errno));
    stage.atEnd([path, flag] {
        const int file = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int old = 0;
        if (::ioctl(file, FS_IOC_GETFLAGS, &old) == 0) {
            old &= ~flag;
            ::ioctl(file, FS_IOC_SETFLAGS, &old);
        }
        ::close(file);
    });
    return std::nullopt;
}

// Mounts a tmpfs of 200 KB with `flags` over the song's folder, unmounted at the end.
Skip mountSmallDisk(Stage& stage, unsigned long flags) {
    if (::mount("tmpfs", stage.folderName().constData(), "tmpfs", flags, "size=200k") != 0)
        return "a small disk cannot be mounted: " + std::string(std::strerror(errno));
    stage.atEnd([folder = stage.folderName()] { ::umount2(folder.constData(), MNT_DETACH); });
    return std::nullopt;
}

// A folder of root 0755 holding the player's 0666 song, saved by another user.
Skip teachersFolder(Stage& stage) {
    ::chmod(stage.songName().constData(), 0666);
    return needsPrivilege();
}

Skip immutableFolder(Stage& stage) {
    return setAttribute(stage, stage.folderName(), FS_IMMUTABLE_FL);
}

Skip appendOnlySong(Stage& stage) {
    return setAttribute(stage, stage.songName(), FS_APPEND_FL);
}

Skip appendOnlyFolder(Stage& stage) {
    return setAttribute(stage, stage.folderName(), FS_APPEND_FL);
}

// Another user's 0666 song in a sticky 1777 folder.
Skip stickyFolder(Stage& stage) {
    if (Skip skip = needsPrivilege())
        return skip;
    const passwd* daemon = ::getpwnam("daemon");
    if (!daemon)
        return "no user daemon";
    ::chown(stage.songName().constData(), daemon->pw_uid, daemon->pw_gid);
    ::chmod(stage.songName().constData(), 0666);
    ::chmod(stage.folderName().constData(), 01777);
    return std::nullopt;
}

// The song on a small disk that a file beside it fills.
Skip fullDisk(Stage& stage) {
    if (Skip skip = mountSmallDisk(stage, 0))
        return skip;
    stage.writeSong();
    QFile filler(QDir(stage.folder()).filePath(QStringLiteral("výplň")));
    if (!filler.open(QIODevice::WriteOnly))
        return "the small disk takes no file";
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    return std::nullopt;
}

// The song's folder a disk mounted read-only, where the song is not saved yet.
Skip readOnlyDisk(Stage& stage) {
    return mountSmallDisk(stage, MS_RDONLY);
}

Skip folderRemoved(Stage& stage) {
    QDir(stage.folder()).removeRecursively();
    return std::nullopt;
}

Skip folderRenamed(Stage& stage) {
    QDir().rename(stage.folder(), stage.folder() + QStringLiteral(" stará"));
    return std::nullopt;
}

const Account anotherUser{QStringLiteral("nobody"), QStringLiteral("nogroup"), {QStringLiteral("nogroup")}};

struct RefusedCase {
    const char* name;
    // Changes the stage after the song is open; why the case cannot be tried, if so.
    Skip (*prepare)(Stage&);
    // The user who saves; the test's own user in the test's process when none.
    const Account* saver;
    // The save makes no unnamed file, as on a filesystem without them.
    bool namedTemporary;
    const char* reason;
};

const char* const noNewFiles = "Složka písně nepřijímá nové soubory.";
const char* const mayNotReplace = "Složka nedovoluje soubor nahradit.";
const char* const folderGone = "Složka písně už neexistuje.";
const char* const noRoom = "Na disku není dost místa.";

const RefusedCase refusedCases[] = {
    {"teachers_folder", teachersFolder, &anotherUser, false, noNewFiles},
    {"immutable_folder", immutableFolder, nullptr, false, noNewFiles},
    {"append_only_song", appendOnlySong, nullptr, false, mayNotReplace},
    {"append_only_folder", appendOnlyFolder, nullptr, false, mayNotReplace},
    {"sticky_folder", stickyFolder, &anotherUser, false, mayNotReplace},
    {"sticky_folder_named_temporary", stickyFolder, &anotherUser, true, mayNotReplace},
    {"full_disk", fullDisk, nullptr, false, noRoom},
    {"full_disk_named_temporary", fullDisk, nullptr, true, noRoom},
    {"read_only_disk", readOnlyDisk, nullptr, false, "Disk je jen pro čtení."},
    {"folder_removed", folderRemoved, nullptr, false, folderGone},
    {"folder_renamed", folderRenamed, nullptr, false, folderGone},
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

std::string caseName(const ::testing::TestParamInfo<RefusedCase>& c) {
    return c.param.name;
}

class XlsRefusedSave : public ::testing::TestWithParam<RefusedCase> {};

// The reason that a save of `book` to the stage's song gives as the case saves it (failure 1004), or
// nothing when the save is made.
std::optional<std::string> refusal(const RefusedCase& c, const Book& book, const Stage& stage) {
    if (!c.saver && !c.namedTemporary) {
        const std::optional<Failure> failure = failureOf([&] { xls::save(book, stage.song()); });
        if (!failure)
            return std::nullopt;
        EXPECT_EQ(failure->number(), Failure::ApplicationDefined);
        return failure->description().toStdString();
    }
    QStringList call{QStringLiteral("save"), stage.song(), newText};
    if (c.namedTemporary)
        call.prepend(QStringLiteral("--no-unnamed-files"));
    const Called ended = callXls(call, c.saver);
    if (ended.ending == Ending::Done)
        return std::nullopt;
    EXPECT_EQ(ended.ending, Ending::Failure1004);
    return ended.description.toStdString();
}

} // namespace

// A save the system refuses is failure 1004 that says why, and writes nothing: the song stays as it was.
TEST_P(XlsRefusedSave, SaysWhyAndLeavesTheSong) {
    const RefusedCase& c = GetParam();
    Stage stage;
    auto book = xls::load(stage.song());
    book->sheet(0).setValue(1, 1, newText);
    if (const Skip skip = c.prepare(stage))
        GTEST_SKIP() << *skip;
    const QByteArray before = contents(stage.song());
    const std::vector<std::string> entries = stage.entries();

    EXPECT_EQ(refusal(c, *book, stage), std::optional<std::string>(c.reason));
    EXPECT_EQ(contents(stage.song()), before);
    EXPECT_EQ(stage.entries(), entries);
}

INSTANTIATE_TEST_SUITE_P(Cases, XlsRefusedSave, ::testing::ValuesIn(refusedCases), caseName);

// Each error of the system, at the step it refused, gives the player the reason in words.
TEST(XlsRefusalReason, SaysWhyForEachErrorAndStep) {
    using files::Step;
    struct ReasonCase {
        Step step;
        int error;
        const char* reason;
    };
    const char* const linkLeadsNowhere = "Odkaz na píseň nevede k žádnému souboru.";
    const char* const cannotSave = "Soubor nelze uložit.";
    const ReasonCase cases[] = {
        {Step::Write, ENOSPC, noRoom},
        {Step::Create, ENOSPC, noRoom},
        {Step::Write, EDQUOT, noRoom},
        {Step::Create, EACCES, noNewFiles},
        {Step::Create, EPERM, noNewFiles},
        {Step::Create, EROFS, "Disk je jen pro čtení."},
        {Step::Folder, ENOENT, folderGone},
        {Step::Folder, ENOTDIR, folderGone},
        {Step::Create, ENOENT, folderGone},
        {Step::Replace, ENOENT, folderGone},
        {Step::Replace, ENAMETOOLONG, "Název souboru je příliš dlouhý."},
        {Step::Create, ENAMETOOLONG, "Název souboru je příliš dlouhý."},
        {Step::Replace, EPERM, mayNotReplace},
        {Step::Replace, EACCES, mayNotReplace},
        {Step::Link, ENOENT, linkLeadsNowhere},
        {Step::Link, ELOOP, linkLeadsNowhere},
        {Step::Folder, ELOOP, linkLeadsNowhere},
        {Step::Folder, EACCES, cannotSave},
        {Step::Write, EACCES, cannotSave},
        {Step::Write, EFBIG, cannotSave},
        {Step::Write, EIO, cannotSave},
        {Step::Replace, EBUSY, cannotSave},
    };
    for (const ReasonCase& c : cases) {
        EXPECT_EQ(xls::refusalReason({c.step, c.error}).toStdString(), c.reason)
            << static_cast<int>(c.step) << " " << std::strerror(c.error);
    }
}
