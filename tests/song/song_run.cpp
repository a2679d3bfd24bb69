/*
 * Fixture for tests that run the song component end to end. The constructor points HOME at a fresh
 * temporary folder and starts the component; the destructor quits it, clears the open song's name
 * and puts HOME back. A test builds a song file with writeSong, opens it by queuing the file
 * answer on the fake UI before clicking the open command, and checks the idle window with
 * expectNoSong.
 */
#include "song_run.h"

#include "song/module1.h"
#include "song/songs_folder.h"

#include <QDir>

// previousHome_ is read in the initializer list, before the body overwrites HOME, so the
// destructor can restore the caller's value.
SongRunTest::SongRunTest() : previousHome_(qgetenv("HOME")) {
    qputenv("HOME", home_.path().toUtf8());
    Module1::AplikaceExcel = excel::createApplication();
}

SongRunTest::~SongRunTest() {
    if (Module1::AplikaceExcel) {
        try {
            Module1::AplikaceExcel->quit();
        } catch (const Failure&) {
            // The test quit it as the user.
        }
        // Reset after quitting so that a later fixture or SongFixture sees no running component.
        Module1::AplikaceExcel.reset();
    }
    Module1::NazevSkladby.clear();
    // HOME is restored only after the component is gone.
    qputenv("HOME", previousHome_);
}

QString SongRunTest::makeSongsFolder() const {
    QDir().mkpath(songsFolder::path());
    return songsFolder::path();
}

void SongRunTest::writeSong(const QString& path) {
    excel::Application& app = aplikaceExcel();
    const excel::Workbook book = app.workbooks().add();
    app.activeSheet().setName(QStringLiteral("Varimon XII"));
    for (int row = 1; row <= 15; ++row) {
        app.range(QStringLiteral("B%1").arg(row)).setValue(QStringLiteral("c1,"));
        app.range(QStringLiteral("I%1").arg(row)).setValue(QStringLiteral("Tlak"));
    }
    // Selecting the second sheet makes it the active sheet, so the following setName and range
    // calls write there.
    app.sheets().item(2).select();
    app.activeSheet().setName(QStringLiteral("Ladění 2"));
    for (int row = 1; row <= 15; ++row) {
        app.range(QStringLiteral("B%1").arg(row)).setValue(QStringLiteral("d1,"));
        app.range(QStringLiteral("I%1").arg(row)).setValue(QStringLiteral("Tah"));
    }
    // The file is saved with the first sheet active and C12 selected.
    app.sheets().item(1).select();
    app.range(QStringLiteral("C12")).select();
    book.saveAs(path);
    book.close();
}

void SongRunTest::open(const QString& path) {
    // The name must be queued before the click, because the command asks the fake UI for a file
    // while it handles the click; with nothing queued the fake answers Cancel.
    ui.files.enqueue(path);
    f.cmdEdit.click();
}

void SongRunTest::expectNoSong() const {
    EXPECT_EQ(Module1::NazevSkladby, "");
    EXPECT_EQ(f.caption(), "Tonarka");
    EXPECT_EQ(f.lblTon.caption(), "1");
    EXPECT_EQ(f.lblLadeni.caption(), "Varimon12");
    EXPECT_EQ(f.Combo1.listCount(), 0);
    EXPECT_TRUE(f.cmdEdit.enabled());
    EXPECT_TRUE(f.cmdNovaSkladba.enabled());
    EXPECT_TRUE(f.mnuOtevrit->enabled());
    EXPECT_TRUE(f.mnuNovaPisen->enabled());
    // Each command that is wrongly enabled names itself in the failure message.
    for (const Control* command : {&f.cmdEndEdit, &f.cmdDalsi, &f.cmdJakDal, &f.cmdTimer, &f.cmdTlak,
                                   &f.cmdPredchozi, &f.cmdJakDalZpet})
        EXPECT_FALSE(command->enabled()) << command->name().toStdString();
    EXPECT_FALSE(f.mnuKonecPisne->enabled());
    EXPECT_FALSE(f.Slider1.visible());
    EXPECT_FALSE(f.lblTempo.visible());
    EXPECT_EQ(f.cmdJakDal.backColor(), 0x8000000Bu);
    for (int i = 0; i <= 2; ++i)
        EXPECT_FALSE(f.cmdZvuk(i).visible()) << i;
}
