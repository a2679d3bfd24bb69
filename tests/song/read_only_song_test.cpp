/*
 * Checks how a song run treats a song file it may not write, either because the file is
 * write-protected or because another user's lock file lies beside it. A write-protected song opens
 * with one information box. Each saving road (ending the song, changing the sheet, closing the
 * program) then offers to save under another name. On Yes it saves the copy chosen in a dialog
 * opened in the song's folder and leaves the original bytes unchanged; on No it shows the road's
 * own refusal box. A foreign lock first asks whether to open the song read-only, and an end
 * without closing keeps the changes in a copy that tellRescuedSongs names once at a later start.
 * The fixture's ui queues answers and file choices and records every box shown.
 */
#include "excel/lock_file.h"
#include "excel/rescue.h"
#include "platform/ui_services.h"
#include "song/excel_session.h"
#include "song/module1.h"
#include "song/session_end.h"
#include "song/songs_folder.h"
#include "song_run.h"
#include "support/xlrd_reader.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

using ReadOnlySong = SongRunTest;

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of a cell of the file's first sheet as xlrd reads it; empty when there is none.
QString cellOf(const QString& path, int row, int column) {
    // The row and column are matched as passed: the tests pass (12, 2) for cell B12.
    const auto sheets = readWithXlrd(path);
    for (const auto& [r, c, value] : sheets.at(0).cells) {
        if (r == row && c == column)
            return value.toString();
    }
    return {};
}

// The lock files lying in the folder.
QStringList locksIn(const QString& folder) {
    // QDir::Hidden is needed because the lock names begin with a dot.
    return QDir(folder).entryList({QStringLiteral(".~lock.*")}, QDir::Files | QDir::Hidden);
}

// The same title is shared by the box shown on opening a write-protected song and by the offer to
// save it elsewhere.
const QString title = QStringLiteral("Píseň jen pro čtení.");
// The tests check that this lock is left byte for byte, so the program never rewrites or removes
// another user's lock.
const QByteArray otherLock = ",jana,jiny-pocitac,05.03.2024 14:20,file:///home/jana;";

// Marks the song in use by another user's office program on another host; returns its lock file.
QString markInUseByAnother(const QString& song) {
    // The lock path comes from excel::LockFile::pathFor, so it lies wherever the program itself
    // would look for it.
    QFile file(excel::LockFile::pathFor(song));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(otherLock);
    return file.fileName();
}

// Expects the box of a save refused for `reason`, offering to save the song at `song` under another name.
void expectOffer(const ShownBox& box, const QString& reason, const QString& song) {
    // The lines are joined by CRLF: the refusal, the reason, the song's path, then the question.
    EXPECT_EQ(box.text, QStringLiteral("Píseň nelze uložit !\r\n") + reason + QStringLiteral("\r\n") + song +
                            QStringLiteral("\r\nChcete píseň uložit pod jiným názvem ?"));
    EXPECT_EQ(box.buttons, msg::Buttons::YesNo);
    EXPECT_EQ(box.icon, msg::Icon::Exclamation);
    EXPECT_EQ(box.title, title);
}

// A road of the program that saves the song, what the program shows once the song went on under the name
// "Kopie.xls", and the title of the road's own box when the song cannot be saved.
struct SavingRoad {
    const char* name;
    std::function<void(Form1&)> run;
    std::function<void(const Form1&)> afterSave;
    const char* refusalTitle;
};

// Lets GoogleTest name each parameter by its road in test output.
void PrintTo(const SavingRoad& road, std::ostream* out) {
    *out << road.name;
}

// The three roads end differently after a save under "Kopie.xls". Ending the song clears the name
// and caption and leaves no lock. Changing the sheet goes on with Kopie.xls as the song, holding
// its lock. Closing drops AplikaceExcel and leaves no lock.
const SavingRoad savingRoads[] = {SavingRoad{"end of song", [](Form1& f) { f.cmdEndEdit.click(); },
                                             [](const Form1& f) {
                                                 EXPECT_EQ(Module1::NazevSkladby, "");
                                                 EXPECT_EQ(f.caption(), "Tonarka");
                                                 EXPECT_FALSE(f.cmdEndEdit.enabled());
                                                 EXPECT_TRUE(locksIn(songsFolder::path()).isEmpty());
                                             },
                                             "Neočekávaná chyba !"},
                                  SavingRoad{"sheet change", [](Form1& f) { f.Combo1.choose(1); },
                                             [](const Form1& f) {
                                                 EXPECT_EQ(Module1::NazevSkladby, "Kopie.xls");
                                                 EXPECT_EQ(f.caption(), "Kopie.xls");
                                                 EXPECT_EQ(f.lblLadeni.caption(), "Ladění 2");
                                                 EXPECT_EQ(locksIn(songsFolder::path()),
                                                           QStringList{".~lock.Kopie.xls#"});
                                             },
                                             "Neočekávaná chyba programu."},
                                  SavingRoad{"closing the program", [](Form1& f) { f.startUp.Form_Unload(); },
                                             [](const Form1&) {
                                                 EXPECT_FALSE(Module1::AplikaceExcel);
                                                 EXPECT_TRUE(locksIn(songsFolder::path()).isEmpty());
                                             },
                                             "Nestandardní ukončení."}};

// A write-protected song open on row 12 with a grip recorded there; the road saves it.
class RefusedSave : public SongRunTest, public ::testing::WithParamInterface<SavingRoad> {
protected:
    // The order matters. Write-protect the file, then read its bytes before opening, then record a
    // grip so the song has a change to save. Clearing the boxes last means the tests see only what
    // the road shows, not the box shown on opening.
    RefusedSave() {
        writeSong(song);
        EXPECT_TRUE(QFile(song).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                               QFileDevice::ReadOther));
        before = bytesOf(song);
        open(song);
        f.trebleEntry.lbl_Click(16);
        f.cmdTlak.click();
        recorded = aplikaceExcel().range(QStringLiteral("B12")).value().toText();
        ui.boxes.clear();
    }

    // Members are initialised in declaration order, so folder exists before song and copy are
    // built from it.
    const QString folder = makeSongsFolder();
    const QString song = folder + QStringLiteral("/Píseň.xls");
    const QString copy = folder + QStringLiteral("/Kopie.xls");
    QByteArray before;
    QString recorded;
};

} // namespace

TEST_F(ReadOnlySong, OpeningAWriteProtectedSongSaysSoOnce) {
    const QString song = makeSongsFolder() + QStringLiteral("/Píseň.xls");
    writeSong(song);
    ASSERT_TRUE(QFile(song).setPermissions(QFileDevice::ReadOwner));
    open(song);
    // The write-protection box must appear exactly once on opening.
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, QStringLiteral("Soubor je chráněn proti zápisu.\r\n") + song +
                                    QStringLiteral("\r\nZměny v písni lze uložit jen pod jiným názvem."));
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Information);
    EXPECT_EQ(ui.boxes[0].title, title);
    EXPECT_EQ(f.caption(), "Píseň.xls");
    EXPECT_TRUE(f.cmdEndEdit.enabled());
}

TEST_P(RefusedSave, AnoSavesTheSongUnderTheChosenNameAndTheRoadGoesOn) {
    // The recorded grip must not read "c1,", so finding it in the copy shows the change went
    // there.
    ASSERT_NE(recorded, "c1,");
    // The Yes answers the offer, and the queued path answers the save dialog that follows.
    ui.answers.enqueue(msg::Answer::Yes);
    ui.saveFiles.enqueue(copy);

    GetParam().run(f);

    ASSERT_EQ(ui.boxes.size(), 1) << ui.titles().join(", ").toStdString();
    expectOffer(ui.boxes[0], QStringLiteral("Soubor je chráněn proti zápisu."), song);
    // The save dialog was opened once, in the song's folder.
    EXPECT_EQ(ui.saveFileFolders, QStringList{folder});
    EXPECT_EQ(bytesOf(song), before);
    EXPECT_EQ(cellOf(copy, 12, 2), recorded);
    GetParam().afterSave(f);
}

TEST_P(RefusedSave, NeKeepsTheRefusalWithTheRoadsOwnMessage) {
    ui.answers.enqueue(msg::Answer::No);

    GetParam().run(f);

    // The boxes are the offer, then the road's own refusal, and no dialog for choosing a file.
    ASSERT_EQ(ui.boxes.size(), 2) << ui.titles().join(", ").toStdString();
    expectOffer(ui.boxes[0], QStringLiteral("Soubor je chráněn proti zápisu."), song);
    EXPECT_EQ(ui.boxes[1].title, QString::fromUtf8(GetParam().refusalTitle));
    EXPECT_TRUE(ui.saveFileFolders.isEmpty());
    EXPECT_EQ(bytesOf(song), before);
    EXPECT_FALSE(QFile::exists(copy));
}

INSTANTIATE_TEST_SUITE_P(Roads, RefusedSave, ::testing::ValuesIn(savingRoads));

TEST_F(ReadOnlySong, ASongInUseOpensReadOnlyOnAnoAndIsSavedOnlyUnderAnotherName) {
    const QString folder = makeSongsFolder();
    const QString song = folder + QStringLiteral("/Píseň.xls");
    writeSong(song);
    const QString lock = markInUseByAnother(song);
    const QByteArray before = bytesOf(song);

    // Yes opens the song read-only. The second Yes and the queued path then save the edit to a
    // copy when the song ends.
    ui.answers.enqueue(msg::Answer::Yes);
    open(song);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(
        ui.boxes[0].text,
        "Píseň Píseň.xls právě používá jana (od 05.03.2024 14:20).\r\nChcete ji otevřít jen pro čtení ?");
    EXPECT_EQ(ui.boxes[0].buttons, msg::Buttons::YesNo);
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Question);
    EXPECT_EQ(ui.boxes[0].title, "Píseň je používána.");
    EXPECT_EQ(f.caption(), "Píseň.xls");

    f.trebleEntry.lbl_Click(16);
    f.cmdTlak.click();
    ui.answers << msg::Answer::Yes;
    ui.saveFiles << folder + QStringLiteral("/Kopie.xls");
    f.cmdEndEdit.click();
    ASSERT_EQ(ui.boxes.size(), 2);
    expectOffer(ui.boxes[1], QStringLiteral("Soubor je otevřen jen pro čtení."), song);
    expectNoSong();
    EXPECT_EQ(bytesOf(song), before);
    // The foreign lock stays exactly as it was written.
    EXPECT_EQ(bytesOf(lock), otherLock);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Kopie.xls")));
}

// On No the song opens for editing despite the foreign lock. Ending saves the grip into the song
// itself, and the lock is still left untouched.
TEST_F(ReadOnlySong, ASongInUseOpensForEditingOnNeAsBefore) {
    const QString folder = makeSongsFolder();
    const QString song = folder + QStringLiteral("/Píseň.xls");
    writeSong(song);
    const QString lock = markInUseByAnother(song);

    ui.answers.enqueue(msg::Answer::No);
    open(song);
    f.trebleEntry.lbl_Click(16);
    f.cmdTlak.click();
    const QString recorded = aplikaceExcel().range(QStringLiteral("B12")).value().toText();
    f.cmdEndEdit.click();

    EXPECT_EQ(ui.titles(), QStringList{"Píseň je používána."});
    expectNoSong();
    EXPECT_EQ(cellOf(song, 12, 2), recorded);
    EXPECT_EQ(bytesOf(lock), otherLock);
}

// When the process ends without the program's closing (a lost display), no box can be answered: a
// write-protected song is left as it was, its changes go under another name beside it, and the next start
// says where.
TEST_F(ReadOnlySong, AnEndWithoutClosingAsksNothingAndKeepsTheChangesUnderAnotherName) {
    const QString song = makeSongsFolder() + QStringLiteral("/Píseň.xls");
    writeSong(song);
    ASSERT_TRUE(QFile(song).setPermissions(QFileDevice::ReadOwner));
    const QByteArray before = bytesOf(song);
    open(song);
    f.trebleEntry.lbl_Click(16);
    f.cmdTlak.click();
    const QString recorded = aplikaceExcel().range(QStringLiteral("B12")).value().toText();
    ui.boxes.clear();
    // Nothing may ask, so no box is shown, the original keeps its bytes, and the copy holds the
    // recorded B12.
    saveSongAtExit();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(bytesOf(song), before);
    EXPECT_FALSE(Module1::AplikaceExcel);
    const QString kept = songsFolder::path() + QStringLiteral("/Píseň (neuložené změny).xls");
    EXPECT_EQ(cellOf(kept, 12, 2), recorded);
    EXPECT_TRUE(locksIn(songsFolder::path()).isEmpty());

    // Called twice, but only one box appears: a rescue is named only once.
    tellRescuedSongs();
    tellRescuedSongs();
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, "Při minulém ukončení programu nešlo píseň uložit do jejího souboru.\r\n"
                                "Píseň i se změnami je uložena v souboru:\r\n" +
                                    kept);
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Information);
    EXPECT_EQ(ui.boxes[0].title, "Neuložené změny písně.");
}

// A box naming where the changes went that no one could read names them again at the next start.
TEST_F(ReadOnlySong, TheRescuedChangesAreNamedAgainWhenNoOneReadTheirBox) {
    const QString kept = songsFolder::path() + QStringLiteral("/Píseň (neuložené změny).xls");
    excel::rescue::remember(kept);
    {
        // While nobody is in scope a shown box cannot be read, so it does not count as told.
        const Unattended nobody;
        tellRescuedSongs();
    }
    EXPECT_TRUE(ui.boxes.empty());

    tellRescuedSongs();
    tellRescuedSongs();
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Neuložené změny písně.");
    EXPECT_TRUE(ui.boxes[0].text.endsWith(QStringLiteral("\r\n") + kept));
}

// Songs whose changes no folder took at an earlier ending are named at the next start, after the copies that
// kept other changes, with a warning.
TEST_F(ReadOnlySong, SongsWhoseChangesNoFolderTookAreNamedAtTheNextStart) {
    const QString kept = songsFolder::path() + QStringLiteral("/Píseň (neuložené změny).xls");
    const QString lost = songsFolder::path() + QStringLiteral("/Polka.xls");
    const QString keptText =
        QStringLiteral("Při minulém ukončení programu nešlo píseň uložit do jejího souboru.\r\n"
                       "Píseň i se změnami je uložena v souboru:\r\n") +
        kept;
    const QString lostText =
        QStringLiteral("Při minulém ukončení programu nešlo změny písně uložit do žádného souboru.\r\n"
                       "Změny jsou ztraceny v písni:\r\n") +
        lost;
    // The first call names only the lost song. The second names the kept copy first, then a blank
    // line, then the lost song again, which was remembered again. The third call shows nothing.
    excel::rescue::rememberLost(lost);
    tellRescuedSongs();
    excel::rescue::remember(kept);
    excel::rescue::rememberLost(lost);
    tellRescuedSongs();
    tellRescuedSongs();

    ASSERT_EQ(ui.boxes.size(), 2);
    EXPECT_EQ(ui.boxes[0].text, lostText);
    EXPECT_EQ(ui.boxes[1].text, keptText + QStringLiteral("\r\n\r\n") + lostText);
    for (const auto& box : ui.boxes) {
        // Both boxes here name a lost song and carry the exclamation icon.
        EXPECT_EQ(box.icon, msg::Icon::Exclamation);
        EXPECT_EQ(box.title, "Neuložené změny písně.");
    }
}

// A road that saves an unchanged song whose file may not be written.
class UnchangedSong : public SongRunTest, public ::testing::WithParamInterface<SavingRoad> {};

TEST_P(UnchangedSong, ThatCannotBeWrittenIsNotSavedAndTheRoadGoesOn) {
    // The song is named Kopie.xls so the road's afterSave checks, which expect that name, hold for
    // it as well.
    const QString song = makeSongsFolder() + QStringLiteral("/Kopie.xls");
    writeSong(song);
    ASSERT_TRUE(QFile(song).setPermissions(QFileDevice::ReadOwner));
    const QByteArray before = bytesOf(song);
    open(song);
    ui.boxes.clear();

    GetParam().run(f);

    // An unchanged song needs no save, so no box appears and the file keeps its bytes.
    EXPECT_TRUE(ui.boxes.isEmpty()) << ui.titles().join(", ").toStdString();
    EXPECT_EQ(bytesOf(song), before);
    GetParam().afterSave(f);
}

INSTANTIATE_TEST_SUITE_P(Roads, UnchangedSong, ::testing::ValuesIn(savingRoads));
