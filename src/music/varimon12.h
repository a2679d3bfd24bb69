#pragma once

#include "platform/variant.h"

#include <QHash>
#include <QString>
#include <array>
#include <string_view>

// The tone model: tone numbers 1..49, their names, and their spelling in the fifteen major keys.
// Every operation leaves its result in the public fields, which the caller reads right after the call.
class Varimon12 {
public:
    // DejCisloTonu's answer for a name that is no tone of the instrument.
    static constexpr int noTone = 99;

    // The result of the last operation: a tone name (text) or a tone number; empty until the first call.
    Variant Vysledek;
    // True when the tone last spelled by DejTonVeStupnici lies outside the key's major scale.
    bool TonNeniVeStupnici = false;

    // Puts the plain name of tone `CisloTonu` (black keys as sharps) into Vysledek, else "Nenalezeno".
    void DejTon(double CisloTonu);
    // Puts the name of tone `CisloTonu` as key `Stupnice` spells it into Vysledek, and whether the tone
    // lies outside that key into TonNeniVeStupnici; a key text that names no key spells as DejTon does.
    void DejTonVeStupnici(double CisloTonu, const QString& Stupnice);
    // Puts the tone number of the tone name `Ton` into Vysledek, or 99 for a name that is no tone.
    void DejCisloTonu(const QString& Ton);
    // The same pitch spelled the other way ("cis1," gives "des1,"), or "nejde" when there is none.
    static QString ZamenEnharmonicky(const QString& Ton);

private:
    using Spelling = std::array<std::string_view, 12>;
    // Letter parts of the twelve pitch classes counted from e: black keys as sharps, or as flats, and the
    // flats of G-flat major (h as ces) and C-flat major (h as ces, e as fes).
    static constexpr Spelling sharps{"e", "f", "fis", "g", "gis", "a", "ais", "h", "c", "cis", "d", "dis"};
    static constexpr Spelling flats{"e", "f", "ges", "g", "as", "a", "b", "h", "c", "des", "d", "es"};
    static constexpr Spelling flatsGes{"e", "f", "ges", "g", "as", "a", "b", "ces", "c", "des", "d", "es"};
    static constexpr Spelling flatsCes{"fes", "f", "ges", "g", "as", "a", "b", "ces", "c", "des", "d", "es"};

    // One major key: its normalised key text, how it writes the pitch classes and which lie outside it.
    struct KeyTable {
        std::string_view normalised;
        const Spelling& letters;
        std::array<std::string_view, 5> outside;
    };

    static constexpr KeyTable DejTonCdur{"Cdur", sharps, {"cis", "dis", "fis", "gis", "ais"}};
    static constexpr KeyTable DejTonGdur{"Gdur", sharps, {"f", "gis", "ais", "cis", "dis"}};
    static constexpr KeyTable DejTonDdur{"ddur", sharps, {"f", "gis", "ais", "c", "dis"}};
    static constexpr KeyTable DejTonAdur{"Adur", sharps, {"f", "g", "ais", "c", "dis"}};
    static constexpr KeyTable DejTonEdur{"Edur", sharps, {"f", "g", "ais", "c", "d"}};
    static constexpr KeyTable DejTonHdur{"Hdur", sharps, {"f", "g", "a", "c", "d"}};
    static constexpr KeyTable DejTonFisdur{"Fisdur", sharps, {"e", "g", "a", "c", "d"}};
    static constexpr KeyTable DejTonCisdur{"Cisdur", sharps, {"e", "g", "a", "h", "d"}};
    static constexpr KeyTable DejTonFdur{"Fdur", flats, {"ges", "as", "h", "des", "es"}};
    static constexpr KeyTable DejTonBdur{"Bdur", flats, {"e", "ges", "as", "h", "des"}};
    static constexpr KeyTable DejTonEsdur{"Esdur", flats, {"e", "ges", "a", "h", "des"}};
    static constexpr KeyTable DejTonAsdur{"Asdur", flats, {"e", "ges", "a", "h", "d"}};
    static constexpr KeyTable DejTonDesdur{"desdur", flats, {"e", "g", "a", "h", "d"}};
    static constexpr KeyTable DejTonGesdur{"Gesdur", flatsGes, {"e", "g", "a", "c", "d"}};
    static constexpr KeyTable DejTonCesdur{"Cesdur", flatsCes, {"f", "g", "a", "c", "d"}};

    // The fifteen keys in the order a key text is matched against them.
    static constexpr std::array<const KeyTable*, 15> keyTables{
        &DejTonCdur,  &DejTonGdur,   &DejTonDdur,   &DejTonAdur,   &DejTonEdur,
        &DejTonHdur,  &DejTonFisdur, &DejTonCisdur, &DejTonFdur,   &DejTonBdur,
        &DejTonEsdur, &DejTonAsdur,  &DejTonDesdur, &DejTonGesdur, &DejTonCesdur};

    // Spells tone `CisloTonu` with `table` into the result fields.
    void spellInKey(const KeyTable& table, double CisloTonu);
    // Every tone name DejCisloTonu accepts, with its tone number.
    static const QHash<QString, int>& acceptedNames();
};
