/*
 * Passes a tone name through unchanged unless Varimon12 leaves its result at noTone; then it
 * returns nePrekonvertovano.
 */
#include "conversion/instrument_tone.h"

#include "conversion/cls_konverze.h"
#include "music/varimon12.h"

QString tonNastroje(const QString& ton) {
    Varimon12 klic;
    klic.DejCisloTonu(ton);
    return klic.Vysledek == Variant(Varimon12::noTone) ? nePrekonvertovano : ton;
}
