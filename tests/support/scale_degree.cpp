/*
 * Turns written tone names into semitones above "c," and maps them onto major-scale degrees.
 * pitchOf parses the name, degreeOf reduces the pitch modulo 12 against a tonic, and degreeIn
 * looks the key up in keyColumns and chains the two.
 */
#include "support/scale_degree.h"

#include <array>

namespace {
constexpr std::array<int, 7> majorScale{0, 2, 4, 5, 7, 9, 11};
} // namespace

// Enharmonic keys share a tonic class: Cis and Des are 1, Fis and Ges are 6, H and Ces are 11.
const QList<KeyColumn> keyColumns{
    {"C dur", "Cdur", 0},     {"G dur", "Gdur", 7},     {"D dur", "Ddur", 2},      {"A dur", "Adur", 9},
    {"E dur", "Edur", 4},     {"H dur", "Hdur", 11},    {"Fis dur", "Fisdur", 6},  {"Cis dur", "Cisdur", 1},
    {"F dur", "Fdur", 5},     {"B dur", "Bdur", 10},    {"Es dur", "Esdur", 3},    {"As dur", "Asdur", 8},
    {"Des dur", "Desdur", 1}, {"Ges dur", "Gesdur", 6}, {"Ces dur", "Cesdur", 11},
};

std::optional<int> pitchOf(const QString& name) {
    // A name needs a trailing comma and at least one character before it.
    if (!name.endsWith(QLatin1Char(',')) || name.size() < 2)
        return std::nullopt;
    QString body = name.chopped(1);
    int octave = 0;
    // A capital initial means octave −1 and rules out an octave digit. Otherwise a trailing digit
    // gives the octave, and no digit gives 0.
    if (body[0].isUpper()) {
        octave = -1;
        body[0] = body[0].toLower();
    } else if (body.back().isDigit()) {
        octave = body.back().digitValue();
        body.chop(1);
    }
    // A bare "b" is parsed whole, as pitch class 10.
    if (body == QLatin1String("b"))
        return 12 * octave + 10;
    static const QString letters = QStringLiteral("cdefgah");
    const qsizetype letter = letters.indexOf(body[0]);
    if (letter < 0)
        return std::nullopt;
    const int natural = majorScale[static_cast<std::size_t>(letter)];
    const QString accidental = body.mid(1);
    // The letters e and a (indexes 2 and 5) take "s" for flat, and the other letters take "es".
    // For example, "es1," is 12 + 4 − 1 = 15, and "fis," is 6.
    const bool vowel = letter == 2 || letter == 5;
    int shift = 0;
    if (accidental == QLatin1String("is"))
        shift = 1;
    else if ((accidental == QLatin1String("es") && !vowel) || (accidental == QLatin1String("s") && vowel))
        shift = -1;
    else if (!accidental.isEmpty())
        return std::nullopt;
    // "H," gives −12 + 11 = −1.
    return 12 * octave + natural + shift;
}

std::optional<int> degreeOf(int pitch, int tonic) {
    // The double modulo keeps the interval in 0..11 even for negative pitches. For example, −1
    // against tonic 0 gives 11, which is degree 6.
    const int fromTonic = ((pitch - tonic) % 12 + 12) % 12;
    for (int degree = 0; degree < 7; ++degree) {
        if (majorScale[static_cast<std::size_t>(degree)] == fromTonic)
            return degree;
    }
    return std::nullopt;
}

std::optional<int> degreeIn(const QString& name, const QString& key) {
    const std::optional<int> pitch = pitchOf(name);
    for (const KeyColumn& column : keyColumns) {
        // Gives nothing when the name does not parse or no column has this key text.
        if (pitch && column.key == key)
            return degreeOf(*pitch, column.tonic);
    }
    return std::nullopt;
}
