#include "music/varimon12.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString notFound = QStringLiteral("Nenalezeno");

// The second spelling of each pitch class counted from e, where the tone model accepts one.
constexpr std::array<std::string_view, 12> otherSpelling{"fes", "eis", "ges", "",    "as", "",
                                                         "b",   "ces", "his", "des", "",   "es"};

// The tone number that `value` stands for, when it is one of the whole numbers 1..49.
std::optional<int> toneNumber(double value) {
    if (!(value >= 1 && value <= 49) || std::trunc(value) != value)
        return std::nullopt;
    return static_cast<int>(value);
}

// The place of tone `n` in the twelve-tone cycle counted from e.
int pitchClass(int n) {
    return (n - 1) % 12;
}

// The name of tone `n` written with `letter`: the octave part is that of the natural the letter names.
QString toneName(int n, std::string_view letter) {
    int accidental = 0;
    if (letter.size() > 1 && letter.ends_with("is"))
        accidental = 1;
    else if (letter == "b" || letter.ends_with("s"))
        accidental = -1;
    const int octave = (n - accidental + 3) / 12;
    QString name = QString::fromLatin1(letter.data(), static_cast<qsizetype>(letter.size()));
    if (octave > 0)
        name += QString::number(octave);
    return name + QLatin1Char(',');
}

// The key text as the key tables name their keys: every "D" or "d" as "d", blanks removed.
QString normalisedKey(const QString& key) {
    QString text = key;
    text.replace(QLatin1Char('D'), QLatin1Char('d'));
    text.remove(QLatin1Char(' '));
    return text;
}

} // namespace

void Varimon12::DejTon(double CisloTonu) {
    TonNeniVeStupnici = false;
    const std::optional<int> n = toneNumber(CisloTonu);
    Vysledek = n ? Variant(toneName(*n, sharps[pitchClass(*n)])) : Variant(notFound);
}

void Varimon12::DejTonVeStupnici(double CisloTonu, const QString& Stupnice) {
    const QString key = normalisedKey(Stupnice);
    for (const KeyTable* table : keyTables) {
        if (key == QLatin1StringView(table->normalised.data(), table->normalised.size())) {
            spellInKey(*table, CisloTonu);
            return;
        }
    }
    DejTon(CisloTonu);
}

void Varimon12::DejCisloTonu(const QString& Ton) {
    Vysledek = acceptedNames().value(Ton, noTone);
}

QString Varimon12::ZamenEnharmonicky(const QString& Ton) {
    static const QHash<QString, QString> exchanged{
        {"cis", "des"}, {"des", "cis"}, {"dis", "es"}, {"es", "dis"},  {"e", "fes"},
        {"fes", "e"},   {"f", "eis"},   {"eis", "f"},  {"fis", "ges"}, {"ges", "fis"},
        {"gis", "as"},  {"as", "gis"},  {"ais", "b"},  {"b", "ais"}};
    const qsizetype split = [&] {
        for (qsizetype i = 0; i < Ton.size(); ++i) {
            if (Ton[i].isDigit() || Ton[i] == QLatin1Char(','))
                return i;
        }
        return Ton.size();
    }();
    const QString letter = Ton.left(split);
    const QString octavePart = Ton.mid(split);
    if (const auto found = exchanged.constFind(letter); found != exchanged.cend())
        return *found + octavePart;

    // ces and his change the octave digit: ces1, is h, and his, is c1,.
    qsizetype digits = 0;
    while (digits < octavePart.size() && octavePart[digits].isDigit())
        ++digits;
    const int octave = octavePart.left(digits).toInt();
    const QString rest = octavePart.mid(digits);
    if (letter == QLatin1String("ces") && octave >= 1)
        return QStringLiteral("h") + (octave > 1 ? QString::number(octave - 1) : QString()) + rest;
    if (letter == QLatin1String("his"))
        return QStringLiteral("c") + QString::number(octave + 1) + rest;
    return QStringLiteral("nejde");
}

const QHash<QString, int>& Varimon12::acceptedNames() {
    static const QHash<QString, int> names = [] {
        QHash<QString, int> all;
        for (int n = 1; n <= 49; ++n) {
            all.insert(toneName(n, sharps[pitchClass(n)]), n);
            if (!otherSpelling[pitchClass(n)].empty())
                all.insert(toneName(n, otherSpelling[pitchClass(n)]), n);
        }
        return all;
    }();
    return names;
}

void Varimon12::spellInKey(const KeyTable& table, double CisloTonu) {
    TonNeniVeStupnici = false;
    const std::optional<int> n = toneNumber(CisloTonu);
    if (!n) {
        Vysledek = notFound;
        return;
    }
    const std::string_view letter = table.letters[pitchClass(*n)];
    Vysledek = toneName(*n, letter);
    TonNeniVeStupnici = std::ranges::find(table.outside, letter) != table.outside.end();
}
