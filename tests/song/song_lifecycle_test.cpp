/*
 * Tests of the song's life in the main window `f`: opening a file, creating a new song, choosing a
 * sheet from the list, and ending the song. Each test queues the fake `ui` answers, file choices
 * and typed names before the click that reads them, because the window takes them in that order.
 * It then checks the boxes that were shown, `Module1::NazevSkladby`, the captions and which
 * controls are enabled, and often reads the saved file back with xlrd to see what actually reached
 * the disk.
 */
#include "excel/format/compound_file.h"
#include "excel/range.h"
#include "excel/workbook.h"
#include "platform/program_info.h"
#include "platform/ui_services.h"
#include "song/existing_song.h"
#include "song/module1.h"
#include "song/songs_folder.h"
#include "song_run.h"
#include "support/xlrd_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using SongOpen = SongRunTest;
using NewSong = SongRunTest;
using SheetList = SongRunTest;
using EndOfSong = SongRunTest;

// The cell address of the song's active cell.
QString activeAddress() {
    // The address comes back in absolute form, which is why the tests compare it with text such as
    // "$B$12".
    return aplikaceExcel().activeCell().address();
}

// Creates an empty file at `path`, or leaves an existing one with no content. A failed ASSERT
// inside this void helper only returns from the helper, so the test that called it goes on
// running.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

// --- Open ---

TEST_F(SongOpen, CancelledChangesNothing) {
    // An empty optional in the file queue stands for a file dialog the user cancelled.
    ui.files.enqueue(std::nullopt);
    f.show();
    f.cmdEdit.click();
    EXPECT_EQ(ui.fileTitles, QStringList{"Vyberte písničku, kterou chcete zkoušet !"});
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.caption(), "Tonarka");
    EXPECT_FALSE(f.cmdEndEdit.enabled());
    EXPECT_TRUE(f.cmdEdit.enabled());
}

// Besides the song, empty .mp3 and .wav files with the same base name are made. With them present,
// the sound buttons at indexes 0 and 2 are expected visible at the end and index 1 hidden.
TEST_F(SongOpen, GoodFileOpensOnItsRowWithTheSongControls) {
    const QString folder = makeSongsFolder();
    writeSong(folder + QStringLiteral("/Píseň.xls"));
    touch(folder + QStringLiteral("/Píseň.mp3"));
    touch(folder + QStringLiteral("/Píseň.wav"));

    open(folder + QStringLiteral("/Píseň.xls"));

    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Module1::NazevSkladby, "Píseň.xls");
    EXPECT_EQ(f.caption(), "Píseň.xls");
    // The song written by `writeSong` has its cursor on B12, so the tone label, `RadekStranky` and
    // `ZacatekStranky` all read row 12.
    EXPECT_EQ(activeAddress(), "$B$12");
    EXPECT_EQ(f.lblTon.caption(), "12");
    EXPECT_EQ(f.RadekStranky, 12);
    EXPECT_EQ(f.ZacatekStranky, 12);
    EXPECT_EQ(f.PoradiHmatu, 1);
    EXPECT_TRUE(f.lblTony.caption().contains("c1,")) << f.lblTony.caption().toStdString();
    EXPECT_EQ(f.Combo1.items(), (QStringList{"Varimon XII", "Ladění 2", "List3"}));
    EXPECT_EQ(f.Combo1.text(), "Varimon XII");
    EXPECT_EQ(f.lblLadeni.caption(), "Varimon XII");
    EXPECT_TRUE(f.Combo1.enabled());
    EXPECT_FALSE(f.cmdEdit.enabled());
    EXPECT_FALSE(f.cmdNovaSkladba.enabled());
    EXPECT_FALSE(f.mnuOtevrit->enabled());
    EXPECT_FALSE(f.mnuNovaPisen->enabled());
    EXPECT_TRUE(f.mnuKonecPisne->enabled());
    // Each command that is not enabled is reported by name, so one failure shows exactly which
    // control was left off.
    for (const Control* command : {&f.cmdEndEdit, &f.cmdTah, &f.cmdTlakNoty, &f.cmdReadTlak, &f.cmdPrvni,
                                   &f.cmdPosledni, &f.cmdDalsiTah, &f.cmdJakDal, &f.cmdTimer, &f.cmdPredchozi,
                                   &f.cmdPredTlak, &f.cmdPredTah, &f.cmdJakDalZpet})
        EXPECT_TRUE(command->enabled()) << command->name().toStdString();
    EXPECT_TRUE(f.Slider1.visible());
    EXPECT_TRUE(f.lblTempo.visible());
    EXPECT_TRUE(f.cmdZvuk(0).visible());
    EXPECT_FALSE(f.cmdZvuk(1).visible());
    EXPECT_TRUE(f.cmdZvuk(2).visible());
}

TEST_F(SongOpen, DamagedFileIsReportedAndTheWindowComesBack) {
    // Plain text given an .xls suffix, so only the file's content can make it count as damaged.
    const QString path = home(QStringLiteral("Poškozená.xls"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("To není sešit, jen text s příponou xls.");
    file.close();

    open(path);

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Pravděpodobně poškozený soubor.");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Exclamation);
    // The path inside the message is written with native separators, so it matches
    // `QDir::toNativeSeparators(path)`, not the path exactly as given.
    EXPECT_EQ(ui.boxes[0].text,
              "Soubor nelze otevřít !\r\nZřejmě se pokoušíte otevřít poškozený soubor \r\n" +
                  QDir::toNativeSeparators(path) +
                  "\r\nPokuste se otevřít soubor přímo v Microsoft Office a uložit případné změny pokud se "
                  "otevření podaří !\r\n\r\nPak to zkuste znovu.\r\n\r\nJestliže soubor nepůjde otevřít ani "
                  "náhradním způsobem, můžete jej zaslat k opravě na:\r\n" +
                  program::contactText());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Module1::NazevSkladby, "");
    EXPECT_EQ(f.caption(), "Tonarka");
    EXPECT_TRUE(f.cmdEdit.enabled());
}

// A damaged copy of a song whose record lengths went out of step: refused as damaged, left on disk as it was.
TEST_F(SongOpen, SongWithARecordOfTheWrongLengthIsRefusedAndLeftAsItWas) {
    const QString path = home(QStringLiteral("Poškozená.xls"));
    writeSong(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray song = file.readAll();
    file.close();
    // The record is changed inside the workbook stream and then wrapped into a new compound file.
    // Only that record differs, and `damaged` holds the exact bytes compared at the end, proving
    // that the refused open wrote nothing back.
    QByteArray stream = excel::compound::readWorkbookStream(song)->bytes.toByteArray();
    // The first shared-string cell says it is four bytes longer.
    const qsizetype cell = stream.indexOf(QByteArray("\xFD\x00\x0A\x00", 4));
    // `indexOf` gives -1 when the pattern is missing, and a match at offset 0 is ruled out as
    // well.
    ASSERT_GT(cell, 0);
    stream[cell + 2] = 0x0E;
    const QByteArray damaged = *excel::compound::writeWorkbookFile(stream);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    open(path);
    // Ending the song after the refused open must not add a second box or save anything over the
    // damaged file.
    f.cmdEndEdit.click();

    EXPECT_EQ(ui.titles(), QStringList{"Pravděpodobně poškozený soubor."});
    EXPECT_EQ(Module1::NazevSkladby, "");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

TEST_F(SongOpen, FirstRunStartsTheFileDialogInTheNearestExistingFolder) {
    // As at a first start: the component runs with the songs folder, not made yet, as its default.
    ASSERT_FALSE(QFileInfo::exists(songsFolder::path()));
    // The component is restarted with the songs folder as its default. The old default is kept so
    // it can be put back for the fixture.
    const QString previousDefault = aplikaceExcel().defaultFilePath();
    aplikaceExcel().setDefaultFilePath(songsFolder::path());
    Module1::AplikaceExcel->quit();
    Module1::AplikaceExcel = excel::createApplication();

    ui.files.enqueue(std::nullopt);
    f.cmdEdit.click();
    // The default is restored before the assertions, so a failing ASSERT below cannot leave it
    // changed.
    aplikaceExcel().setDefaultFilePath(previousDefault);
    ASSERT_EQ(ui.fileFolders.size(), 1);
    // The songs folder lies at home/Dokumenty/Vuvozevad/Tonarka, and here not even Dokumenty
    // exists. The nearest existing folder is therefore the home folder itself, and cleanPath drops
    // the trailing separator that `home(QString())` may carry.
    EXPECT_EQ(ui.fileFolders[0], QDir::cleanPath(home(QString())));
}

// Row 40000 is above 32767, the largest signed 16-bit value. Wrapped into 16 bits it would become
// 40000 − 65536 = −25536, so the test expects failure number 6 and checks that the tone label
// never shows that wrapped value.
TEST_F(SongOpen, CursorBeyondThe16BitRowRangeIsFailure6) {
    const QString path = home(QStringLiteral("Dlouhá.xls"));
    excel::Application& app = aplikaceExcel();
    const excel::Workbook book = app.workbooks().add();
    app.range(QStringLiteral("B40000")).setValue(QStringLiteral("c1,"));
    app.range(QStringLiteral("B40000")).select();
    book.saveAs(path);
    book.close();

    open(path);

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Neočekávaná chyba !");
    EXPECT_TRUE(ui.boxes[0].text.endsWith("6")) << ui.boxes[0].text.toStdString();
    EXPECT_NE(f.lblTon.caption(), "-25536");
}

TEST_F(SongOpen, MenuItemOpensAsTheButtonDoes) {
    const QString path = home(QStringLiteral("Píseň.xls"));
    writeSong(path);
    ui.files.enqueue(path);
    f.mnuOtevrit->click();
    EXPECT_EQ(Module1::NazevSkladby, "Píseň.xls");
}

// --- New song ---

TEST_F(NewSong, CreatesTheMissingFoldersAndAnXlsFileWithItsFirstSheetNamed) {
    // Only Dokumenty exists beforehand, so Vuvozevad/Tonarka beneath it must be created, and the
    // message names the full path to Tonarka.
    QDir().mkpath(home(QStringLiteral("Dokumenty")));
    ui.inputs.enqueue(QStringLiteral("Nová"));

    f.cmdNovaSkladba.click();

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Pracovní adresář neexistuje.");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Exclamation);
    EXPECT_EQ(ui.boxes[0].text,
              "Cesta do " + QDir::toNativeSeparators(home(QStringLiteral("Dokumenty/Vuvozevad/Tonarka"))) +
                  " nebyla nalezena.\r\nAby mohl program správně pracovat, bude nyní vytvořena tato "
                  "složka.\r\nDo ní se budou ukládat Vaše skladby.");
    EXPECT_EQ(ui.inputPrompts, QStringList{"Zadejte název nové písničky."});
    EXPECT_EQ(Module1::NazevSkladby, "Nová.xls");
    EXPECT_EQ(f.caption(), "Nová.xls");
    EXPECT_EQ(aplikaceExcel().activeSheet().name(), "Varimon XII");
    EXPECT_EQ(f.lblLadeni.caption(), "Varimon XII");
    EXPECT_EQ(f.Combo1.text(), "Varimon XII");
    // A new song starts with no entries in the sheet list, even though the combo text already
    // shows the first sheet's name.
    EXPECT_EQ(f.Combo1.listCount(), 0);
    EXPECT_TRUE(f.cmdEndEdit.enabled());
    EXPECT_FALSE(f.cmdNovaSkladba.enabled());
    const auto sheets = readWithXlrd(songsFolder::path() + QStringLiteral("/Nová.xls"));
    ASSERT_FALSE(sheets.empty());
    EXPECT_EQ(sheets[0].name, "Varimon XII");
}

// With no Dokumenty either, the same single message appears and the song file is still created.
TEST_F(NewSong, WithoutDocumentsFolderCreatesBothParents) {
    ui.inputs.enqueue(QStringLiteral("Nová"));
    f.cmdNovaSkladba.click();
    EXPECT_EQ(ui.titles(), QStringList{"Pracovní adresář neexistuje."});
    EXPECT_TRUE(QFileInfo(songsFolder::path() + QStringLiteral("/Nová.xls")).isFile());
}

// Both a cancelled prompt (empty optional) and an empty name are tried, one input consumed per
// click. Neither may show a box or open a workbook.
TEST_F(NewSong, EmptyOrCancelledNameDoesNothing) {
    makeSongsFolder();
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        ui.inputs.enqueue(answer);
        f.cmdNovaSkladba.click();
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(aplikaceExcel().workbooks().count(), 0);
    EXPECT_EQ(Module1::NazevSkladby, "");
}

// Answering No keeps the old file. Its three sheets, as `writeSong` made them, show it was not
// rewritten.
TEST_F(NewSong, ExistingNameKeptWhenAnsweredNo) {
    const QString path = makeSongsFolder() + QStringLiteral("/Stará.xls");
    writeSong(path);
    ui.inputs.enqueue(QStringLiteral("Stará"));
    ui.answers.enqueue(msg::Answer::No);

    f.cmdNovaSkladba.click();

    ASSERT_EQ(ui.boxes.size(), 2);
    EXPECT_EQ(ui.boxes[0].title, "Tato skladba již existuje!");
    EXPECT_EQ(ui.boxes[0].text, "Přejete si vymazat z disku původní písničku a nahradit ji novou ?");
    EXPECT_EQ(ui.boxes[0].buttons, msg::Buttons::YesNo);
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Exclamation);
    EXPECT_EQ(ui.boxes[1].title, "Založení nové skladby přerušeno.");
    EXPECT_EQ(ui.boxes[1].text, "Začněte znovu a zadejte jiný název písně.");
    EXPECT_EQ(ui.boxes[1].icon, msg::Icon::Information);
    EXPECT_EQ(aplikaceExcel().workbooks().count(), 0);
    EXPECT_EQ(readWithXlrd(path).size(), 3u);
}

// With `nobody` in scope, the existing song must still be found by `FileExists` and must keep its
// three sheets.
TEST_F(NewSong, ExistingNameKeptWhileNoOneAnswers) {
    const QString path = makeSongsFolder() + QStringLiteral("/Stará.xls");
    writeSong(path);
    const Unattended nobody;

    EXPECT_TRUE(FileExists(path));

    EXPECT_EQ(readWithXlrd(path).size(), 3u);
}

// The replaced song is saved by ending it. The file still has three sheets, but its first,
// "Varimon XII", now holds no cells.
TEST_F(NewSong, ExistingNameReplacedWhenAnsweredYes) {
    const QString path = makeSongsFolder() + QStringLiteral("/Stará.xls");
    writeSong(path);
    ui.inputs.enqueue(QStringLiteral("Stará"));
    ui.answers.enqueue(msg::Answer::Yes);

    f.cmdNovaSkladba.click();
    f.cmdEndEdit.click();

    EXPECT_EQ(ui.titles(), QStringList{"Tato skladba již existuje!"});
    const auto sheets = readWithXlrd(path);
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].name, "Varimon XII");
    EXPECT_TRUE(sheets[0].cells.empty());
}

// A directory cannot be removed as a file, so the Yes answer leads to the delete error and then
// the abort message, in that order.
TEST_F(NewSong, FileThatCannotBeDeletedIsKept) {
    // A folder of the song's name stands where the file would go; it cannot be deleted as a file.
    const QString path = makeSongsFolder() + QStringLiteral("/Zamčená.xls");
    QDir().mkpath(path);
    ui.inputs.enqueue(QStringLiteral("Zamčená"));
    ui.answers.enqueue(msg::Answer::Yes);

    f.cmdNovaSkladba.click();

    EXPECT_EQ(ui.titles(), (QStringList{"Tato skladba již existuje!", "Chyba při mazání souboru.",
                                        "Založení nové skladby přerušeno."}));
    EXPECT_EQ(ui.boxes[1].text, "Soubor nelze smazat. Přístup byl odmítnut.");
    EXPECT_EQ(ui.boxes[1].icon, msg::Icon::Critical);
    EXPECT_EQ(aplikaceExcel().workbooks().count(), 0);
    EXPECT_EQ(Module1::NazevSkladby, "");
}

// The slash in the typed name points into a subfolder "chybí" that does not exist. This time the
// box is Critical and names the Vuvozevad folder, and no song is opened.
TEST_F(NewSong, FolderThatCannotTakeTheFileIsReported) {
    makeSongsFolder();
    ui.inputs.enqueue(QStringLiteral("chybí/Nová"));
    f.cmdNovaSkladba.click();
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Pracovní adresář neexistuje.");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Critical);
    EXPECT_EQ(ui.boxes[0].text, "Cesta " +
                                    QDir::toNativeSeparators(home(QStringLiteral("Dokumenty/Vuvozevad"))) +
                                    " nenalezena. Aby mohl program správně pracovat, vytvořte nejprve ručně "
                                    "tento adresář !!!");
    EXPECT_EQ(Module1::NazevSkladby, "");
    EXPECT_FALSE(f.cmdEndEdit.enabled());
}

// --- Sheet list ---

TEST_F(SheetList, ChoosingAnotherSheetKeepsTheRowAndSaves) {
    const QString path = home(QStringLiteral("Píseň.xls"));
    writeSong(path);
    open(path);

    // Index 1 of the list {"Varimon XII", "Ladění 2", "List3"} is "Ladění 2".
    f.Combo1.choose(1);

    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(aplikaceExcel().activeSheet().name(), "Ladění 2");
    EXPECT_EQ(activeAddress(), "$B$12");
    EXPECT_EQ(f.lblLadeni.caption(), "Ladění 2");
    EXPECT_TRUE(f.lblTony.caption().contains("d1,")) << f.lblTony.caption().toStdString();
    // The row is shown in its recorded direction, pull, on a new staff page.
    EXPECT_EQ(f.cmdJakDal.backColor(), 0xFF8080u);
    EXPECT_EQ(f.cmdKlavesa(11).backColor(), 0xC00000u);
    EXPECT_EQ(f.RadekStranky, 12);
    EXPECT_TRUE(f.imgNota(5).visible());
    // Closing and reopening the file shows that the sheet choice was saved, not only shown.
    aplikaceExcel().activeWorkbook().close();
    aplikaceExcel().workbooks().open(path);
    EXPECT_EQ(aplikaceExcel().activeSheet().name(), "Ladění 2");
}

TEST_F(SheetList, SheetRenamedInTheSpreadsheetIsTakenOverWithAMessage) {
    const QString path = home(QStringLiteral("Píseň.xls"));
    writeSong(path);
    open(path);
    // Sheets are counted from 1 here: item 2 is "Ladění 2", as the list checked below confirms
    // once it reads "Jiné ladění" in second place.
    aplikaceExcel().sheets().item(2).setName(QStringLiteral("Jiné ladění"));

    // The chosen entry still carries the old name, which no longer exists. The list is rebuilt
    // from the workbook and the first sheet stays active.
    f.Combo1.choose(1);

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Opakujte akci !!!");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Exclamation);
    EXPECT_EQ(
        ui.boxes[0].text,
        "Požadavek na volbu jiného listu nemohl být proveden, neboť původní název listu uživatel změnil. "
        "Tato změna byla nyní programem akceptována avšak nelze jednoznačně určit Váš záměr, neboť list "
        "který volíte již neexistuje. Zvolte prosím požadovaný list znovu !");
    EXPECT_EQ(f.Combo1.items(), (QStringList{"Varimon XII", "Jiné ladění", "List3"}));
    EXPECT_EQ(f.Combo1.text(), "Varimon XII");
    EXPECT_EQ(f.lblLadeni.caption(), "Varimon XII");
    EXPECT_EQ(aplikaceExcel().activeSheet().name(), "Varimon XII");
}

TEST_F(SheetList, SongWindowGoneChangesNothing) {
    const QString path = home(QStringLiteral("Píseň.xls"));
    writeSong(path);
    open(path);
    // With the song's workbook already closed, choosing a sheet must do nothing, showing no box
    // and leaving the label alone.
    aplikaceExcel().activeWorkbook().close();
    f.Combo1.choose(1);
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(f.lblLadeni.caption(), "Varimon XII");
}

// --- End of song ---

TEST_F(EndOfSong, SavesClosesAndReturnsToTheNoSongState) {
    const QString path = home(QStringLiteral("Píseň.xls"));
    writeSong(path);
    open(path);
    aplikaceExcel().range(QStringLiteral("A1")).setValue(QStringLiteral("Slabika"));
    f.lblStupnice.setCaption(QStringLiteral("C dur"));
    // The tag "13" and the visible note are set up so the test can check that ending the song
    // clears both.
    f.cmdInterval(2).click();
    ASSERT_EQ(f.cmdInterval(2).tag(), "13");
    ASSERT_TRUE(f.imgNota(5).visible());

    f.mnuKonecPisne->click();

    EXPECT_EQ(f.cmdInterval(2).tag(), "");
    EXPECT_FALSE(f.imgNota(5).visible());
    EXPECT_EQ(f.lblSlabika2(1).caption(), "");

    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(aplikaceExcel().workbooks().count(), 0);
    EXPECT_EQ(f.lblStupnice.caption(), "");
    EXPECT_EQ(f.lblTony.caption(), "");
    EXPECT_FALSE(f.lblPopisD.visible());
    expectNoSong();
    const auto sheets = readWithXlrd(path);
    ASSERT_FALSE(sheets.empty());
    // The A1 text in the reread file proves the end of the song saved before closing.
    EXPECT_EQ(std::get<2>(sheets[0].cells.front()).toString(), "Slabika");
}

// How the user lost the song in the spreadsheet window, and the message the end of the song then shows.
struct LostSong {
    // Names the case. The test compares it as text to decide which workbook to close or whether to
    // quit.
    const char* how;
    // The title expected on the single box shown when the song is ended.
    const char* title;
    // The expected text of that box, compared in full.
    const char* text;
};

// Google Test uses this to name the parameter in test output and failure messages.
static void PrintTo(const LostSong& lost, std::ostream* out) {
    *out << lost.how;
}

class EndOfLostSong : public SongRunTest, public ::testing::WithParamInterface<LostSong> {};

TEST_P(EndOfLostSong, IsReportedAndTheWindowReturnsToTheNoSongState) {
    const QString how = QString::fromUtf8(GetParam().how);
    const QString path = home(QStringLiteral("Píseň.xls"));
    writeSong(path);
    open(path);
    // A second workbook is added and the song's window activated, so the close below hits the song
    // while another workbook stays open.
    if (how == "closed, another open") {
        aplikaceExcel().workbooks().add();
        aplikaceExcel().windows(QStringLiteral("Píseň.xls")).activate();
    }
    // "quit" ends the whole component. The other two cases close only the active workbook, which
    // is the song.
    if (how == "quit")
        aplikaceExcel().quit();
    else
        aplikaceExcel().activeWorkbook().close();

    f.cmdEndEdit.click();

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, QString::fromUtf8(GetParam().title));
    EXPECT_EQ(ui.boxes[0].text, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Exclamation);
    expectNoSong();
}

INSTANTIATE_TEST_SUITE_P(
    Lost, EndOfLostSong,
    ::testing::Values(
        LostSong{"closed, another open", "Nenalezena aktuální skladba.",
                 "Píseň nelze uložit !\r\nUživatel, nebo jiný program zavřel soubor s aktuální skladbou.\r\n"
                 "Pro příště prosím nezavírejte soubory Excelu ručně !"},
        LostSong{"closed, none open", "Nenalezena externí aplikace.",
                 "Soubor nelze uložit !\r\nUživatel, nebo jiný program zavřel Excel.\r\n"
                 "Tato chyba může způsobit nestabilitu systému !"},
        LostSong{"quit", "Nenalezena externí aplikace.",
                 "Soubor nelze uložit !\r\nUživatel, nebo jiný program zavřel Excel.\r\n"
                 "Tato chyba může způsobit nestabilitu systému !"}));

TEST_F(EndOfSong, SaveFailureKeepsTheSongOpen) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Píseň.xls"));
    writeSong(path);
    open(path);
    aplikaceExcel().range(QStringLiteral("A2")).setValue(QStringLiteral("la"));
    // Removing the temporary folder under the open song makes the save fail, here with error 1004
    // once the offer of another name is declined.
    folder.remove();

    // The offer of another name declined.
    ui.answers.enqueue(msg::Answer::No);
    f.cmdEndEdit.click();

    ASSERT_EQ(ui.boxes.size(), 2);
    EXPECT_EQ(ui.boxes[0].title, "Píseň jen pro čtení.");
    EXPECT_EQ(ui.boxes[1].title, "Neočekávaná chyba !");
    EXPECT_EQ(ui.boxes[1].icon, msg::Icon::Critical);
    EXPECT_EQ(ui.boxes[1].text, "Kontaktujte firmu " + program::contactText() + " a sdělte číslo chyby 1004");
    // After the failed save the song stays current and can still be ended.
    EXPECT_EQ(Module1::NazevSkladby, "Píseň.xls");
    EXPECT_TRUE(f.cmdEndEdit.enabled());
}
