/*
 * Tests Varimon12, which leaves every answer in Vysledek. DejTon names tone numbers 1 to 49,
 * DejCisloTonu turns a name back into its number or 99, and DejTonVeStupnici spells a tone in a
 * major key while setting TonNeniVeStupnici. ZamenEnharmonicky respells a name. The flag survives
 * between calls: DejCisloTonu leaves it as it was, and the other two set it afresh. The helpers
 * rebuild the expected spellings from the key table so that every tone of every key can be
 * checked.
 */
#include "music/varimon12.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The 86 tone names the model accepts, with their tone numbers.
QList<std::pair<QString, int>> acceptedNames() {
    QList<std::pair<QString, int>> names;
    // The string splits on single spaces into 49 names, one per tone, and each name keeps its
    // trailing comma.
    const QStringList plain = QStringLiteral("e, f, fis, g, gis, a, ais, h, "
                                             "c1, cis1, d1, dis1, e1, f1, fis1, g1, gis1, a1, ais1, h1, "
                                             "c2, cis2, d2, dis2, e2, f2, fis2, g2, gis2, a2, ais2, h2, "
                                             "c3, cis3, d3, dis3, e3, f3, fis3, g3, gis3, a3, ais3, h3, "
                                             "c4, cis4, d4, dis4, e4,")
                                  .split(QLatin1Char(' '));
    for (int n = 1; n <= 49; ++n)
        names.append({plain[n - 1], n});
    // These 37 other spellings share the numbers of plain tones, which brings the total to 86.
    names += {{"fes,", 1},   {"fes1,", 13}, {"fes2,", 25}, {"fes3,", 37}, {"fes4,", 49}, {"eis,", 2},
              {"eis1,", 14}, {"eis2,", 26}, {"eis3,", 38}, {"ges,", 3},   {"ges1,", 15}, {"ges2,", 27},
              {"ges3,", 39}, {"as,", 5},    {"as1,", 17},  {"as2,", 29},  {"as3,", 41},  {"b,", 7},
              {"b1,", 19},   {"b2,", 31},   {"b3,", 43},   {"ces1,", 8},  {"ces2,", 20}, {"ces3,", 32},
              {"ces4,", 44}, {"his,", 9},   {"his1,", 21}, {"his2,", 33}, {"his3,", 45}, {"des1,", 10},
              {"des2,", 22}, {"des3,", 34}, {"des4,", 46}, {"es1,", 12},  {"es2,", 24},  {"es3,", 36},
              {"es4,", 48}};
    return names;
}

// The accepted name of tone `n` written with `letter`.
QString nameOf(int n, const QString& letter) {
    // The character after the letter must not be a letter, so "c" never matches "cis1," or
    // "ces1,". The fallback text makes a mismatch visible in the failure.
    for (const auto& [name, number] : acceptedNames()) {
        if (number == n && name.startsWith(letter) &&
            (name.size() == letter.size() || !name[letter.size()].isLetter()))
            return name;
    }
    return QStringLiteral("no such name");
}

// One major key as the key table describes it.
struct KeyRow {
    QString text;
    bool flats;
    bool hAsCes;
    bool eAsFes;
    QStringList outside;
};

const QList<KeyRow> keys{
    {"C dur", false, false, false, {"cis", "dis", "fis", "gis", "ais"}},
    {"G dur", false, false, false, {"f", "gis", "ais", "cis", "dis"}},
    {"D dur", false, false, false, {"f", "gis", "ais", "c", "dis"}},
    {"A dur", false, false, false, {"f", "g", "ais", "c", "dis"}},
    {"E dur", false, false, false, {"f", "g", "ais", "c", "d"}},
    {"H dur", false, false, false, {"f", "g", "a", "c", "d"}},
    {"Fis dur", false, false, false, {"e", "g", "a", "c", "d"}},
    {"Cis dur", false, false, false, {"e", "g", "a", "h", "d"}},
    {"F dur", true, false, false, {"ges", "as", "h", "des", "es"}},
    {"B dur", true, false, false, {"e", "ges", "as", "h", "des"}},
    {"Es dur", true, false, false, {"e", "ges", "a", "h", "des"}},
    {"As dur", true, false, false, {"e", "ges", "a", "h", "d"}},
    {"Des dur", true, false, false, {"e", "g", "a", "h", "d"}},
    {"Ges dur", true, true, false, {"e", "g", "a", "c", "d"}},
    {"Ces dur", true, true, true, {"f", "g", "a", "c", "d"}},
};

// The letter part with which `key` writes tone `n`.
QString letterIn(const KeyRow& key, int n) {
    static const QStringList sharps = QStringLiteral("e f fis g gis a ais h c cis d dis").split(' ');
    static const QStringList flats = QStringLiteral("e f ges g as a b h c des d es").split(' ');
    // Tone 1 is e, so (n - 1) % 12 indexes the twelve letters from e. Tone 10 gives "cis" with
    // sharps and "des" with flats.
    QString letter = (key.flats ? flats : sharps)[(n - 1) % 12];
    if (letter == QLatin1String("h") && key.hAsCes)
        return QStringLiteral("ces");
    if (letter == QLatin1String("e") && key.eAsFes)
        return QStringLiteral("fes");
    return letter;
}

} // namespace

TEST(Varimon12, ResultsAreEmptyAndFalseBeforeTheFirstCall) {
    const Varimon12 model;
    EXPECT_TRUE(model.Vysledek.isEmpty());
    EXPECT_FALSE(model.TonNeniVeStupnici);
}

TEST(Varimon12, DejTonGivesThePlainNameOrNenalezeno) {
    const QList<std::pair<double, QString>> cases{{1, "e,"},          {9, "c1,"},         {10, "cis1,"},
                                                  {21, "c2,"},        {33, "c3,"},        {45, "c4,"},
                                                  {49, "e4,"},        {0, "Nenalezeno"},  {50, "Nenalezeno"},
                                                  {-1, "Nenalezeno"}, {2.5, "Nenalezeno"}};
    Varimon12 model;
    for (const auto& [number, name] : cases) {
        // The flag is set beforehand to show that DejTon clears it. The value 2.5 shows that a
        // number between tones is not rounded.
        model.TonNeniVeStupnici = true;
        model.DejTon(number);
        EXPECT_EQ(model.Vysledek, Variant(name)) << number;
        EXPECT_FALSE(model.TonNeniVeStupnici) << number;
    }
}

TEST(Varimon12, DejCisloTonuAcceptsExactlyTheEightySixNames) {
    Varimon12 model;
    const auto names = acceptedNames();
    ASSERT_EQ(names.size(), 86);
    for (const auto& [name, number] : names) {
        model.DejCisloTonu(name);
        EXPECT_TRUE(model.Vysledek.isNumber()) << name.toStdString();
        EXPECT_EQ(model.Vysledek, Variant(number)) << name.toStdString();
    }
    // Rejected names cover case, spaces, a missing or doubled comma, and names that would fall
    // below tone 1 (such as "ces,") or above tone 49 (such as "f4,").
    for (const QString name : {"e", "E,", " e,", "e, ", "c,", "d,", "f4,", "eis4,", "his4,", "ces,", "des,",
                               "es,", "fes5,", "ais4,", "", "1", "Nepřekonvertováno!", "cis1,,"}) {
        model.DejCisloTonu(name);
        EXPECT_EQ(model.Vysledek, Variant(99)) << name.toStdString();
    }
}

TEST(Varimon12, DejCisloTonuLeavesTheOutOfKeyFlag) {
    Varimon12 model;
    model.DejTonVeStupnici(10, QStringLiteral("C dur"));
    ASSERT_TRUE(model.TonNeniVeStupnici);
    model.DejCisloTonu(QStringLiteral("cis1,"));
    EXPECT_TRUE(model.TonNeniVeStupnici);
    EXPECT_EQ(model.Vysledek, Variant(10));
}

TEST(Varimon12, EveryKeySpellsEveryToneAsItsTableSaysAndDejCisloTonuReadsItBack) {
    Varimon12 model;
    for (const KeyRow& key : keys) {
        for (int n = 1; n <= 49; ++n) {
            const QString letter = letterIn(key, n);
            model.DejTonVeStupnici(n, key.text);
            const QString name = model.Vysledek.toText();
            const bool flagged = model.TonNeniVeStupnici;
            EXPECT_EQ(name, nameOf(n, letter)) << key.text.toStdString() << " " << n;
            EXPECT_EQ(flagged, key.outside.contains(letter)) << key.text.toStdString() << " " << n;
            // Reading the spelled name back must return the same tone number, whatever the key.
            model.DejCisloTonu(name);
            EXPECT_EQ(model.Vysledek, Variant(n)) << key.text.toStdString() << " " << n;
        }
    }
}

TEST(Varimon12, WorkedRowsOfTheKeyTables) {
    struct Case {
        QString key;
        int tone;
        QString name;
        bool outside;
    };
    const QList<Case> cases{
        {"D dur", 10, "cis1,", false},   {"D dur", 9, "c1,", true},       {"B dur", 12, "es1,", false},
        {"B dur", 13, "e1,", true},      {"Ges dur", 20, "ces2,", false}, {"Ges dur", 21, "c2,", true},
        {"Ges dur", 8, "ces1,", false},  {"Ges dur", 44, "ces4,", false}, {"Ces dur", 13, "fes1,", false},
        {"Ces dur", 14, "f1,", true},    {"Ces dur", 1, "fes,", false},   {"Ces dur", 8, "ces1,", false},
        {"Ces dur", 49, "fes4,", false}, {"Ces dur", 2, "f,", true},      {"Cis dur", 9, "c1,", false},
        {"Cis dur", 8, "h,", true},      {"Fis dur", 2, "f,", false},     {"Fis dur", 1, "e,", true},
        {"F dur", 1, "e,", false},       {"F dur", 49, "e4,", false},     {"F dur", 8, "h,", true},
        {"F dur", 7, "b,", false},
    };
    Varimon12 model;
    for (const Case& c : cases) {
        model.DejTonVeStupnici(c.tone, c.key);
        EXPECT_EQ(model.Vysledek, Variant(c.name)) << c.key.toStdString() << " " << c.tone;
        EXPECT_EQ(model.TonNeniVeStupnici, c.outside) << c.key.toStdString() << " " << c.tone;
    }
}

TEST(Varimon12, KeyTextIsMatchedAfterNormalising) {
    struct Case {
        QString key;
        int tone;
        QString name;
        bool outside;
    };
    const QList<Case> cases{
        {"C Dur", 10, "cis1,", true},     {"d dur", 9, "c1,", true},   {"D dur", 9, "c1,", true},
        {"Des  dur", 10, "des1,", false}, {" G dur", 14, "f1,", true}, {"c dur", 10, "cis1,", false},
        {"g dur", 14, "f1,", false},      {"Fisdur", 1, "e,", true},   {"C dur ", 10, "cis1,", true},
        {"C DUR", 10, "cis1,", false},
    };
    Varimon12 model;
    for (const Case& c : cases) {
        model.DejTonVeStupnici(c.tone, c.key);
        EXPECT_EQ(model.Vysledek, Variant(c.name)) << c.key.toStdString();
        EXPECT_EQ(model.TonNeniVeStupnici, c.outside) << c.key.toStdString();
    }
}

// A caption that is no key spells every tone as DejTon does and never sets the flag.
TEST(Varimon12, NoKeySpellsEveryTonePlainWithoutFlag) {
    Varimon12 model;
    Varimon12 plain;
    for (const QString key : {"Vyberte tóninu", ""}) {
        for (int n = 1; n <= 49; ++n) {
            model.DejTonVeStupnici(n, key);
            plain.DejTon(n);
            EXPECT_EQ(model.Vysledek, plain.Vysledek) << n;
            EXPECT_FALSE(model.TonNeniVeStupnici) << n;
        }
    }
    model.DejTonVeStupnici(10, QString());
    EXPECT_EQ(model.Vysledek, Variant("cis1,"));
}

TEST(Varimon12, ToneOutsideTheRangeInAKeyIsNenalezenoWithoutFlag) {
    Varimon12 model;
    for (const KeyRow& key : keys) {
        for (const double tone : {0.0, 50.0, 2.5}) {
            // Setting the flag first with C dur tone 10 makes its clearing observable.
            model.DejTonVeStupnici(10, QStringLiteral("C dur"));
            ASSERT_TRUE(model.TonNeniVeStupnici);
            model.DejTonVeStupnici(tone, key.text);
            EXPECT_EQ(model.Vysledek, Variant("Nenalezeno")) << key.text.toStdString() << " " << tone;
            EXPECT_FALSE(model.TonNeniVeStupnici) << key.text.toStdString() << " " << tone;
        }
    }
}

// Respelling can change the octave digit, because ces1 and h share tone 8 and his and c1 share
// tone 9. Names with no other accepted spelling, and text that is no name, give "nejde".
TEST(Varimon12, ZamenEnharmonickyRespellsTheSamePitch) {
    const QList<std::pair<QString, QString>> cases{
        {"cis1,", "des1,"}, {"des1,", "cis1,"}, {"dis2,", "es2,"},  {"es2,", "dis2,"}, {"b,", "ais,"},
        {"ais,", "b,"},     {"fis,", "ges,"},   {"ges3,", "fis3,"}, {"gis,", "as,"},   {"as1,", "gis1,"},
        {"fes,", "e,"},     {"e4,", "fes4,"},   {"f,", "eis,"},     {"eis3,", "f3,"},  {"ces1,", "h,"},
        {"ces2,", "h1,"},   {"ces,", "nejde"},  {"his,", "c1,"},    {"his3,", "c4,"},  {"h1,", "nejde"},
        {"d2,", "nejde"},   {"c,", "nejde"},    {"g,", "nejde"},    {"a3,", "nejde"},  {"", "nejde"},
        {"x1,", "nejde"}};
    for (const auto& [tone, respelled] : cases)
        EXPECT_EQ(Varimon12::ZamenEnharmonicky(tone), respelled) << tone.toStdString();
}
