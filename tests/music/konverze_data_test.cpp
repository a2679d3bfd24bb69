#include "music/varimon12.h"
#include "platform/data_folder.h"
#include "platform/xml_reader.h"

#include <QStringList>
#include <array>
#include <gtest/gtest.h>
#include <optional>

// Checks the shipped scale-degree table konverze.xml against the rules its readers rely on.

namespace {

// A key column: the key text, its element name and the pitch class of its tonic (c = 0).
struct Column {
    QString key;
    QString element;
    int tonic;
};

const QList<Column> columns{
    {"C dur", "Cdur", 0},     {"G dur", "Gdur", 7},     {"D dur", "Ddur", 2},      {"A dur", "Adur", 9},
    {"E dur", "Edur", 4},     {"H dur", "Hdur", 11},    {"Fis dur", "Fisdur", 6},  {"Cis dur", "Cisdur", 1},
    {"F dur", "Fdur", 5},     {"B dur", "Bdur", 10},    {"Es dur", "Esdur", 3},    {"As dur", "Asdur", 8},
    {"Des dur", "Desdur", 1}, {"Ges dur", "Gesdur", 6}, {"Ces dur", "Cesdur", 11},
};

constexpr std::array<int, 7> majorScale{0, 2, 4, 5, 7, 9, 11};

// The pitch of a written name in semitones above "c,": lower-case letters with an optional octave digit,
// or a capitalised letter for the octave below "c,". Nothing for text that names no pitch.
std::optional<int> pitchOf(const QString& name) {
    if (!name.endsWith(QLatin1Char(',')) || name.size() < 2)
        return std::nullopt;
    QString body = name.chopped(1);
    int octave = 0;
    if (body[0].isUpper()) {
        octave = -1;
        body[0] = body[0].toLower();
    } else if (body.back().isDigit()) {
        octave = body.back().digitValue();
        body.chop(1);
    }
    if (body == QLatin1String("b"))
        return 12 * octave + 10;
    static const QString letters = QStringLiteral("cdefgah");
    const qsizetype letter = letters.indexOf(body[0]);
    if (letter < 0)
        return std::nullopt;
    const int natural = majorScale[static_cast<std::size_t>(letter)];
    const QString accidental = body.mid(1);
    const bool vowel = letter == 2 || letter == 5;
    int shift = 0;
    if (accidental == QLatin1String("is"))
        shift = 1;
    else if ((accidental == QLatin1String("es") && !vowel) || (accidental == QLatin1String("s") && vowel))
        shift = -1;
    else if (!accidental.isEmpty())
        return std::nullopt;
    return 12 * octave + natural + shift;
}

// The scale degree (0 = tonic) of `pitch` in a key whose tonic has pitch class `tonic`.
std::optional<int> degreeOf(int pitch, int tonic) {
    const int fromTonic = ((pitch - tonic) % 12 + 12) % 12;
    for (int degree = 0; degree < 7; ++degree) {
        if (majorScale[static_cast<std::size_t>(degree)] == fromTonic)
            return degree;
    }
    return std::nullopt;
}

class KonverzeData : public ::testing::Test {
protected:
    void SetUp() override {
        setDataFolder(QString());
        document.load(dataFile(QStringLiteral("konverze.xml")));
        rows = document.selectNodes(QStringLiteral("//nota"));
    }

    QString cell(qsizetype row, const Column& column) const {
        const XmlElement element = rows.item(row).selectSingleNode(column.element);
        return element.exists() ? element.text() : QStringLiteral("<missing>");
    }

    XmlDocument document;
    XmlNodeList rows;
};

} // namespace

TEST_F(KonverzeData, HasEnoughRowsWithEveryKeyColumn) {
    ASSERT_GE(rows.length(), 58);
    for (qsizetype row = 0; row < rows.length(); ++row) {
        for (const Column& column : columns)
            EXPECT_TRUE(rows.item(row).selectSingleNode(column.element).exists()) << row;
    }
}

TEST_F(KonverzeData, RowsClimbOneScaleStepAtATimeWithOneDegreePerRow) {
    for (qsizetype row = 0; row < rows.length(); ++row) {
        std::optional<int> rowDegree;
        for (const Column& column : columns) {
            const QString name = cell(row, column);
            const std::optional<int> pitch = pitchOf(name);
            ASSERT_TRUE(pitch) << row << " " << name.toStdString();
            const std::optional<int> degree = degreeOf(*pitch, column.tonic);
            ASSERT_TRUE(degree) << row << " " << name.toStdString() << " lies outside "
                                << column.key.toStdString();
            if (!rowDegree)
                rowDegree = degree;
            EXPECT_EQ(degree, rowDegree) << row << " " << column.key.toStdString();
            if (row == 0)
                continue;
            const int below = *pitchOf(cell(row - 1, column));
            const int step = *degree == 3 || *degree == 0 ? 1 : 2;
            EXPECT_EQ(*pitch - below, step) << row << " " << column.key.toStdString();
        }
    }
}

TEST_F(KonverzeData, EachColumnSpellsItsKeyAsTheToneModelDoes) {
    Varimon12 model;
    for (const Column& column : columns) {
        for (qsizetype row = 0; row < rows.length(); ++row) {
            const QString name = cell(row, column);
            const std::optional<int> pitch = pitchOf(name);
            ASSERT_TRUE(pitch) << name.toStdString();
            const int tone = *pitch - 3;
            model.DejCisloTonu(name);
            if (tone < 1 || tone > 49) {
                EXPECT_EQ(model.Vysledek, Variant(99)) << name.toStdString();
                continue;
            }
            model.DejTonVeStupnici(tone, column.key);
            EXPECT_EQ(model.Vysledek, Variant(name)) << row << " " << column.key.toStdString();
            EXPECT_FALSE(model.TonNeniVeStupnici) << row << " " << column.key.toStdString();
        }
    }
}

TEST_F(KonverzeData, EveryToneOfEveryKeyIsFoundInTheSearchedRows) {
    // The interval engine searches rows 1..57 and the conversion rows 1..56.
    Varimon12 model;
    for (const Column& column : columns) {
        QStringList searched;
        for (qsizetype row = 1; row <= 56; ++row)
            searched.append(cell(row, column));
        for (int tone = 1; tone <= 49; ++tone) {
            model.DejTonVeStupnici(tone, column.key);
            if (model.TonNeniVeStupnici)
                continue;
            EXPECT_TRUE(searched.contains(model.Vysledek.toText()))
                << column.key.toStdString() << " " << tone;
        }
    }
}
