/*
 * Drives frmKonverze over a main window from start to end. A temporary home folder holds the songs
 * folder, and SongFixture writes the song. The dialog is clicked through as a user would, while
 * FakeUi records each box and supplies queued answers and file names. The written workbooks are
 * read back with xlrd. polkaRows builds the standard song, cellsOf turns a sheet into an address
 * map, and expectSameDegrees checks a converted block degree by degree. The tests cover a full
 * run, a change of key answered each way, the stops and failures of a run, a song chosen in the
 * dialog and a write-protected song.
 */
#include "conversion/frm_konverze.h"
#include "excel/default_path.h"
#include "excel/workbook.h"
#include "platform/data_folder.h"
#include "song/module1.h"
#include "song/songs_folder.h"
#include "support/fake_ui.h"
#include "support/scale_degree.h"
#include "support/song_fixture.h"
#include "support/xlrd_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

namespace {

const QString polka = QStringLiteral("Polka.xls");
const QString polkaG = QStringLiteral("Polka G dur.xls");
// %1 is the name of the saved file, e.g. Polka G dur.xls.
const QString hotovo = QStringLiteral("Skladba byla na aktivním listu překonvertována podle nastavených "
                                      "požadavků a uložena do souboru \r%1.");

// Key indexes of optStupnice.
constexpr int cDur = 0;
constexpr int gDur = 1;
constexpr int fDur = 8;
constexpr int bDur = 9;

// The song Polka in C dur: three tones, seven tones, three tones, with syllables, basses and fingering;
// after it an empty row whose key cell holds "X", and fingering in rows 17 and 18.
QList<SongRow> polkaRows(const QString& keyOfRows5And6 = QStringLiteral("C dur")) {
    // Rows 1 and 4 carry fingering in column V, read back as V1 and V4.
    QList<SongRow> rows{
        grip({"c1,", "e1,", "g1,"}, "Tlak", {"C"}, "C dur", "Po", "l10;1\\"),
        grip({"c1,", "d1,", "e1,", "f1,", "g1,", "a1,", "h1,"}, "Tah", {"G7"}, "C dur", "lka"),
        grip({"e1,", "g1,", "c2,"}, "Tlak", {"C"}, "C dur"),
        grip({"d1,", "f1,", "a1,"}, "Tah", {"F"}, "C dur", {}, "l22;3\\"),
        grip({"f1,", "a1,", "c2,"}, "Tlak", {"F"}, keyOfRows5And6),
        grip({"e1,", "g1,"}, "Tah", {"C7"}, keyOfRows5And6),
        SongRow{{"W", "X"}},
    };
    // Padded to 18 rows so rows 17 and 18 can take fingering: index 16 is row 17.
    while (rows.size() < 18)
        rows.append(SongRow{});
    rows[16].insert(QStringLiteral("V"), QStringLiteral("s4;2\\"));
    rows[17].insert(QStringLiteral("V"), QStringLiteral("keep"));
    return rows;
}

// The cells of a sheet read back by xlrd, by address ("B1").
QMap<QString, QString> cellsOf(const XlrdSheet& sheet) {
    QMap<QString, QString> cells;
    for (const auto& [row, column, value] : sheet.cells)
        cells.insert(QString(QLatin1Char(static_cast<char>('A' + column - 1))) + QString::number(row),
                     value.toString());
    return cells;
}

// A home folder of its own with the songs folder as the component's default folder, the main window, and the
// dialog over it.
class ConversionDialog : public ::testing::Test {
protected:
    ConversionDialog() : previousHome_(qgetenv("HOME")) {
        // HOME is redirected before anything builds songsFolder::path() from QDir::homePath(), so
        // each test writes under its own temporary folder.
        qputenv("HOME", home_.path().toUtf8());
        QDir().mkpath(songsFolder::path());
        excel::defaults::setFilePath(songsFolder::path());
        // A fresh component for every test, created after its default folder is set.
        Module1::AplikaceExcel = excel::createApplication();
    }
    ~ConversionDialog() override {
        // The song fixture goes first, while the component still runs.
        song.reset();
        try {
            Module1::AplikaceExcel->quit();
        } catch (const Failure&) {
            // The test quit it as the user.
        }
        Module1::AplikaceExcel.reset();
        Module1::NazevSkladby.clear();
        setDataFolder(QString());
        // HOME is put back only after the component that used it has quit.
        qputenv("HOME", previousHome_);
    }

    // Opens Polka as the song of the main window and the dialog over it, as the menu does.
    void openWith(const QList<SongRow>& rows) {
        song.emplace(rows, polka);
        // The main caption names the song, as it does after the song is opened.
        main.setCaption(polka);
        openDialog();
    }
    void openDialog() {
        // The main window is hidden before Form_Load; the tests then check when it comes back.
        main.hide();
        dialog.Form_Load();
        dialog.show();
    }
    // Chooses the target key and presses "Provést".
    void convertInto(int key, bool heligonka = false) {
        dialog.optStupnice(key).setValue(true);
        // Check1 decides whether the converted sheet is renamed after the keys; WholeSong shows
        // both names.
        dialog.Check1.setValue(heligonka ? 1 : 0);
        dialog.cmdGo.click();
    }
    static QString inSongs(const QString& name) { return QDir(songsFolder::path()).filePath(name); }
    // The first sheet of a workbook file as xlrd reads it.
    static XlrdSheet firstSheet(const QString& path) {
        const auto sheets = readWithXlrd(path);
        // A file with no sheet gives an empty XlrdSheet, so its cell map is empty.
        return sheets.empty() ? XlrdSheet{} : sheets.front();
    }

    FakeUi ui;
    Form main;
    frmKonverze dialog{main};
    std::optional<SongFixture> song;

private:
    QTemporaryDir home_;
    QByteArray previousHome_;
};

// Expects every tone of rows `first`..`last` of `converted` to be the same scale degree in `to` as the tone
// of `original` in `from`, with nothing else of the row changed but its key cell and its fingering.
void expectSameDegrees(const QMap<QString, QString>& original, const QMap<QString, QString>& converted,
                       int first, int last, const QString& from, const QString& to) {
    // For example, B1 "c1," in C dur and "g," in G dur are the same degree, the tonic.
    for (int row = first; row <= last; ++row) {
        for (char column = 'B'; column <= 'H'; ++column) {
            const QString address = QString(QLatin1Char(column)) + QString::number(row);
            // A cell empty in the source must stay empty in the copy.
            if (!original.contains(address)) {
                EXPECT_FALSE(converted.contains(address)) << address.toStdString();
                continue;
            }
            const auto degree = degreeIn(original[address], from);
            ASSERT_TRUE(degree) << address.toStdString();
            EXPECT_EQ(degreeIn(converted.value(address), to), degree)
                << address.toStdString() << " " << converted.value(address).toStdString();
        }
        for (const char* column : {"A", "I", "M"}) {
            const QString address = QLatin1String(column) + QString::number(row);
            EXPECT_EQ(converted.value(address), original.value(address)) << address.toStdString();
        }
        EXPECT_EQ(converted.value(QStringLiteral("W%1").arg(row)), to) << row;
    }
}

} // namespace

// Places and sizes in twips as the design sets them; lblLadeni and cmdPokracovat start hidden, and
// no key option is chosen.
TEST_F(ConversionDialog, DesignPlacesInTwips) {
    struct Place {
        const Control* control;
        int left, top, width, height;
        bool visible;
    };
    const Place places[] = {
        {&dialog.cmdVyberPisen, 120, 120, 6735, 375, true},
        {&dialog.lblKonec, 120, 240, 6735, 255, true},
        {&dialog.Label1, 5160, 720, 1575, 255, true},
        {&dialog.Frame1, 5160, 960, 1215, 5655, true},
        {&dialog.optStupnice(14), 120, 5280, 975, 255, true},
        {&dialog.Label2, 1320, 1200, 1455, 255, true},
        {&dialog.lblStupnice, 1320, 1440, 1455, 255, true},
        {&dialog.lblLadeni, 1320, 2040, 2175, 255, false},
        {&dialog.cmdGo, 1320, 3240, 2415, 375, true},
        {&dialog.cmdKonec, 1320, 3360, 1215, 255, true},
        {&dialog.Check1, 1320, 3960, 3375, 375, true},
        {&dialog.cmdPokracovat, 2760, 6240, 2175, 375, false},
    };
    for (const Place& p : places) {
        const std::string name = p.control->name().toStdString();
        EXPECT_EQ(p.control->left(), p.left) << name;
        EXPECT_EQ(p.control->top(), p.top) << name;
        EXPECT_EQ(p.control->width(), p.width) << name;
        EXPECT_EQ(p.control->height(), p.height) << name;
        EXPECT_EQ(p.control->visible(), p.visible) << name;
    }
    EXPECT_EQ(dialog.caption(), "Konverze ladění.");
    EXPECT_EQ(dialog.optStupnice(7).caption(), "Cis dur");
    for (int i = 0; i <= 14; ++i)
        EXPECT_FALSE(dialog.optStupnice(i).value()) << i;
}

class WholeSong : public ConversionDialog, public ::testing::WithParamInterface<bool> {};

TEST_P(WholeSong, ConvertsEveryToneIntoTheNewWorkbook) {
    // The parameter is whether Check1 is ticked; of the checks below it changes only the converted
    // sheet's name.
    const bool heligonka = GetParam();
    openWith(polkaRows());
    // Opening the dialog hides the main window, shows the song's key and name, and disables
    // choosing another song.
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(dialog.lblStupnice.caption(), "C dur");
    EXPECT_EQ(dialog.cmdVyberPisen.caption(), polka);
    EXPECT_FALSE(dialog.cmdVyberPisen.enabled());

    convertInto(gDur, heligonka);

    ASSERT_EQ(ui.titles(), QStringList{"Hotovo"});
    EXPECT_EQ(ui.boxes[0].text, hotovo.arg(polkaG));
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Information);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(main.isVisible());
    // After Hotovo the main window takes the new workbook as its song.
    EXPECT_EQ(main.caption(), polkaG);
    EXPECT_EQ(Module1::NazevSkladby, polkaG);

    const XlrdSheet original = firstSheet(song->path());
    const XlrdSheet converted = firstSheet(inSongs(polkaG));
    EXPECT_EQ(original.name, "Varimon XII");
    EXPECT_EQ(converted.name, heligonka ? "G dur-C dur-F dur" : "Varimon XII");
    const auto before = cellsOf(original);
    const auto after = cellsOf(converted);
    EXPECT_EQ(after["B1"], "g,");
    expectSameDegrees(before, after, 1, 6, QStringLiteral("C dur"), QStringLiteral("G dur"));
    // Row 7 has no tones, and its key cell "X" is copied unchanged.
    EXPECT_EQ(after["W7"], "X");
    // Fingering in V1, V4 and V17 is removed while V18 stays; the source file keeps both its
    // fingering and its tones.
    for (const char* cleared : {"V1", "V4", "V17"})
        EXPECT_FALSE(after.contains(QLatin1String(cleared))) << cleared;
    EXPECT_EQ(after["V18"], "keep");
    EXPECT_EQ(before["V1"], "l10;1\\");
    EXPECT_EQ(before["B1"], "c1,");
}

INSTANTIATE_TEST_SUITE_P(Heligonka, WholeSong, ::testing::Bool());

TEST_F(ConversionDialog, ChangeOfKeyAnsweredNoConvertsFromTheRowsOwnKey) {
    // Rows 5 and 6 are in F dur. The question names row 5, and No converts them from F dur into
    // the same target, G dur.
    openWith(polkaRows(QStringLiteral("F dur")));
    ui.answers.enqueue(msg::Answer::No);
    convertInto(gDur, true);

    ASSERT_EQ(ui.titles(), (QStringList{"Přechod do jiné stupnice", "Hotovo"}));
    EXPECT_EQ(ui.boxes[0].text, "Na řádku 5 se mění původní stupnice z C dur do F dur.\r"
                                "Chcete-li tento úsek konvertovat do jiné stupnice, stiskněte Ano.");
    EXPECT_EQ(dialog.lblStupnice.caption(), "F dur");
    const auto before = cellsOf(firstSheet(song->path()));
    const auto after = cellsOf(firstSheet(inSongs(polkaG)));
    expectSameDegrees(before, after, 1, 4, QStringLiteral("C dur"), QStringLiteral("G dur"));
    expectSameDegrees(before, after, 5, 6, QStringLiteral("F dur"), QStringLiteral("G dur"));
}

TEST_F(ConversionDialog, ChangeOfKeyPausesAndGoesOnIntoTheNewTarget) {
    openWith(polkaRows(QStringLiteral("F dur")));
    ui.answers.enqueue(msg::Answer::Yes);
    // Yes pauses with the dialog open on B5 of the unfinished sheet. Choosing B dur and
    // cmdPokracovat then converts rows 5 and 6 into B dur, while the file keeps the first target's
    // name.
    convertInto(gDur);

    EXPECT_EQ(ui.titles(), QStringList{"Přechod do jiné stupnice"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.caption(), "Změňte stupnici a stikněte pokračovat.");
    EXPECT_TRUE(dialog.cmdPokracovat.visible());
    EXPECT_FALSE(dialog.cmdGo.enabled());
    EXPECT_EQ(dialog.lblStupnice.caption(), "F dur");
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$5");
    EXPECT_EQ(aplikaceExcel().activeSheet().name(), "G dur Nedokončeno");

    dialog.optStupnice(bDur).setValue(true);
    dialog.cmdPokracovat.click();

    ASSERT_EQ(ui.titles(), (QStringList{"Přechod do jiné stupnice", "Hotovo"}));
    EXPECT_EQ(dialog.lblLadeni.caption(), "");
    const XlrdSheet converted = firstSheet(inSongs(polkaG));
    // Without Check1 the sheet name goes back to Varimon XII once the run finishes.
    EXPECT_EQ(converted.name, "Varimon XII");
    const auto before = cellsOf(firstSheet(song->path()));
    const auto after = cellsOf(converted);
    expectSameDegrees(before, after, 1, 4, QStringLiteral("C dur"), QStringLiteral("G dur"));
    expectSameDegrees(before, after, 5, 6, QStringLiteral("F dur"), QStringLiteral("B dur"));
}

class RowWithoutKey : public ConversionDialog, public ::testing::WithParamInterface<msg::Answer> {};

TEST_P(RowWithoutKey, EndsTheRunWithTheDialogOpen) {
    // Rows 5 and 6 have empty key cells. Whether the question is answered No, or Yes followed by
    // cmdPokracovat, the run stops with rows 1-4 converted (B4 "d1," became "a,") and B5
    // untouched.
    openWith(polkaRows(QString()));
    ui.answers.enqueue(GetParam());
    convertInto(gDur);
    if (GetParam() == msg::Answer::Yes)
        dialog.cmdPokracovat.click();

    ASSERT_EQ(ui.titles(), (QStringList{"Přechod do jiné stupnice", "Neúplné údaje."}));
    EXPECT_EQ(ui.boxes[0].text, "Na řádku 5 se mění původní stupnice z C dur do .\r"
                                "Chcete-li tento úsek konvertovat do jiné stupnice, stiskněte Ano.");
    EXPECT_EQ(ui.boxes[1].text, "Není uvedeno ladění zdrojového řádku. Konverze bude předčasně ukončena.");
    EXPECT_EQ(ui.boxes[1].icon, msg::Icon::Critical);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.cmdGo.enabled());
    EXPECT_EQ(aplikaceExcel().activeSheet().name(), "G dur Nedokončeno");
    EXPECT_EQ(aplikaceExcel().range("B4").value().toText(), "a,");
    EXPECT_EQ(aplikaceExcel().range("B5").value().toText(), "f1,");

    // cmdKonec brings back the main window, and the file keeps the unfinished sheet name.
    dialog.cmdKonec.click();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(firstSheet(inSongs(polkaG)).name, "G dur Nedokončeno");
}

INSTANTIATE_TEST_SUITE_P(Answers, RowWithoutKey, ::testing::Values(msg::Answer::No, msg::Answer::Yes));

TEST_F(ConversionDialog, TargetEqualToTheSourceSavesNothingNew) {
    // A target equal to the source gives one box and no new file, and the song stays the main
    // window's song.
    openWith(polkaRows());
    convertInto(cDur);
    ASSERT_EQ(ui.titles(), QStringList{"Chyba při výběru ladění."});
    EXPECT_EQ(ui.boxes[0].text, "Ve Vámi zvoleném ladění byla píseň již zapsána. Konverze z C dur do C dur "
                                "nebude provedena !");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(QFile::exists(inSongs(QStringLiteral("Polka C dur.xls"))));
    EXPECT_EQ(Module1::NazevSkladby, polka);
}

TEST_F(ConversionDialog, EmptyB1StopsAtTheStartWithTheUnfinishedName) {
    // Row 1 has only its key, so B1 is empty; the run stops at once and saves the copy under the
    // unfinished sheet name.
    openWith({SongRow{{"W", "C dur"}}, grip({"c1,"}, "Tlak")});
    convertInto(gDur);
    ASSERT_EQ(ui.titles(), QStringList{"Přerušeno na začátku."});
    EXPECT_EQ(ui.boxes[0].text, "Program nemá k dispozici očekávaná data. Konverze nebude provedena. Smažte "
                                "soubor Polka G dur.xls\r\nEventuelně může být tento soubor použit pro ruční "
                                "zápis v požadovaném ladění.");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(firstSheet(inSongs(polkaG)).name, "G dur Nedokončeno");
}

TEST_F(ConversionDialog, SongWithoutKeyLeavesOnlyTheSentenceAndKonec) {
    // A song with no key leaves only lblKonec and cmdKonec visible.
    openWith({grip({"c1,"}, "Tlak", {}, QString())});
    for (const Control* hidden :
         std::initializer_list<const Control*>{&dialog.cmdVyberPisen, &dialog.cmdGo, &dialog.Label1})
        EXPECT_FALSE(hidden->visible()) << hidden->name().toStdString();
    EXPECT_TRUE(dialog.lblKonec.visible());
    EXPECT_TRUE(dialog.cmdKonec.visible());
    EXPECT_EQ(dialog.lblStupnice.caption(), "");
}

TEST_F(ConversionDialog, NoTargetKeyAsksForOneAndKeepsProvestOn) {
    openWith(polkaRows());
    // cmdGo with no option chosen asks for one and leaves cmdGo enabled.
    dialog.cmdGo.click();
    ASSERT_EQ(ui.titles(), QStringList{"Neúplné údaje."});
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Exclamation);
    EXPECT_TRUE(dialog.cmdGo.enabled());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ConversionDialog, ExistingTargetIsReplacedOnlyWhenTheUserAgrees) {
    QFile old(inSongs(polkaG));
    // A 3-byte file already stands under the target name; Cancel leaves it as it was.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    openWith(polkaRows());
    ui.answers.enqueue(msg::Answer::Cancel);
    convertInto(gDur);
    ASSERT_EQ(ui.titles(), (QStringList{QDir::toNativeSeparators(inSongs(polkaG)), "Storno převodu."}));
    EXPECT_EQ(ui.boxes[0].text, "Soubor již existuje. Přejete si ho vymazat a nahradit novým ?");
    EXPECT_EQ(ui.boxes[0].buttons, msg::Buttons::OkCancel);
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::None);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(QFileInfo(inSongs(polkaG)).size(), 3);

    // Cleared so that the second run's titles are counted alone.
    ui.boxes.clear();
    // A second dialog over the same main window, with no answer queued, ends in Hotovo and
    // replaces the file.
    frmKonverze again(main);
    again.Form_Load();
    again.optStupnice(gDur).setValue(true);
    again.cmdGo.click();
    EXPECT_EQ(ui.titles(), (QStringList{QDir::toNativeSeparators(inSongs(polkaG)), "Hotovo"}));
    EXPECT_EQ(cellsOf(firstSheet(inSongs(polkaG)))["B1"], "g,");
}

TEST_F(ConversionDialog, RefusedSaveAsEndsTheRunAndKeepsTheSong) {
    QTemporaryDir elsewhere;
    openWith(polkaRows());
    // A workbook named Polka G dur.xls, already open from another folder, makes the save of the
    // copy fail. The song, its active sheet and its B1 stay as they were.
    aplikaceExcel().workbooks().add();
    aplikaceExcel().activeWorkbook().saveAs(QDir(elsewhere.path()).filePath(polkaG));
    convertInto(gDur);

    ASSERT_EQ(ui.titles(), QStringList{"Operace se nezdařila."});
    EXPECT_TRUE(ui.boxes[0].text.endsWith("Konverze byla přerušena. Původní píseň zůstala beze změny."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Module1::NazevSkladby, polka);
    EXPECT_EQ(aplikaceExcel().activeWorkbook().name(), polka);
    EXPECT_EQ(aplikaceExcel().activeSheet().name(), "Varimon XII");
    EXPECT_EQ(aplikaceExcel().range("B1").value().toText(), "c1,");

    dialog.cmdKonec.click();
    EXPECT_EQ(main.caption(), polka);
    EXPECT_EQ(cellsOf(firstSheet(song->path()))["B1"], "c1,");
}

TEST_F(ConversionDialog, SpreadsheetQuitDuringAPauseIsReportedAndTheMainWindowReturns) {
    openWith(polkaRows(QStringLiteral("F dur")));
    ui.answers.enqueue(msg::Answer::Yes);
    convertInto(gDur);
    // Quitting the component during the pause gives one box from cmdPokracovat and one from
    // cmdKonec. The main window still returns, and the source file is untouched.
    aplikaceExcel().quit();
    dialog.optStupnice(bDur).setValue(true);
    dialog.cmdPokracovat.click();
    dialog.cmdKonec.click();

    ASSERT_EQ(ui.titles(), (QStringList{"Přechod do jiné stupnice", "Nenalezena externí aplikace.",
                                        "Nenalezena externí aplikace."}));
    EXPECT_TRUE(ui.boxes[1].text.endsWith("Konverze byla přerušena. Původní píseň zůstala beze změny."));
    EXPECT_EQ(ui.boxes[2].text, "Soubor nelze uložit !\r\nUživatel, nebo jiný program zavřel Excel.\r\n"
                                "Tato chyba může způsobit nestabilitu systému !");
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(cellsOf(firstSheet(song->path()))["B1"], "c1,");
}

TEST_F(ConversionDialog, SongChosenInTheDialogIsConvertedAndClosed) {
    const QString withoutKey = inSongs(QStringLiteral("Bez klíče.xls"));
    {
        // Both songs are written to the songs folder and closed, so the dialog opens with no song
        // and lets the user choose one.
        SongFixture keyless({grip({"c1,"}, "Tlak", {}, QString())}, QStringLiteral("Bez klíče.xls"));
        aplikaceExcel().activeWorkbook().saveAs(withoutKey);
        aplikaceExcel().activeWorkbook().close();
    }
    {
        SongFixture source(polkaRows(), polka);
        QFile::copy(source.path(), inSongs(polka));
        aplikaceExcel().activeWorkbook().close();
    }
    Module1::NazevSkladby.clear();
    openDialog();
    EXPECT_TRUE(dialog.cmdVyberPisen.enabled());
    EXPECT_EQ(dialog.lblStupnice.caption(), "");

    ui.files.enqueue(withoutKey);
    // A song with no key is refused and closed again, and the choice stays open.
    dialog.cmdVyberPisen.click();
    ASSERT_EQ(ui.titles(), QStringList{"Nevhodný soubor."});
    EXPECT_EQ(ui.fileTitles, QStringList{"Vyberte písničku, kterou chcete konvertovat !"});
    EXPECT_EQ(aplikaceExcel().workbooks().count(), 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.cmdVyberPisen.enabled());

    ui.files.enqueue(inSongs(polka));
    dialog.cmdVyberPisen.click();
    EXPECT_EQ(dialog.cmdVyberPisen.caption(), polka);
    EXPECT_FALSE(dialog.cmdVyberPisen.enabled());
    EXPECT_EQ(dialog.lblStupnice.caption(), "C dur");

    convertInto(gDur);
    EXPECT_EQ(ui.titles(), (QStringList{"Nevhodný soubor.", "Hotovo"}));
    EXPECT_EQ(aplikaceExcel().workbooks().count(), 0);
    // The chosen song is closed after the run. The main window, which had no song, keeps an empty
    // caption.
    EXPECT_EQ(main.caption(), "");
    EXPECT_EQ(cellsOf(firstSheet(inSongs(polkaG)))["B1"], "g,");
}

TEST_F(ConversionDialog, ChangeOfKeyCancelledLeavesTheCopyUnfinished) {
    openWith(polkaRows(QStringLiteral("F dur")));
    // Cancel at the change of key hides the dialog and leaves the copy unfinished: rows 1-4
    // converted, B5 not, and V1's fingering still in place.
    ui.answers.enqueue(msg::Answer::Cancel);
    convertInto(gDur, true);

    EXPECT_EQ(ui.titles(), QStringList{"Přechod do jiné stupnice"});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(main.isVisible());
    const XlrdSheet converted = firstSheet(inSongs(polkaG));
    EXPECT_EQ(converted.name, "G dur Nedokončeno");
    const auto after = cellsOf(converted);
    EXPECT_EQ(after["B4"], "a,");
    EXPECT_EQ(after["B5"], "f1,");
    EXPECT_EQ(after["V1"], "l10;1\\");
}

TEST_F(ConversionDialog, TonesOutsideTheKeyMoveWithTheirRow) {
    QList<SongRow> rows = polkaRows();
    // fis1, and dis1, lie outside C dur but still move with their row, to cis1, and ais,.
    rows[0][QStringLiteral("B")] = QStringLiteral("fis1,");
    rows[2][QStringLiteral("C")] = QStringLiteral("dis1,");
    openWith(rows);
    convertInto(gDur);

    ASSERT_EQ(ui.titles(), QStringList{"Hotovo"});
    EXPECT_EQ(ui.boxes[0].text, hotovo.arg(polkaG));
    const auto before = cellsOf(firstSheet(song->path()));
    const auto after = cellsOf(firstSheet(inSongs(polkaG)));
    EXPECT_EQ(after["B1"], "cis1,");
    EXPECT_EQ(after["C3"], "ais,");
    // C dur to G dur moves every in-key tone five semitones down.
    for (int row = 1; row <= 6; ++row) {
        for (char column = 'B'; column <= 'H'; ++column) {
            const QString address = QString(QLatin1Char(column)) + QString::number(row);
            if (!before.contains(address))
                continue;
            const auto pitchAfter = pitchOf(after.value(address));
            ASSERT_TRUE(pitchAfter) << address.toStdString() << " " << after.value(address).toStdString();
            // For example, c1, becoming g, is five semitones down.
            EXPECT_EQ(*pitchAfter - *pitchOf(before[address]), -5) << address.toStdString();
        }
    }
}

TEST_F(ConversionDialog, ToneWithoutAnInstrumentToneIsMarkedAndCounted) {
    QList<SongRow> rows = polkaRows();
    // fis, falls below the instrument in G dur, so it becomes the marker and the Hotovo box counts
    // 1; its neighbour e1, still becomes h,.
    rows[1][QStringLiteral("C")] = QStringLiteral("fis,");
    openWith(rows);
    convertInto(gDur);

    ASSERT_EQ(ui.titles(), QStringList{"Hotovo"});
    EXPECT_EQ(ui.boxes[0].text, hotovo.arg(polkaG) + "\rPočet nepřekonvertovaných tónů: 1.");
    const auto after = cellsOf(firstSheet(inSongs(polkaG)));
    EXPECT_EQ(after["C2"], "Nepřekonvertováno!");
    EXPECT_EQ(after["D2"], "h,");
}

// A target key and what the song of the instrument's two ends becomes in it: the tones of row 1 and row 2,
// and how many are not converted.
struct EndsInto {
    // Index of the option in optStupnice.
    int key;
    // Name expected for the saved copy.
    const char* file;
    std::array<const char*, 7> lowest;
    std::array<const char*, 6> highest;
    // Count expected at the end of the Hotovo box.
    int notConverted;
};

class InstrumentEnds : public ConversionDialog, public ::testing::WithParamInterface<EndsInto> {};

TEST_P(InstrumentEnds, ToneBeyondTheInstrumentIsMarkedAndCounted) {
    const EndsInto& into = GetParam();
    // Tones at the bottom and at the top of the instrument, in C dur and outside it.
    openWith({grip({"e,", "f,", "fis,", "g,", "gis,", "a,", "h,"}, "Tlak"),
              grip({"h3,", "c4,", "cis4,", "d4,", "dis4,", "e4,"}, "Tah")});
    // Row 1 holds the seven lowest tones and row 2 the six highest.
    convertInto(into.key);

    const QString file = QString::fromUtf8(into.file);
    ASSERT_EQ(ui.titles(), QStringList{"Hotovo"});
    EXPECT_EQ(ui.boxes[0].text,
              hotovo.arg(file) +
                  QStringLiteral("\rPočet nepřekonvertovaných tónů: %1.").arg(into.notConverted));
    const auto after = cellsOf(firstSheet(inSongs(file)));
    const auto expectRow = [&after](int row, const auto& tones) {
        char column = 'B';
        for (const char* tone : tones) {
            const QString address = QString(QLatin1Char(column++)) + QString::number(row);
            EXPECT_EQ(after.value(address).toStdString(), tone) << address.toStdString();
        }
    };
    expectRow(1, into.lowest);
    expectRow(2, into.highest);
}

// G dur moves every tone down five semitones, so the five lowest are marked; F dur moves up five,
// so the five highest are.
INSTANTIATE_TEST_SUITE_P(
    SharpAndFlatKey, InstrumentEnds,
    ::testing::Values(EndsInto{gDur,
                               "Polka G dur.xls",
                               {"Nepřekonvertováno!", "Nepřekonvertováno!", "Nepřekonvertováno!",
                                "Nepřekonvertováno!", "Nepřekonvertováno!", "e,", "fis,"},
                               {"fis3,", "g3,", "gis3,", "a3,", "ais3,", "h3,"},
                               5},
                      EndsInto{fDur,
                               "Polka F dur.xls",
                               {"a,", "b,", "h,", "c1,", "des1,", "d1,", "e1,"},
                               {"e4,", "Nepřekonvertováno!", "Nepřekonvertováno!", "Nepřekonvertováno!",
                                "Nepřekonvertováno!", "Nepřekonvertováno!"},
                               5}));

TEST_F(ConversionDialog, KeyCellOfABlankGivesOneMessagePerTone) {
    // A key cell holding one blank, answered No at row 5. Each of the five tones in rows 5 and 6
    // gives one unexpected-failure box and is left empty, and the run still finishes.
    openWith(polkaRows(QStringLiteral(" ")));
    ui.answers.enqueue(msg::Answer::No);
    convertInto(gDur);

    // Rows 5 and 6 hold five tones; the table names no key for them.
    const QStringList unexpected(5, QStringLiteral("Neočekávaná chyba !"));
    ASSERT_EQ(ui.titles(), QStringList{"Přechod do jiné stupnice"} + unexpected + QStringList{"Hotovo"});
    const auto after = cellsOf(firstSheet(inSongs(polkaG)));
    for (const char* emptied : {"B5", "C5", "D5", "B6", "C6"})
        EXPECT_FALSE(after.contains(QLatin1String(emptied))) << emptied;
}

TEST_F(ConversionDialog, MissingTableEndsTheRunAfterOneMessage) {
    QTemporaryDir withoutTable;
    // A data folder without konverze.xml means the first tone, c1,, is not found. One box ends the
    // run and cmdGo is disabled, and cmdKonec adds no box. The copy keeps the source's cells under
    // the unfinished sheet name.
    setDataFolder(withoutTable.path());
    openWith(polkaRows());
    convertInto(gDur);

    ASSERT_EQ(ui.titles(), QStringList{"Nesprávné určení stupnice !"});
    EXPECT_TRUE(ui.boxes[0].text.startsWith("Nota c1, se ve stupnici Cdur, ze které má být konverze do G dur "
                                            "provedena nevyskytuje!\r"));
    EXPECT_TRUE(ui.boxes[0].text.endsWith("\r\nKonverze byla přerušena. Původní píseň zůstala beze změny."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.cmdGo.enabled());

    dialog.cmdKonec.click();
    EXPECT_EQ(ui.titles().size(), 1);
    EXPECT_EQ(firstSheet(inSongs(polkaG)).name, "G dur Nedokončeno");
    EXPECT_EQ(cellsOf(firstSheet(song->path())), cellsOf(firstSheet(inSongs(polkaG))));
}

TEST_F(ConversionDialog, UnreadableChosenSongIsReportedAndTheDialogComesBack) {
    const QString damaged = inSongs(QStringLiteral("Poškozená.xls"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A file that is no workbook is reported. The dialog stays open with the choice still enabled,
    // and no song name is set.
    file.write("not a workbook");
    file.close();
    openDialog();
    ui.files.enqueue(damaged);
    dialog.cmdVyberPisen.click();

    ASSERT_EQ(ui.titles(), QStringList{"Operace se nezdařila."});
    EXPECT_TRUE(ui.boxes[0].text.endsWith("\r\nPíseň nebyla otevřena."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.cmdVyberPisen.enabled());
    EXPECT_EQ(Module1::NazevSkladby, "");
}

// The user's answer to the offer to save a write-protected song under another name, and the boxes of the run.
struct ProtectedSongAnswer {
    // Label shown for the parameter in test output.
    const char* answer;
    // Answer queued for the offer to save under another name.
    msg::Answer given;
    // Box titles expected, in order.
    QStringList titles;
};

// Names each parameter by its label in test output.
void PrintTo(const ProtectedSongAnswer& answer, std::ostream* out) {
    *out << answer.answer;
}

class ProtectedSongConversion : public ConversionDialog,
                                public ::testing::WithParamInterface<ProtectedSongAnswer> {};

TEST_P(ProtectedSongConversion, ConvertsOnlyAfterTheSongWasSavedUnderAnotherName) {
    openWith(polkaRows());
    // A change that the song's own file cannot take.
    aplikaceExcel().range(QStringLiteral("A2")).setValue(QStringLiteral("la"));
    QFile file(song->path());
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const QString copy = QFileInfo(song->path()).dir().filePath(QStringLiteral("Polka kopie.xls"));
    ui.answers.enqueue(GetParam().given);
    ui.saveFiles.enqueue(copy);

    convertInto(gDur);

    EXPECT_EQ(ui.titles(), GetParam().titles);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    const bool saved = GetParam().given == msg::Answer::Yes;
    EXPECT_EQ(QFile::exists(copy), saved);
    EXPECT_EQ(QFile::exists(inSongs(polkaG)), saved);
    // B1 of whichever file holds the song after the run still reads "c1,".
    EXPECT_EQ(cellsOf(firstSheet(saved ? copy : song->path()))["B1"], "c1,");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ProtectedSongConversion,
    ::testing::Values(ProtectedSongAnswer{"Ano", msg::Answer::Yes, {"Píseň jen pro čtení.", "Hotovo"}},
                      ProtectedSongAnswer{
                          "Ne", msg::Answer::No, {"Píseň jen pro čtení.", "Operace se nezdařila."}}));
