#include "conversion/accidental_conversion.h"

#include "conversion/cls_konverze.h"
#include "conversion/instrument_tone.h"
#include "music/varimon12.h"

#include <QList>

namespace {

// The tone number of a tone name, or Varimon12::noTone.
int cisloTonu(Varimon12& klic, const QString& nazev) {
    klic.DejCisloTonu(nazev);
    return static_cast<int>(klic.Vysledek.toNumber());
}

// The letter of the staff step a tone name is written on ("b" is written on the step of "h").
QChar krokOsnovy(const QString& nazev) {
    if (nazev.isEmpty())
        return {};
    return nazev.front() == QLatin1Char('b') ? QLatin1Char('h') : nazev.front();
}

// The tone numbers of key `zdroj`'s in-key tones to convert in place of tone `ton` written as `nota`: the
// tone itself when the key only spells it otherwise; else its two neighbours, the one on `nota`'s staff
// step first.
QList<int> tonyVeStupnici(Varimon12& klic, int ton, const QString& nota, const QString& zdroj) {
    klic.DejTonVeStupnici(ton, zdroj);
    if (!klic.TonNeniVeStupnici)
        return {ton};
    klic.DejTonVeStupnici(ton + 1, zdroj);
    if (krokOsnovy(klic.Vysledek.toText()) == krokOsnovy(nota))
        return {ton + 1, ton - 1};
    return {ton - 1, ton + 1};
}

} // namespace

QString konvertujMimoStupnici(const QString& nota, const QString& zdroj, const QString& cil,
                              const std::function<QString(const QString&)>& veStupnici) {
    Varimon12 klic;
    const int ton = cisloTonu(klic, nota);
    if (ton == Varimon12::noTone)
        return nePrekonvertovano;
    for (const int zdrojovy : tonyVeStupnici(klic, ton, nota, zdroj)) {
        klic.DejTonVeStupnici(zdrojovy, zdroj);
        const int cilovy = cisloTonu(klic, veStupnici(klic.Vysledek.toText()));
        if (cilovy == Varimon12::noTone)
            continue;
        klic.DejTonVeStupnici(cilovy + ton - zdrojovy, cil);
        return tonNastroje(klic.Vysledek.toText());
    }
    return nePrekonvertovano;
}
