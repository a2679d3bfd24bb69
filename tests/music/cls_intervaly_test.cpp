/*
 * Checks clsIntervaly::UrciInterval, which takes a tone, a key and a signed step count and returns
 * the target tone's name or its number, and DejNazevIntervalu, which names a step count. Most
 * cases use the konverze.xml in the default data folder; the fixture can write a small one into a
 * temporary folder, point the data folder there and restore the default in TearDown. FakeUi
 * records each message box so every error path can check its title, icon, buttons and exact text.
 * An empty result marks a silent miss and "99" marks a failure that shows a message.
 */
#include "music/cls_intervaly.h"
#include "music/interval_name.h"
#include "platform/data_folder.h"
#include "platform/program_info.h"
#include "support/fake_ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The prompt shown when no key is chosen; passing it as the key leads to message C.
const QString noKey = QStringLiteral("Vyberte tóninu");

// Interval lookups over the shipped konverze.xml, or over a small one written into a temporary data folder.
class ClsIntervaly : public ::testing::Test {
protected:
    // An empty folder restores the default, so later tests read the shipped table again.
    void TearDown() override { setDataFolder(QString()); }

    // Makes `content` the konverze.xml of a temporary data folder.
    void useKonverze(const QByteArray& content) {
        QFile file(dir.filePath(QStringLiteral("konverze.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // The data folder is set after the file is written; the table is read when a clsIntervaly
        // is made, so the object must be made after this call.
        setDataFolder(dir.path());
    }

    // A konverze.xml whose Cdur column holds `names`, one row each, from row 0.
    static QByteArray rows(const QStringList& names) {
        // For example, rows({"d,", "e,"}) gives
        // <konverze><nota><Cdur>d,</Cdur></nota><nota><Cdur>e,</Cdur></nota></konverze>.
        QByteArray xml = "<konverze>";
        for (const QString& name : names)
            xml += "<nota><Cdur>" + name.toUtf8() + "</Cdur></nota>";
        return xml + "</konverze>";
    }

    // The expected text of message D includes the current data folder with native separators and
    // the contact text, so it follows whatever folder a test set.
    QString messageD(const QString& interval, const QString& key) const {
        return QStringLiteral("Požadovaný interval ") + interval +
               QStringLiteral(" nemůže být ve stupnici ") + key +
               QStringLiteral(
                   " zobrazen, neboť výsledná nota je mimo rozsah tohoto akordeonu !\r"
                   "Zkuste zvolit menší, nebo opačný interval.\r\r"
                   "Tato chyba se může zobrazit i tehdy, pokud je smazaný, nebo poškozený soubor ") +
               QDir::toNativeSeparators(dataFolder() + QStringLiteral("/varimon.xml")) +
               QStringLiteral(", nebo konverze.xml.\rV tom případě kontaktujte firmu ") +
               program::contactText();
    }

    QTemporaryDir dir;
    FakeUi fake;
};

// Every box checked here offers only an OK button.
void expectBox(const ShownBox& box, const QString& title, msg::Icon icon, const QString& text) {
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.icon, icon);
    EXPECT_EQ(box.buttons, msg::Buttons::Ok);
    EXPECT_EQ(box.text, text);
}

} // namespace

TEST_F(ClsIntervaly, FindsTheToneStepsAwayInTheKey) {
    struct Case {
        QString nota, key;
        int steps;
        QString name, number;
    };
    // Both "C dur" and "C Dur" find the same column. Steps count the key's own tones, so c1, plus
    // 7 gives c2,, and 14 steps from e, up or from e4, down both give e2,; the name returned is
    // whatever the key's column holds.
    const QList<Case> cases{
        {"c1,", "C dur", 2, "e1,", "13"},       {"c1,", "C dur", 0, "c1,", "9"},
        {"c1,", "C dur", -1, "h,", "8"},        {"c1,", "C Dur", 7, "c2,", "21"},
        {"e,", "C dur", 14, "e2,", "25"},       {"e4,", "C dur", -14, "e2,", "25"},
        {"fis1,", "Fis dur", 6, "f2,", "26"},   {"fis1,", "Fis Dur", 1, "gis1,", "17"},
        {"ces1,", "Ges dur", 1, "des1,", "10"}, {"fes,", "Ces dur", 1, "ges,", "3"},
        {"b,", "F dur", -1, "a,", "6"},         {"es1,", "Des dur", 3, "as1,", "17"},
    };
    // One object serves every case, so a lookup must not change what later lookups see.
    clsIntervaly intervals;
    for (const Case& c : cases) {
        EXPECT_EQ(intervals.UrciInterval(c.nota, c.key, c.steps, true), c.name) << c.nota.toStdString();
        EXPECT_EQ(intervals.UrciInterval(c.nota, c.key, c.steps, false), c.number) << c.nota.toStdString();
    }
    EXPECT_TRUE(fake.boxes.isEmpty());
}

TEST_F(ClsIntervaly, ToneNotInTheKeysColumnGivesEmptyWithoutMessage) {
    clsIntervaly intervals;
    // A tone missing from the key's column gives an empty result and no message; "C1," misses too,
    // so tone names are matched case-sensitively.
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("cis1,"), QStringLiteral("C dur"), 1, false), "");
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("Nenalezeno"), QStringLiteral("G dur"), 1, false), "");
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("C1,"), QStringLiteral("C dur"), 1, true), "");
    EXPECT_TRUE(fake.boxes.isEmpty());
}

TEST_F(ClsIntervaly, TargetInRowZeroShowsMessageA) {
    clsIntervaly intervals;
    // In F dur one step down from e, reaches d in row 0, which gives message A and an empty result
    // rather than "99".
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("e,"), QStringLiteral("F dur"), -1, false), "");
    ASSERT_EQ(fake.boxes.size(), 1);
    expectBox(fake.boxes[0], "Interval mimo rozsah !", msg::Icon::Exclamation,
              "Ve stupnici F dur je výsledným intervalem dle Vašeho požadavku nota d, avšak tento tón je již "
              "mimo rozsah tohoto akordeonu.\rInterval nelze zobrazit!");
}

TEST_F(ClsIntervaly, TargetOutsideTheInstrumentShowsMessageB) {
    clsIntervaly intervals;
    // The table holds f4, but the instrument lacks it, so message B names the target and the
    // number comes back as "99".
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("e4,"), QStringLiteral("C dur"), 1, false), "99");
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("e,"), QStringLiteral("C dur"), -1, false), "99");
    ASSERT_EQ(fake.boxes.size(), 2);
    const QString rest = QStringLiteral(" v nastaveném ladění neexistuje.\rByl zvolen interval mimo rozsah "
                                        "tohoto akordeonu.\rVyberte kratší interval !\r\rV tuto chvíli tón "
                                        "nemůže být zobrazen !");
    expectBox(fake.boxes[0], "Chyba při vyhledávání tónu.", msg::Icon::Exclamation, "Nota f4," + rest);
    expectBox(fake.boxes[1], "Chyba při vyhledávání tónu.", msg::Icon::Exclamation, "Nota d," + rest);
    // Asked for the name, the engine hands back what the table holds.
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("e4,"), QStringLiteral("C dur"), 1, true), "f4,");
}

TEST_F(ClsIntervaly, NoKeyChosenShowsMessageC) {
    clsIntervaly intervals;
    // Message C names the interval as DejNazevIntervalu does, here "vrchní tercie" for 2 steps.
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("c1,"), noKey, 2, false), "99");
    ASSERT_EQ(fake.boxes.size(), 1);
    expectBox(
        fake.boxes[0], "Interval nelze zobrazit !", msg::Icon::Critical,
        "Pokoušíte se zobrazit interval vrchní tercie, avšak nemáte předvolenou žádnou tóninu, ve které "
        "se skladba hraje.\rInterval tedy nemůže být zobrazen.\rTlačítko pro výběr tóniny je v okně "
        "programu vlevo.\rPokud nechcete celou skladbu zapisovat znovu, můžete jen ručně doplnit do "
        "sloupce W v Excelu\rna použité řádky požadovanou tóninu např. C Dur.");
}

TEST_F(ClsIntervaly, KeyWithoutColumnShowsMessageD) {
    clsIntervaly intervals;
    // c moll has no column, so message D reports "spodní kvarta", the name for -3 steps.
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("c1,"), QStringLiteral("c moll"), -3, true), "99");
    ASSERT_EQ(fake.boxes.size(), 1);
    expectBox(fake.boxes[0], "Interval nelze zobrazit !", msg::Icon::Critical,
              messageD(QStringLiteral("spodní kvarta"), QStringLiteral("c moll")));
}

TEST_F(ClsIntervaly, EmptyKeyShowsMessageE) {
    clsIntervaly intervals;
    // An empty key gives message E, naming the 7 steps "vrchní oktáva".
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("c1,"), QString(), 7, false), "99");
    ASSERT_EQ(fake.boxes.size(), 1);
    expectBox(fake.boxes[0], "Interval nelze určit !", msg::Icon::Critical,
              "Požadujete určení intervalu vrchní oktáva, ale chybí záznam, do které stupnice patří aktuální "
              "hmat.\rPři záznamu skladby je třeba vždy mít určeno, v čem se skladba hraje !\r\rPro "
              "odstranění této chyby použijte tlačítko Vyberte stupnici a pak znovu zapište aktuální hmat.");
}

TEST_F(ClsIntervaly, TargetBeyondTheRowsShowsMessageDOrC) {
    // In this four-row table e, is row 1, so -2 steps reaches row -1 and +3 reaches row 4, both
    // outside the rows and both message D. With no key chosen, message C is shown instead, even
    // though the target is also outside the rows.
    useKonverze(rows({"d,", "e,", "f,", "g,"}));
    clsIntervaly intervals;
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("e,"), QStringLiteral("C dur"), -2, false), "99");
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("e,"), QStringLiteral("C dur"), 3, true), "99");
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("e,"), noKey, -2, false), "99");
    ASSERT_EQ(fake.boxes.size(), 3);
    EXPECT_EQ(fake.boxes[0].text, messageD(QStringLiteral("spodní tercie"), QStringLiteral("C dur")));
    EXPECT_EQ(fake.boxes[1].text, messageD(QStringLiteral("vrchní kvarta"), QStringLiteral("C dur")));
    EXPECT_EQ(fake.boxes[2].title, QStringLiteral("Interval nelze zobrazit !"));
    EXPECT_TRUE(
        fake.boxes[2].text.startsWith(QStringLiteral("Pokoušíte se zobrazit interval spodní tercie")));
}

TEST_F(ClsIntervaly, RowsEndingBeforeTheToneIsFoundShowMessageD) {
    // d, heads this three-row table, yet the lookup reports message D rather than the silent miss
    // a tone absent from the column gets.
    useKonverze(rows({"d,", "e,", "f,"}));
    clsIntervaly intervals;
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("d,"), QStringLiteral("C dur"), 1, false), "99");
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].text, messageD(QStringLiteral("vrchní sekunda"), QStringLiteral("C dur")));
}

TEST_F(ClsIntervaly, TheLowerOfTwoEqualRowsIsTheSource) {
    // e, fills rows 1 and 2; the source is row 1, so one step up lands on row 2 and gives "e,"
    // again.
    useKonverze(rows({"d,", "e,", "e,", "g,"}));
    clsIntervaly intervals;
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("e,"), QStringLiteral("C dur"), 1, true), "e,");
    EXPECT_TRUE(fake.boxes.isEmpty());
}

TEST_F(ClsIntervaly, MissingOrMalformedFileShowsTheMessagesAndNeverFails) {
    // An empty file, truncated XML, text that isn't XML and an empty root all act as a table with
    // no rows. A key gives message D, no key gives message C, and an empty key gives message D
    // with an empty key name instead of the message E the shipped table gives.
    for (const QByteArray& content : {QByteArray(), QByteArray("<konverze><nota><Cdur>e,</Cd"),
                                      QByteArray("not xml at all"), QByteArray("<konverze/>")}) {
        fake.boxes.clear();
        useKonverze(content);
        clsIntervaly intervals;
        EXPECT_EQ(intervals.UrciInterval(QStringLiteral("e,"), QStringLiteral("C dur"), 1, false), "99");
        EXPECT_EQ(intervals.UrciInterval(QStringLiteral("e,"), noKey, 1, false), "99");
        EXPECT_EQ(intervals.UrciInterval(QStringLiteral("e,"), QString(), 1, false), "99");
        ASSERT_EQ(fake.boxes.size(), 3);
        EXPECT_EQ(fake.boxes[0].text, messageD(QStringLiteral("vrchní sekunda"), QStringLiteral("C dur")));
        EXPECT_TRUE(fake.boxes[1].text.startsWith(QStringLiteral("Pokoušíte se")));
        EXPECT_EQ(fake.boxes[2].text, messageD(QStringLiteral("vrchní sekunda"), QString()));
    }
    // With the file removed the lookup still returns "99" rather than failing.
    QFile::remove(dir.filePath(QStringLiteral("konverze.xml")));
    clsIntervaly intervals;
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("e,"), QStringLiteral("C dur"), 1, false), "99");
}

TEST_F(ClsIntervaly, FileIsReadOnceWhenTheObjectIsMade) {
    useKonverze(rows({"d,", "e,", "f,"}));
    clsIntervaly intervals;
    // The file is gone before the lookup, yet e, in row 1 plus one step still finds f, and returns
    // "2", so the object read the table when it was made.
    QFile::remove(dir.filePath(QStringLiteral("konverze.xml")));
    EXPECT_EQ(intervals.UrciInterval(QStringLiteral("e,"), QStringLiteral("C dur"), 1, false), "2");
    EXPECT_TRUE(fake.boxes.isEmpty());
}

TEST(DejNazevIntervalu, NamesTheStepCount) {
    // Steps 1 to 14 are named upward and -1 to -14 downward, while 0 and anything past 14 either
    // way is "nepojmenovaný".
    const QList<std::pair<int, QString>> cases{
        {1, "vrchní sekunda"},      {2, "vrchní tercie"},        {3, "vrchní kvarta"},
        {4, "vrchní kvinta"},       {5, "vrchní sexta"},         {6, "vrchní septima"},
        {7, "vrchní oktáva"},       {8, "vrchní nóna"},          {9, "vrchní decima"},
        {10, "vrchní undecima"},    {11, "vrchní duodecima"},    {12, "vrchní tercdecima"},
        {13, "vrchní kvartdecima"}, {14, "vrchní kvintdecima"},  {-1, "spodní sekunda"},
        {-7, "spodní oktáva"},      {-14, "spodní kvintdecima"}, {0, "nepojmenovaný"},
        {15, "nepojmenovaný"},      {-15, "nepojmenovaný"},
    };
    for (const auto& [steps, name] : cases)
        EXPECT_EQ(DejNazevIntervalu(steps), name) << steps;
}
