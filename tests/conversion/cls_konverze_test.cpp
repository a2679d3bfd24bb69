/*
 * Tests clsKonverze against a one-row song whose key cell reads G dur. Konvertuj is checked for
 * translating a tone by scale degree and normalising its source argument, and for its boxes and
 * failures; ZmenaLadeni's question and ZjistiZapsaneLadeni are checked as well. useTable swaps in
 * a generated konverze.xml through setDataFolder, and the fixture's destructor resets that folder
 * to empty for the next test.
 */
#include "conversion/cls_konverze.h"
#include "platform/data_folder.h"
#include "song/module1.h"
#include "support/failure_of.h"
#include "support/fake_ui.h"
#include "support/song_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A song open as the current song, the engine, and the boxes it shows.
class KonverzeEngine : public ::testing::Test {
protected:
    ~KonverzeEngine() override { setDataFolder(QString()); }

    // Puts a konverze.xml of `rows` rows in place of the shipped one: row n reads "t<n>," in C dur and
    // "u<n>," in G dur.
    void useTable(int rows) {
        // For n = 3 the row reads <nota><Cdur>t3,</Cdur><Gdur>u3,</Gdur></nota>.
        QString xml = QStringLiteral("<konverze>");
        for (int n = 0; n < rows; ++n)
            xml += QStringLiteral("<nota><Cdur>t%1,</Cdur><Gdur>u%1,</Gdur></nota>").arg(n);
        QFile file(dataDir.filePath(QStringLiteral("konverze.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((xml + QStringLiteral("</konverze>")).toUtf8());
        setDataFolder(dataDir.path());
    }

    FakeUi ui;
    // The song's key cell W1 reads G dur, which WrittenKeyIsW1 expects back.
    SongFixture song{{grip({"c1,"}, "Tlak", {}, "G dur")}, QStringLiteral("Polka.xls")};
    clsKonverze engine;
    QTemporaryDir dataDir;
};

// The box for a tone missing from the source column: %1 is the tone, %2 the source key as
// normalised, %3 the target as given, e.g. "x,", "Cdur", "G dur".
const QString stepMessage91 =
    QStringLiteral("Nota %1 se ve stupnici %2, ze které má být konverze do %3 provedena nevyskytuje!\r"
                   "Konverze nebude korektně provedena!\r"
                   "Vymažte prosím později tento nedokončený a chybný soubor Polka.xls z Vašeho úložiště "
                   "skladeb!");

} // namespace

// One Konvertuj call: source and target keys, the tone, the expected result, and what the source
// argument reads afterwards.
struct Conversion {
    const char* source;
    const char* target;
    const char* tone;
    const char* result;
    const char* normalisedSource;
};

TEST_F(KonverzeEngine, TranslatesByScaleDegreeAndNormalisesTheSource) {
    const Conversion cases[] = {
        {"C Dur", "G dur", "c1,", "g,", "Cdur"},    // letter case of "Dur" ignored
        {"C dur", "G dur", "fis1,", "", "Cdur"},    // not in the key: empty, no message
        {"C dur", "G dur", "A,", "", "Cdur"},       // only in row 0, which is never searched
        {"G dur", "C dur", "Fis1,", "", "Gdur"},    // letter case of the tone counts
        {"G dur", "C dur", "fis1,", "h1,", "Gdur"}, // the way back
        {"Ces dur", "Fis dur", "ces1,", "fis1,", "Cesdur"},
        {"Fis dur", "Es dur", "eis1,", "", "Fisdur"}, // the table spells it f1,
    };
    for (const Conversion& c : cases) {
        QString source = QString::fromUtf8(c.source);
        EXPECT_EQ(engine.Konvertuj(source, QString::fromUtf8(c.target), QString::fromUtf8(c.tone)),
                  QString::fromUtf8(c.result))
            << c.source << " " << c.tone;
        // Konvertuj rewrites its source argument, e.g. "C Dur" into "Cdur".
        EXPECT_EQ(source, QString::fromUtf8(c.normalisedSource));
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(KonverzeEngine, TableOf56RowsReachesAMissingRowForAToneItLacks) {
    useTable(56);
    QString source = QStringLiteral("C dur");
    // With 56 rows the last row, t55, is still found; an unknown tone then gives the marker and
    // exactly one box.
    EXPECT_EQ(engine.Konvertuj(source, QStringLiteral("G dur"), QStringLiteral("t55,")), "u55,");
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(engine.Konvertuj(source, QStringLiteral("G dur"), QStringLiteral("x,")), nePrekonvertovano);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, stepMessage91.arg("x,", "Cdur", "G dur"));
    EXPECT_EQ(ui.boxes[0].title, "Nesprávné určení stupnice !");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Exclamation);
    EXPECT_EQ(ui.boxes[0].buttons, msg::Buttons::Ok);
}

TEST_F(KonverzeEngine, TableOf57RowsFindsNothingQuietly) {
    useTable(57);
    QString source = QStringLiteral("C dur");
    // With one more row the same unknown tone gives an empty result and no box.
    EXPECT_EQ(engine.Konvertuj(source, QStringLiteral("G dur"), QStringLiteral("x,")), "");
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(KonverzeEngine, MissingTargetColumnOrFileGivesTheMarker) {
    QString source = QStringLiteral("C dur");
    // An unknown target column, and then a data folder with no table, each give the marker and one
    // box.
    EXPECT_EQ(engine.Konvertuj(source, QStringLiteral("X dur"), QStringLiteral("c1,")), nePrekonvertovano);
    setDataFolder(dataDir.path());
    EXPECT_EQ(engine.Konvertuj(source, QStringLiteral("G dur"), QStringLiteral("c1,")), nePrekonvertovano);
    ASSERT_EQ(ui.boxes.size(), 2);
    EXPECT_EQ(ui.boxes[0].text, stepMessage91.arg("c1,", "Cdur", "X dur"));
    EXPECT_EQ(ui.boxes[1].text, stepMessage91.arg("c1,", "Cdur", "G dur"));
}

TEST_F(KonverzeEngine, EmptyTargetKeyIsAnUnexpectedFailure) {
    QString source = QStringLiteral("C dur");
    // An empty target gives an empty result, not the marker, plus the generic box ending in number
    // 5.
    EXPECT_EQ(engine.Konvertuj(source, QString(), QStringLiteral("c1,")), "");
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_TRUE(ui.boxes[0].text.startsWith("Kontaktujte firmu "));
    EXPECT_TRUE(ui.boxes[0].text.endsWith("\ra sdělte číslo chyby 5."));
    EXPECT_EQ(ui.boxes[0].title, "Neočekávaná chyba !");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Critical);
}

TEST_F(KonverzeEngine, LostSongWindowReachesTheCaller) {
    // With NazevSkladby naming another workbook, failure 9 reaches the caller and no box is shown.
    Module1::NazevSkladby = QStringLiteral("Jiná.xls");
    QString source = QStringLiteral("C dur");
    EXPECT_EQ(
        failureNumber([&] { engine.Konvertuj(source, QStringLiteral("G dur"), QStringLiteral("c1,")); }), 9);
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(KonverzeEngine, ChangeOfKeyAsksWithNoAsDefault) {
    const std::pair<msg::Answer, const char*> answers[] = {
        {msg::Answer::Yes, "Zmenit"}, {msg::Answer::No, "Ne"}, {msg::Answer::Cancel, "Storno"}};
    for (const auto& [answer, result] : answers) {
        // Yes, No and Cancel map to "Zmenit", "Ne" and "Storno"; the box defaults to its second
        // button.
        ui.answers.enqueue(answer);
        EXPECT_EQ(engine.ZmenaLadeni(QStringLiteral("C dur"), QStringLiteral("G dur"), QStringLiteral("12")),
                  result);
    }
    ASSERT_EQ(ui.boxes.size(), 3);
    EXPECT_EQ(ui.boxes[0].text, "Na řádku 12 se mění původní stupnice z C dur do G dur.\r"
                                "Chcete-li tento úsek konvertovat do jiné stupnice, stiskněte Ano.");
    EXPECT_EQ(ui.boxes[0].title, "Přechod do jiné stupnice");
    EXPECT_EQ(ui.boxes[0].buttons, msg::Buttons::YesNoCancel);
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Question);
    EXPECT_EQ(ui.boxes[0].defaultButton, msg::Default::Second);
}

TEST_F(KonverzeEngine, WrittenKeyIsW1) {
    EXPECT_EQ(engine.ZjistiZapsaneLadeni(QStringLiteral("Polka.xls")), "G dur");
    // With W1 emptied the written key is empty, and an unknown workbook name gives failure 9.
    aplikaceExcel().range(QStringLiteral("W1")).clearContents();
    EXPECT_EQ(engine.ZjistiZapsaneLadeni(QStringLiteral("Polka.xls")), "");
    EXPECT_EQ(failureNumber([&] { engine.ZjistiZapsaneLadeni(QStringLiteral("Jiná.xls")); }), 9);
}
