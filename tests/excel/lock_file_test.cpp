/*
 * Tests how opening a song marks it in use with a lock file beside it. The lock is named
 * ".~lock.<name>#" and holds one line of comma-separated fields (a name, user, host, time and home
 * folder URL) ended by ";". Each fixture test opens the song through Application and checks the
 * lock's text, inode or mode with Qt and POSIX calls. Other copies of the program run in processes
 * of their own through startXls and callXls, so holding, killing and reading a lock happen across
 * processes. ownLine and ownLockTime recognize a line this user would write on this host, and
 * LockFile::holder reports who holds a lock and whether it is ours.
 */
#include "excel/application.h"
#include "excel/instance.h"
#include "excel/lock_file.h"
#include "excel/ui/spreadsheet_window.h"
#include "support/fake_ui.h"
#include "xls_process.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace excel;

namespace {

// A missing or unreadable file reads as empty text, so ownLockTime gives empty for it.
QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeFile(const QString& path, const QString& text) {
    QFile file(path);
    // A failed ASSERT here returns from this helper only, and the caller's test goes on. WriteOnly
    // truncates an existing file, so an old lock is rewritten in place.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

QString userName() {
    return QString::fromLocal8Bit(getpwuid(getuid())->pw_name);
}

// A folder as a file URL the way office programs write it in a lock: each byte of the path but letters,
// digits, "-._~" and "/" percent-encoded.
QString fileUrl(const QString& folder) {
    // From a test below: "Jan Šťastný" becomes "Jan%20%C5%A0%C5%A5astn%C3%BD", with each UTF-8
    // byte encoded on its own.
    return QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(folder, "/"));
}

// The line of this user's lock on this host, written at `time`.
QString ownLine(const QString& time) {
    // The first field is left empty; the user, host, time and home folder's URL follow.
    return QStringLiteral(",%1,%2,%3,%4;")
        .arg(userName(), QSysInfo::machineHostName(), time, fileUrl(QDir::homePath()));
}

// The line LibreOffice writes for this user on this host.
QString officeLine() {
    return QStringLiteral(",%1,%2,01.02.2020 10:00,%3;")
        .arg(userName(), QSysInfo::machineHostName(),
             fileUrl(QDir::homePath() + QStringLiteral("/.config/libreoffice/4")));
}

// The time written in the lock file when it is this user's on this host; empty otherwise.
QString ownLockTime(const QString& path) {
    const QString text = fileText(path);
    const QString time = text.section(QLatin1Char(','), 3, 3);
    return text == ownLine(time) ? time : QString();
}

// The holder of the song's lock as another copy of the program sees it, in a process of its own: user, time
// and "ours" or "other", a line each.
std::string holderSeenBy(const QString& song, const Account* account = nullptr) {
    const Called seen = callXls({QStringLiteral("holder"), song}, account);
    // EXPECT, not ASSERT, so the description is still returned for the caller to compare.
    EXPECT_EQ(seen.ending, Ending::Done);
    return seen.description.toStdString();
}

// What another copy sees of a song that `user` marked in use at `time`.
std::string inUseBy(const QString& user, const QString& time) {
    // For user "u" at time "T", this gives "u\nT\nother\n".
    return (user + QLatin1Char('\n') + time + QStringLiteral("\nother\n")).toStdString();
}

// Long enough for any step of another copy of the program.
constexpr int stepMilliseconds = 120'000;

// Another copy of the program, in a process of its own, that has the song open until it ends or is killed;
// with `call` "hold-lock-file" it holds the song's lock file without writing into it.
class OtherCopy {
public:
    explicit OtherCopy(const QString& song, const Account* account = nullptr,
                       const QString& call = QStringLiteral("hold")) {
        startXls(process_, {call, song}, account);
        // Waits until a whole line has come or a wait times out. "held" tells the test that the
        // copy holds the song before the test goes on.
        while (!process_.canReadLine() && process_.waitForReadyRead(stepMilliseconds)) {
        }
        EXPECT_EQ(process_.readLine(), "held\n");
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    // A copy the test did not end is killed here, so none outlives its test.
    ~OtherCopy() { kill(); }

    // Ends the copy as its own closing does.
    void end() {
        // Closing the copy's input is what lets it close the song and exit; a nonzero code or a
        // timeout fails the test.
        process_.closeWriteChannel();
        EXPECT_TRUE(process_.waitForFinished(stepMilliseconds));
        EXPECT_EQ(process_.exitCode(), 0);
    }
    // Ends the copy as SIGKILL does, leaving its lock behind.
    void kill() {
        // Does nothing once the process has finished, so calling kill after end, or twice, has no
        // effect.
        if (process_.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(process_.processId()), SIGKILL);
        process_.waitForFinished(stepMilliseconds);
    }

private:
    QProcess process_;
};

// Puts HOME back as it was when it goes.
struct HomeKept {
    HomeKept() = default;
    HomeKept(const HomeKept&) = delete;
    HomeKept& operator=(const HomeKept&) = delete;
    // HOME is read when the object is made and written back when it goes, whatever the test set in
    // between.
    ~HomeKept() { qputenv("HOME", home); }

    const QByteArray home = qgetenv("HOME");
};

// A saved song in a temporary folder, and a component to open it.
class LockFileTest : public ::testing::Test {
protected:
    LockFileTest() {
        // The default file path is set before app is made. The song is then saved and closed, so
        // each test starts with the song on disk and no lock.
        createApplication().setDefaultFilePath(folder.path());
        app.emplace(createApplication());
        Workbook made = app->workbooks().add();
        made.saveAs(song);
        made.close();
    }

    // folder is declared before song and lock, so it is constructed first and their paths can be
    // built from it.
    const QTemporaryDir folder;
    const QString song = folder.filePath(QStringLiteral("Polka.xls"));
    const QString lock = folder.filePath(QStringLiteral(".~lock.Polka.xls#"));
    FakeUi fakeUi;
    // Optional, so tests can destroy the component or make a new one.
    std::optional<Application> app;
};

} // namespace

TEST_F(LockFileTest, AnOpenSongIsMarkedInUseWithTheUserHostAndTime) {
    EXPECT_EQ(LockFile::pathFor(song), lock);
    EXPECT_FALSE(QFile::exists(lock));
    app->workbooks().open(song);
    // The lock's time has minutes only; it must parse in that form and lie within 120 seconds of
    // now.
    const QDateTime written = QDateTime::fromString(ownLockTime(lock), QStringLiteral("dd.MM.yyyy hh:mm"));
    ASSERT_TRUE(written.isValid()) << fileText(lock).toStdString();
    EXPECT_LE(std::abs(written.secsTo(QDateTime::currentDateTime())), 120);
}

TEST_F(LockFileTest, TheMarkGoesWhenTheSongCloses) {
    using Component = std::optional<Application>;
    const auto window = [](Component& c) {
        // Assumes that the component's window is a SpreadsheetWindow.
        return static_cast<SpreadsheetWindow*>(c->window());
    };
    // Five ways a song stops being open, through the program's calls and through the user's
    // window; each must remove the lock.
    const std::pair<const char*, std::function<void(Component&)>> ends[] = {
        {"the program closes the song",
         [](Component& c) {
             c->activeWorkbook().close();
         }},
        {"the program quits the component",
         [](Component& c) {
             c->quit();
         }},
        {"the program ends",
         [](Component& c) {
             c.reset();
         }},
        {"the user closes the workbook",
         [&](Component& c) {
             window(c)->closeActiveWorkbook();
         }},
        {"the user quits the component",
         [&](Component& c) {
             window(c)->quitComponent();
         }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        // A fresh component each pass, since some ends quit or destroy the last one.
        app.emplace(createApplication());
        app->workbooks().open(song);
        ASSERT_TRUE(QFile::exists(lock));
        end(app);
        EXPECT_FALSE(QFile::exists(lock));
    }
}

TEST_F(LockFileTest, ASongSavedUnderAnotherNameMovesTheMark) {
    Workbook book = app->workbooks().open(song);
    book.saveAs(folder.filePath(QStringLiteral("Polka G dur.xls")));
    // saveAs removes the old lock and writes one for the new name. A name without an extension
    // gets ".xls", and the lock is named for the file as saved.
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_FALSE(ownLockTime(folder.filePath(QStringLiteral(".~lock.Polka G dur.xls#"))).isEmpty());
    Workbook added = app->workbooks().add();
    added.saveAs(folder.filePath(QStringLiteral("Valčík")));
    EXPECT_FALSE(ownLockTime(folder.filePath(QStringLiteral(".~lock.Valčík.xls#"))).isEmpty());
}

TEST_F(LockFileTest, AMarkLeftByAKilledRunIsReplaced) {
    const QString killedRun = QStringLiteral("01.02.2020 10:00");
    // A line of ours with an old time, as a killed run leaves it; the open must rewrite it with
    // the current time rather than report the song in use.
    writeFile(lock, ownLine(killedRun));
    app->workbooks().open(song);
    const QString time = ownLockTime(lock);
    EXPECT_FALSE(time.isEmpty());
    EXPECT_NE(time, killedRun);
    app->activeWorkbook().close();
    EXPECT_FALSE(QFile::exists(lock));
}

TEST_F(LockFileTest, ASongThatAnotherCopyOfTheProgramHasOpenIsInUse) {
    const std::pair<const char*, msg::Answer> answers[] = {
        {"opened read-only", msg::Answer::Yes},
        {"opened for editing all the same", msg::Answer::No},
    };
    // Yes opens read-only and No opens for editing; in both cases exactly one box appears.
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        OtherCopy first(song);
        const QString line = fileText(lock);
        const QString time = ownLockTime(lock);
        // The other copy runs as this user on this host with the same home, so its line reads as
        // ours; holder must still say not ours, since another process holds it.
        ASSERT_FALSE(time.isEmpty()) << line.toStdString();
        const std::optional<LockHolder> holder = LockFile::holder(song);
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->user, userName());
        EXPECT_EQ(holder->time, time);
        EXPECT_FALSE(holder->ours);

        fakeUi.boxes.clear();
        fakeUi.answers.enqueue(answer);
        Workbook book = app->workbooks().open(song);
        ASSERT_EQ(fakeUi.boxes.size(), 1);
        EXPECT_EQ(fakeUi.boxes[0].title, QStringLiteral("Píseň je používána."));
        EXPECT_EQ(
            fakeUi.boxes[0].text,
            QStringLiteral("Píseň Polka.xls právě používá %1 (od %2).\r\nChcete ji otevřít jen pro čtení ?")
                .arg(userName(), time));
        // Neither our open nor our close rewrites or removes the other copy's lock.
        EXPECT_EQ(fileText(lock), line);
        book.close();
        EXPECT_EQ(fileText(lock), line);
        EXPECT_EQ(holderSeenBy(song), inUseBy(userName(), time));

        // Ending the other copy removes its lock, since that copy made it.
        first.end();
        EXPECT_FALSE(QFile::exists(lock));
    }
}

// Two copies open one song at once: the song is marked before it is read, so a copy that comes while it is
// read finds it in use and never marks it; the song stays marked while it is open.
TEST_F(LockFileTest, ACopyThatComesWhileTheSongIsReadLeavesItMarked) {
    // The song's path becomes a named pipe, so reading it waits for the feeder.
    QFile(song).rename(folder.filePath(QStringLiteral("bytes")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(song).constData(), 0644), 0);
    // The song's bytes come through a pipe, once the other copy has started.
    QProcess feeder;
    // Opening the pipe for writing blocks until our open starts reading it. Only then does bash
    // start the other copy with "hold", wait for its first line, send the saved bytes and close
    // the pipe. The copy's input is the feeder's, and the last cat waits for the copy to end. The
    // arguments after the script are $0 (the song), $1 (the program) and $2 (the bytes).
    feeder.start(QStringLiteral("bash"),
                 {QStringLiteral("-c"),
                  QStringLiteral("exec 3>\"$0\"\n"
                                 "exec 4< <(\"$1\" hold \"$0\" 3>&-)\n"
                                 "read -r line <&4\n"
                                 "cat \"$2\" >&3\n"
                                 "exec 3>&-\n"
                                 "cat <&4 >/dev/null"),
                  song, QStringLiteral(TONARKA_XLS_CALL), folder.filePath(QStringLiteral("bytes"))});
    ASSERT_TRUE(feeder.waitForStarted(stepMilliseconds));

    Workbook book = app->workbooks().open(song);
    EXPECT_TRUE(fakeUi.boxes.isEmpty());
    // Closing the feeder's input ends the other copy, which must leave our lock, since it never
    // marked the song.
    feeder.closeWriteChannel();
    ASSERT_TRUE(feeder.waitForFinished(stepMilliseconds));

    EXPECT_FALSE(ownLockTime(lock).isEmpty()) << "the open song is not marked";
    book.close();
    EXPECT_FALSE(QFile::exists(lock));
}

TEST_F(LockFileTest, ALockThatACopyOfTheProgramHoldsInThisProcessIsInUseToo) {
    // The first LockFile writes our line. holder still reports the lock as not ours, since a
    // LockFile in this process holds it.
    const LockFile first(song);
    const QString line = fileText(lock);
    ASSERT_FALSE(ownLockTime(lock).isEmpty());
    ASSERT_TRUE(LockFile::holder(song));
    EXPECT_FALSE(LockFile::holder(song)->ours);
    {
        // A second mark in the same process must find the song in use, write nothing and, when it
        // goes, remove nothing.
        const LockFile second(song);
        EXPECT_EQ(fileText(lock), line);
    }
    EXPECT_EQ(fileText(lock), line);
}

TEST_F(LockFileTest, ALockLeftByAKilledCopyOfTheProgramIsTakenOverSilently) {
    // Killing the copy leaves its lock behind, and that lock reads as ours.
    OtherCopy killed(song);
    killed.kill();
    ASSERT_FALSE(ownLockTime(lock).isEmpty());
    // No box appears: a left line of ours with no holder is taken over silently and given a new
    // time.
    app->workbooks().open(song);
    EXPECT_TRUE(fakeUi.boxes.isEmpty());
    const QString time = ownLockTime(lock);
    ASSERT_FALSE(time.isEmpty());
    // The copy that took it over holds it now: the next one finds the song in use.
    EXPECT_EQ(holderSeenBy(song), inUseBy(userName(), time));
    app->activeWorkbook().close();
    EXPECT_FALSE(QFile::exists(lock));
}

TEST_F(LockFileTest, AnotherUsersLockThatMayNotBeReadMarksTheSongInUse) {
    // Only root can give the lock to another user and read it as a third.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged user can give a lock to another user and read it as a third";
    const passwd* entry = ::getpwnam("nobody");
    ASSERT_TRUE(entry);
    const uid_t nobody = entry->pw_uid;
    ASSERT_TRUE(::getpwnam("daemon"));
    // 54321 must have no password entry, so that the holder is shown by number.
    ASSERT_FALSE(::getpwuid(54321));
    // Sticky and writable by all, so the reader account may work in the folder; the song is made
    // readable by all.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(song).constData(), 0666), 0);
    const QByteArray lockName = QFile::encodeName(lock);
    const QDateTime changed(QDate(2021, 4, 3), QTime(8, 15, 42));
    const timespec times[2] = {{changed.toSecsSinceEpoch(), 0}, {changed.toSecsSinceEpoch(), 0}};
    const Account reader{QStringLiteral("daemon"), QStringLiteral("daemon"), {QStringLiteral("daemon")}};
    const std::pair<uid_t, QString> owners[] = {
        {nobody, QStringLiteral("nobody")},
        {54321, QStringLiteral("54321")},
    };
    for (const auto& [uid, user] : owners) {
        SCOPED_TRACE(user.toStdString());
        const QString line = QStringLiteral(",%1,host,01.02.2020 10:00,file:///home/%1;").arg(user);
        writeFile(lock, line);
        ASSERT_EQ(::chown(lockName.constData(), uid, gid_t(-1)), 0);
        // Mode 0600 under another owner: the reader may not read the lock's text.
        ASSERT_EQ(::chmod(lockName.constData(), 0600), 0);
        // The time shown comes from the modification time cut to minutes, so 08:15:42 shows as
        // 08:15.
        ASSERT_EQ(::utimensat(AT_FDCWD, lockName.constData(), times, 0), 0);
        struct stat before {};
        ASSERT_EQ(::stat(lockName.constData(), &before), 0);

        // The holder is the lock's owner, by name or by number, with that time.
        EXPECT_EQ(holderSeenBy(song, &reader), inUseBy(user, QStringLiteral("03.04.2021 08:15")));
        // A copy that opens and closes the song must leave the unreadable lock as it was: same
        // inode, owner, mode, time and text.
        OtherCopy(song, &reader).end();
        struct stat after {};
        ASSERT_EQ(::stat(lockName.constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, uid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(fileText(lock), line);
        QFile::remove(lock);
    }
}

TEST_F(LockFileTest, ALockFileThatARunningCopyHoldsIsInUseWhateverItSays) {
    const QByteArray lockName = QFile::encodeName(lock);
    // The lock file's owner is named; another user's when a privileged user can give it one.
    const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    // As root, the lock belongs to nobody; otherwise it belongs to this user, who then appears as
    // the holder.
    const QString owner = nobody ? QStringLiteral("nobody") : userName();
    const QDateTime changed(QDate(2021, 4, 3), QTime(8, 15, 42));
    const timespec times[2] = {{changed.toSecsSinceEpoch(), 0}, {changed.toSecsSinceEpoch(), 0}};
    const std::pair<const char*, QString> contents[] = {
        {"empty, as a new lock before its line goes in", QString()},
        {"not of the lock's form", QStringLiteral("no lock")},
    };
    for (const auto& [name, content] : contents) {
        SCOPED_TRACE(name);
        writeFile(lock, content);
        if (nobody) {
            ASSERT_EQ(::chown(lockName.constData(), nobody->pw_uid, gid_t(-1)), 0);
        }
        ASSERT_EQ(::chmod(lockName.constData(), 0666), 0);
        // The other copy holds the lock file open without writing. The time is set only after it
        // starts, so the time read back is the one set here.
        OtherCopy holding(song, nullptr, QStringLiteral("hold-lock-file"));
        ASSERT_EQ(::utimensat(AT_FDCWD, lockName.constData(), times, 0), 0);
        struct stat before {};
        ASSERT_EQ(::stat(lockName.constData(), &before), 0);

        // The text gives nothing, so holder takes the user from the file's owner and the time from
        // its modification time.
        const std::optional<LockHolder> holder = LockFile::holder(song);
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->user, owner);
        EXPECT_EQ(holder->time, QStringLiteral("03.04.2021 08:15"));
        EXPECT_FALSE(holder->ours);
        EXPECT_EQ(holderSeenBy(song), inUseBy(owner, QStringLiteral("03.04.2021 08:15")));
        {
            const LockFile mark(song);
            // marks() is false: a held lock is not written to, even when it has no valid line.
            EXPECT_FALSE(mark.marks());
        }
        struct stat after {};
        ASSERT_EQ(::stat(lockName.constData(), &after), 0);
        // The lock must stay the same file, with the same time and text.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(fileText(lock), content);
        holding.end();
        QFile::remove(lock);
    }
}

TEST_F(LockFileTest, ALockFileThatSaysNothingAndNoOneHoldsIsTakenOver) {
    const std::pair<const char*, QString> contents[] = {
        {"empty, left by a copy killed before its line went in", QString()},
        {"not of the lock's form", QStringLiteral("no lock")},
    };
    for (const auto& [name, content] : contents) {
        SCOPED_TRACE(name);
        writeFile(lock, content);
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(lock).constData(), &before), 0);
        // With no holder and no valid line, holder reports nothing.
        EXPECT_FALSE(LockFile::holder(song));
        {
            const LockFile mark(song);
            EXPECT_TRUE(mark.marks());
            const QString time = ownLockTime(lock);
            ASSERT_FALSE(time.isEmpty()) << fileText(lock).toStdString();
            struct stat after {};
            ASSERT_EQ(::stat(QFile::encodeName(lock).constData(), &after), 0);
            // Taken over in place: our line is written into the same inode.
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(holderSeenBy(song), inUseBy(userName(), time));
        }
        // Once the lock is ours, it goes when the LockFile does.
        EXPECT_FALSE(QFile::exists(lock));
    }
}

TEST_F(LockFileTest, TheMarkGoesFromAFolderRenamedWhileTheSongIsOpen) {
    // Link.xls points into real/, which each pass makes anew.
    ASSERT_EQ(symlink("real/Polka.xls", QFile::encodeName(folder.filePath(QStringLiteral("Link.xls")))), 0);
    const QString moved = folder.filePath(QStringLiteral("moved"));
    for (const QString& name : {QStringLiteral("real/Polka.xls"), QStringLiteral("Link.xls")}) {
        SCOPED_TRACE(name.toStdString());
        // real/ is made again each pass, since the last pass moved and removed it.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("real")));
        ASSERT_TRUE(QFile::copy(song, folder.filePath(QStringLiteral("real/Polka.xls"))));
        Workbook book = app->workbooks().open(folder.filePath(name));
        // Renaming the folder while the song is open moves the lock along with it and leaves the
        // path the song was opened by leading nowhere.
        ASSERT_TRUE(QFile::rename(folder.filePath(QStringLiteral("real")), moved));
        ASSERT_FALSE(ownLockTime(moved + QStringLiteral("/.~lock.Polka.xls#")).isEmpty());
        book.close();
        // Closing removes the lock from the moved folder, leaving only the song, so the mark is
        // found without the path the song was opened by.
        EXPECT_EQ(QDir(moved).entryList(QDir::Hidden | QDir::Files),
                  QStringList{QStringLiteral("Polka.xls")});
        ASSERT_TRUE(QDir(moved).removeRecursively());
    }
}

TEST_F(LockFileTest, AnotherProgramsMarkDoesNotStopTheOpenAndStays) {
    // Same user and host but another home folder URL, so the line is not ours.
    const QString others = QStringLiteral(",%1,%2,01.02.2020 10:00,file:///home/jana/.config/office/4;")
                               .arg(userName(), QSysInfo::machineHostName());
    writeFile(lock, others);
    Workbook book = app->workbooks().open(song);
    EXPECT_EQ(book.name(), QStringLiteral("Polka.xls"));
    // The open goes on and leaves the other mark untouched, and closing does not remove it.
    EXPECT_EQ(fileText(lock), others);
    book.close();
    EXPECT_EQ(fileText(lock), others);
}

TEST_F(LockFileTest, AMarkTakenOverByAnotherProgramStaysWhenTheSongCloses) {
    const std::pair<const char*, QString> takeovers[] = {
        {"LibreOffice opens the song", officeLine()},
        {"another run of this user marks it again", ownLine(QStringLiteral("01.02.2020 10:00"))},
    };
    for (const auto& [name, line] : takeovers) {
        SCOPED_TRACE(name);
        Workbook book = app->workbooks().open(song);
        // Replaces our line after the open; close must leave it, since it is no longer what this
        // run wrote.
        writeFile(lock, line);
        book.close();
        EXPECT_EQ(fileText(lock), line);
        QFile::remove(lock);
    }
}

TEST_F(LockFileTest, AnotherCopysMarkMadeInPlaceOfOursStaysWhenTheSongCloses) {
    Workbook book = app->workbooks().open(song);
    const QString line = fileText(lock);
    // Our mark is deleted while the song is open, and another copy marks the song in the same minute: its
    // line is ours to the byte.
    ASSERT_TRUE(QFile::remove(lock));
    // Removing the lock and writing it again gives a new file with our exact text; close must
    // leave it, so matching text alone does not make a lock ours.
    writeFile(lock, line);
    book.close();
    EXPECT_EQ(fileText(lock), line);
}

TEST_F(LockFileTest, AMarkMadeByAnotherProgramWhileALeftMarkIsReadIsNeverTruncated) {
    const QString others = officeLine();
    const QString made = folder.filePath(QStringLiteral("made by another program"));
    writeFile(made, others);
    const QByteArray left = ownLine(QStringLiteral("01.02.2020 10:00")).toUtf8();
    const QByteArray lockName = QFile::encodeName(lock);
    // The lock is a named pipe, so its reader waits for the writer's bytes and for the end.
    ASSERT_EQ(mkfifo(lockName.constData(), 0644), 0);
    // The lock reads as one left by a killed run of ours; before the reader sees its end, another program
    // has put its own lock in place.
    std::thread otherProgram([&] {
        // Blocks until a reader opens the pipe.
        const int pipe = ::open(lockName.constData(), O_WRONLY);
        EXPECT_EQ(::write(pipe, left.constData(), size_t(left.size())), left.size());
        // Renames the other program's file over the lock path before closing the pipe, so the
        // reader has not yet seen the end when the lock changes.
        EXPECT_EQ(::rename(QFile::encodeName(made).constData(), lockName.constData()), 0);
        ::close(pipe);
    });
    Workbook book = app->workbooks().open(song);
    // Lets the other program go on should the open not have read the lock.
    const int reader = ::open(lockName.constData(), O_RDONLY | O_NONBLOCK);
    otherProgram.join();
    ::close(reader);
    // The other program's lock must stay whole after our open and after our close.
    EXPECT_EQ(fileText(lock), others);
    book.close();
    EXPECT_EQ(fileText(lock), others);
}

TEST_F(LockFileTest, ASongOpenedThroughLinksIsMarkedBesideTheFileTheyLeadTo) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("real")));
    ASSERT_TRUE(QFile::copy(song, folder.filePath(QStringLiteral("real/Real.xls"))));
    // Chain.xls → Link.xls → real/Real.xls: the lock goes beside Real.xls and is named for it.
    ASSERT_EQ(symlink("real/Real.xls", QFile::encodeName(folder.filePath(QStringLiteral("Link.xls")))), 0);
    ASSERT_EQ(symlink("Link.xls", QFile::encodeName(folder.filePath(QStringLiteral("Chain.xls")))), 0);
    const QString realLock = folder.filePath(QStringLiteral("real/.~lock.Real.xls#"));
    for (const QString& name : {QStringLiteral("Link.xls"), QStringLiteral("Chain.xls")}) {
        SCOPED_TRACE(name.toStdString());
        Workbook book = app->workbooks().open(folder.filePath(name));
        EXPECT_FALSE(ownLockTime(realLock).isEmpty());
        // No lock may appear beside the links in the top folder.
        EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral(".~lock.*")}, QDir::Hidden | QDir::Files),
                  QStringList());
        book.close();
        EXPECT_FALSE(QFile::exists(realLock));
    }
}

TEST_F(LockFileTest, ASongSavedUnderALinkToItsOwnFileKeepsItsMark) {
    ASSERT_EQ(symlink("Polka.xls", QFile::encodeName(folder.filePath(QStringLiteral("Link.xls")))), 0);
    Workbook book = app->workbooks().open(song);
    // Saving to a link that leads to the song's own file keeps the existing lock as our line.
    book.saveAs(folder.filePath(QStringLiteral("Link.xls")));
    EXPECT_FALSE(ownLockTime(lock).isEmpty());
    book.close();
    EXPECT_FALSE(QFile::exists(lock));
}

TEST_F(LockFileTest, TheHomeFolderIsWrittenAsLibreOfficeWritesIt) {
    const HomeKept kept;
    // What LibreOffice wrote for these home folders.
    const std::pair<QString, QString> homes[] = {
        {QStringLiteral("jana"), QStringLiteral("jana")},
        {QStringLiteral("Jan Šťastný"), QStringLiteral("Jan%20%C5%A0%C5%A5astn%C3%BD")},
    };
    for (const auto& [name, encoded] : homes) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(QDir(folder.path()).mkdir(name));
        // HOME points at a folder made in the temporary folder, so the expected URL is fileUrl of
        // that folder plus the encoded name.
        qputenv("HOME", QFile::encodeName(folder.filePath(name)));
        Workbook book = app->workbooks().open(song);
        const QString time = ownLockTime(lock);
        EXPECT_FALSE(time.isEmpty());
        // An ASCII name stays as it is; spaces and non-ASCII letters become percent-encoded UTF-8.
        EXPECT_EQ(fileText(lock),
                  QStringLiteral(",%1,%2,%3,%4/%5;")
                      .arg(userName(), QSysInfo::machineHostName(), time, fileUrl(folder.path()), encoded));
        book.close();
    }
}

TEST(LockHolderTest, TheHolderIsReadFromTheLock) {
    const QTemporaryDir folder;
    const QString song = folder.filePath(QStringLiteral("Polka.xls"));
    struct Case {
        const char* name;
        QString line;
        QString user;
        QString time;
        bool ours;
    };
    // A first field with a backslash-escaped comma is a full name, shown as the user without the
    // backslash. An empty first field makes the next field the user. ours is true only for a left
    // line of this user on this host that no one holds.
    const Case cases[] = {
        {"LibreOffice with the user's full name",
         QStringLiteral(
             "Nováková\\, Jana,jana,host,03.04.2021 08:15,file:///home/jana/.config/libreoffice/4;"),
         QStringLiteral("Nováková, Jana"), QStringLiteral("03.04.2021 08:15"), false},
        {"LibreOffice without a full name", QStringLiteral(",jana,host,03.04.2021 08:15,file:///home/jana;"),
         QStringLiteral("jana"), QStringLiteral("03.04.2021 08:15"), false},
        {"a run of ours that was killed", ownLine(QStringLiteral("01.02.2020 10:00")), userName(),
         QStringLiteral("01.02.2020 10:00"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(LockFile::pathFor(song), c.line);
        const std::optional<LockHolder> holder = LockFile::holder(song);
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->user, c.user);
        EXPECT_EQ(holder->time, c.time);
        EXPECT_EQ(holder->ours, c.ours);
    }
    // Text not of the lock's form, or no file at all, gives no holder.
    writeFile(LockFile::pathFor(song), QStringLiteral("no lock"));
    EXPECT_FALSE(LockFile::holder(song));
    QFile::remove(LockFile::pathFor(song));
    EXPECT_FALSE(LockFile::holder(song));
}
