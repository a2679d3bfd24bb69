/*
 * Tests clsNotyZapis through a Form1 that owns it as Zapis. ZjistiNotu maps a Top on the entry
 * staff to a tone name. It spells that name from the key caption on cmdStupnice, unless a natural,
 * flat or sharp picture stands at that note's height beside the notes, in which case the sign
 * decides. NastavStupnici moves the key-signature pictures picKrizekStup and picBeckoStup for a
 * key caption. The last test covers the five CervenaNota slots.
 */
#include "music/cls_noty_zapis.h"
#include "song/form1.h"
#include "support/fake_ui.h"

#include <QPoint>
#include <gtest/gtest.h>

namespace {

// The natural note names of the entry staff from Top 8060 down to Top 9980, one step each 60 twips.
const QStringList naturals{"g4,", "f4,", "e4,", "d4,", "c4,", "h3,", "a3,", "g3,", "f3,", "e3,", "d3,",
                           "c3,", "h2,", "a2,", "g2,", "f2,", "e2,", "d2,", "c2,", "h1,", "a1,", "g1,",
                           "f1,", "e1,", "d1,", "c1,", "h,",  "a,",  "g,",  "f,",  "e,",  "d,",  "c,"};

// Step 0 is Top 8060 ("g4,") and step 32 is 8060 + 32 * 60 = 9980 ("c,"), the lowest name in
// naturals.
qint16 topOf(qsizetype step) {
    return static_cast<qint16>(8060 + 60 * step);
}

// The letter forms with a flat and with a sharp.
QString withFlat(const QString& natural) {
    // The letter h becomes "b" as a whole rather than gaining a suffix. The rest of the name, the
    // octave digit and comma, is kept, so "h1," gives "b1,".
    static const QMap<QChar, QString> forms{{u'c', "ces"}, {u'd', "des"}, {u'e', "es"}, {u'f', "fes"},
                                            {u'g', "ges"}, {u'a', "as"},  {u'h', "b"}};
    return forms.value(natural[0]) + natural.mid(1);
}
QString withSharp(const QString& natural) {
    // The "is" suffix goes after the first letter, so "f2," becomes "fis2,".
    return natural.left(1) + QStringLiteral("is") + natural.mid(1);
}

// letters holds the initials of the naturals a key alters, in the order its signature places them.
// The NastavStupnici test takes its length as the number of signs moved.
struct KeyRow {
    QString caption;
    QString letters;
    bool sharps;
};
const QList<KeyRow> keys{
    {"G dur", "f", true},         {"D dur", "fc", true},         {"A dur", "fcg", true},
    {"E dur", "fcgd", true},      {"H dur", "fcgda", true},      {"Fis dur", "fcgdae", true},
    {"Cis dur", "fcgdaeh", true}, {"F dur", "h", false},         {"B dur", "he", false},
    {"Es dur", "hea", false},     {"As dur", "head", false},     {"Des dur", "headg", false},
    {"Ges dur", "headgc", false}, {"Ces dur", "headgcf", false},
};

// ui is declared before f, so the FakeUi exists before Form1 is constructed.
class ZjistiNotuTest : public ::testing::Test {
protected:
    FakeUi ui;
    Form1 f;

    QString read(int top) { return f.Zapis.ZjistiNotu(static_cast<qint16>(top)); }
    // ZjistiNotu takes the key from this caption, so setting it is all a test needs to change the
    // key.
    void key(const QString& caption) { f.cmdStupnice.setCaption(caption); }
    // Puts a sign on the staff beside the notes (its Left from a drop) at Top `top`.
    static void place(PictureBox& sign, int top) { sign.move(1890, top, 90, 255); }
};

// Captions that match no key, including "G Dur" with a capital D, leave every height at its
// natural name.
TEST_F(ZjistiNotuTest, EveryHeightReadsItsNaturalNameWithoutAKey) {
    for (const QString& caption :
         {QStringLiteral("C dur"), QStringLiteral("Vyberte tóninu"), QString(), QStringLiteral("G Dur")}) {
        key(caption);
        for (qsizetype step = 0; step < naturals.size(); ++step)
            EXPECT_EQ(read(topOf(step)), naturals[step]) << caption.toStdString() << " " << topOf(step);
    }
}

// For example, F dur alters only h, so Top 9200 (step 19, "h1,") reads "b1,".
TEST_F(ZjistiNotuTest, EveryKeySpellsEveryHeightWithItsSignature) {
    for (const KeyRow& row : keys) {
        key(row.caption);
        for (qsizetype step = 0; step < naturals.size(); ++step) {
            const QString natural = naturals[step];
            const QString expected = !row.letters.contains(natural[0]) ? natural
                                     : row.sharps                      ? withSharp(natural)
                                                                       : withFlat(natural);
            EXPECT_EQ(read(topOf(step)), expected) << row.caption.toStdString() << " " << topOf(step);
        }
    }
}

// A sign counts for a note when it stands 110 twips above it (natural or sharp) or 140 above it
// (flat). For Top 9200 those are 9090 and 9060. In the Ces dur case, Top 8960 is step 15 ("f2,"),
// which the key would flatten, but a sharp at 8850 makes it "fis2,".
TEST_F(ZjistiNotuTest, ASignAtTheHeightOutweighsTheKey) {
    const struct {
        QString caption;
        int natural, flat, sharp; // Tops of the signs placed, 0 for none
        int top;
        const char* expected;
    } cases[] = {
        {"C dur", 0, 0, 0, 9200, "h1,"},      {"F dur", 0, 0, 0, 9200, "b1,"},
        {"Cis dur", 0, 0, 0, 9200, "his1,"},  {"F dur", 9090, 0, 0, 9200, "h1,"},
        {"C dur", 0, 9060, 0, 9200, "b1,"},   {"C dur", 0, 0, 9090, 9200, "his1,"},
        {"C dur", 0, 9840, 0, 9980, "ces,"},  {"C dur", 0, 9720, 0, 9860, "es,"},
        {"C dur", 0, 0, 9750, 9860, "eis,"},  {"Ces dur", 0, 0, 8850, 8960, "fis2,"},
        {"D dur", 0, 8820, 0, 8960, "fes2,"}, {"Es dur", 8430, 0, 0, 8540, "f3,"},
        {"D dur", 0, 0, 0, 8060, "g4,"},
    };
    for (const auto& c : cases) {
        // Each case starts with these two calls before placing its own signs, so a case is not
        // expected to see the signs of an earlier one.
        f.instrumentView.VratPultony();
        f.instrumentView.VratOdrazky();
        key(c.caption);
        if (c.natural)
            place(f.picOdrazka(5), c.natural);
        if (c.flat)
            place(f.picBecko(6), c.flat);
        if (c.sharp)
            place(f.picKrizek(6), c.sharp);
        EXPECT_EQ(read(c.top), c.expected) << c.caption.toStdString() << " " << c.top;
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
}

// These Tops would match Top 8540 (a flat at 8400, naturals at 8430), but at Lefts 720, 1200 and
// 1439 the signs are not counted, so the note stays "f3,".
TEST_F(ZjistiNotuTest, SignsInTheirPaletteStandAtNoHeight) {
    for (const auto& [k, flat] : f.picBecko)
        flat->move(720, 8400, 90, 255);
    for (const auto& [k, natural] : f.picOdrazka)
        natural->move(1200, 8430, 90, 255);
    f.picKrizek(0).move(1439, 8430, 90, 255);
    EXPECT_EQ(read(8540), "f3,");
}

// With a flat at index 3 and a sharp at index 1, the sharp wins. Adding a flat at index 1 then
// beats the sharp of the same index.
TEST_F(ZjistiNotuTest, LowestIndexWinsAndTheFlatBeforeTheSharpOfItsIndex) {
    place(f.picBecko(3), 9060);
    place(f.picKrizek(1), 9090);
    EXPECT_EQ(read(9200), "his1,");
    place(f.picBecko(1), 9060);
    EXPECT_EQ(read(9200), "b1,");
}

// The list holds Tops below 8060, above 9980, or not on a 60-twip step. They all return an empty
// name without showing a box.
TEST_F(ZjistiNotuTest, TopsWithoutANameGiveNothingAndNoMessage) {
    for (const int top : {10040, 9990, 8000, 8059, 9981, -5})
        EXPECT_EQ(read(top), "") << top;
    EXPECT_TRUE(ui.boxes.isEmpty());
}

// F dur puts flat picture 4 at Left 1390, Top 9060, the height a flat for Top 9200 would have.
// ZjistiNotu still ignores it because it is a signature picture, not a placed sign.
TEST_F(ZjistiNotuTest, KeySignaturePicturesAreNotRead) {
    f.Zapis.NastavStupnici(QStringLiteral("F dur"));
    key(QStringLiteral("C dur"));
    EXPECT_EQ(read(9200), "h1,");
}

class NastavStupniciTest : public ::testing::Test {
protected:
    Form1 f;

    // Lists each picture's Left and Top in the order the ControlArray iterates, so two lists
    // compare picture by picture.
    QList<QPoint> places(const ControlArray<PictureBox>& pictures) const {
        QList<QPoint> list;
        for (const auto& [i, picture] : pictures)
            list << QPoint(picture->left(), picture->top());
        return list;
    }
};

// The pictures each key places, as (picture index, Left, Top).
struct Placed {
    int picture, left, top;
};

// Sharps take pictures 0 upward. Seven flats take pictures 0 to 6 in order, while smaller flat
// keys start at picture 4 and go 5, 6, 3, 2, 1. For example, B dur moves only flat pictures 4 and
// 5, to (1390, 9060) and (1490, 8880). Pictures outside the key's share keep their places from
// before the call.
TEST_F(NastavStupniciTest, EveryKeyPlacesItsSignatureAndNothingElse) {
    const QList<Placed> sharps{{0, 1490, 8850}, {1, 1590, 9030}, {2, 1690, 8790}, {3, 1790, 8970},
                               {4, 1890, 9150}, {5, 1990, 8910}, {6, 2090, 9090}};
    const QList<Placed> flatsFromFour{{4, 1390, 9060}, {5, 1490, 8880}, {6, 1590, 9120},
                                      {3, 1690, 8940}, {2, 1790, 9180}, {1, 1890, 9000}};
    const QList<Placed> flatsInOrder{{0, 1390, 9060}, {1, 1490, 8880}, {2, 1590, 9120}, {3, 1690, 8940},
                                     {4, 1790, 9180}, {5, 1890, 9000}, {6, 1990, 9240}};
    for (int i = 0; i < keys.size(); ++i) {
        // Each key gets a fresh Form1, because pictures from an earlier signature stay where they
        // were put.
        Form1 window;
        const QList<QPoint> sharpsBefore = places(window.picKrizekStup);
        const QList<QPoint> flatsBefore = places(window.picBeckoStup);
        window.Zapis.NastavStupnici(keys[i].caption);
        const int count = static_cast<int>(keys[i].letters.size());
        QList<QPoint> expectedSharps = sharpsBefore;
        QList<QPoint> expectedFlats = flatsBefore;
        const QList<Placed>& table = keys[i].sharps ? sharps : count == 7 ? flatsInOrder : flatsFromFour;
        for (int place = 0; place < count; ++place)
            (keys[i].sharps ? expectedSharps : expectedFlats)[table[place].picture] =
                QPoint(table[place].left, table[place].top);
        EXPECT_EQ(places(window.picKrizekStup), expectedSharps) << keys[i].caption.toStdString();
        EXPECT_EQ(places(window.picBeckoStup), expectedFlats) << keys[i].caption.toStdString();
    }
}

// "C dur" has no signs, so like the unmatched captions it moves no picture.
TEST_F(NastavStupniciTest, OtherCaptionsMoveNothing) {
    const QList<QPoint> sharps = places(f.picKrizekStup);
    const QList<QPoint> flats = places(f.picBeckoStup);
    for (const QString& caption :
         {QStringLiteral("G Dur"), QStringLiteral("Vyberte tóninu"), QString(), QStringLiteral("C dur")})
        f.Zapis.NastavStupnici(caption);
    EXPECT_EQ(places(f.picKrizekStup), sharps);
    EXPECT_EQ(places(f.picBeckoStup), flats);
}

// NastavStupnici moves only the pictures of the new signature, so sharp 6 keeps its Cis dur place
// while sharp 1 still sits at 9030.
TEST_F(NastavStupniciTest, ASmallerSignatureLeavesTheRestOfALargerOne) {
    f.Zapis.NastavStupnici(QStringLiteral("Cis dur"));
    f.Zapis.NastavStupnici(QStringLiteral("G dur"));
    EXPECT_EQ(f.picKrizekStup(6).left(), 2090);
    EXPECT_EQ(f.picKrizekStup(6).top(), 9090);
    EXPECT_EQ(f.picKrizekStup(1).top(), 9030);
}

// A clsNotyZapis built over an existing Form1 starts all five slots empty. cervenaNota(3) reads
// the same slot as CervenaNota3.
TEST(clsNotyZapis, SlotRecordsStartEmptyAndKeepWhatIsWritten) {
    Form1 f;
    clsNotyZapis fresh(f);
    EXPECT_EQ(fresh.CervenaNota0(), "");
    EXPECT_EQ(fresh.CervenaNota1(), "");
    EXPECT_EQ(fresh.CervenaNota2(), "");
    EXPECT_EQ(fresh.CervenaNota3(), "");
    EXPECT_EQ(fresh.CervenaNota4(), "");
    fresh.setCervenaNota3(QStringLiteral("38"));
    EXPECT_EQ(fresh.CervenaNota3(), "38");
    EXPECT_EQ(fresh.cervenaNota(3), "38");
}

} // namespace
