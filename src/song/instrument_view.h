#pragma once

#include "forms/control_array.h"
#include "forms/painted_controls.h"

#include <QtGlobal>

class Form1;

// Rest tops of the entry staff's read-grip pictures (imgNota, imgBecko, imgKrizek 0..4); a note of staff
// height p stands p twips higher.
namespace readGripRest {
inline constexpr int note = 9980;
inline constexpr int flat = 9840;
inline constexpr int sharp = 9880;
} // namespace readGripRest

// Top of the palette row of the entry staff's notes 3 and 4, flats, sharps and naturals.
inline constexpr int paletteTop = 8400;

// The resets and releases of the instrument view that reading a grip and entering one both use: treble
// buttons, piano keys, basses, interval buttons, the entry staff's pictures and its slot records.
class InstrumentView {
public:
    explicit InstrumentView(Form1& form) : f(form) {}

    // Every treble button and duplicate free and unpressed; the entry staff's read-grip pictures parked.
    void UvolniDiskant();
    // Every piano key back to its resting colour.
    void UvolniKlavesy();
    // Every bass button free and unpressed, the marked buttons with their own free look.
    void UvolniBasy();
    // Every interval button back to rest: no colour, no target, enabled.
    void UvolniIntervaly();
    // Gives button `n` the face of `pool` and its duplicate the face of `duplicatePool`, each in its own
    // light or dark variant.
    void NastavTvar(int n, const ControlArray<Image>& pool, const ControlArray<Image>& duplicatePool);
    // Gives button `cisloKnofliku` its released look (free faces, unpressed, key at rest, no tone name),
    // leaving the entry staff as it is.
    void UvolniKnoflik(int cisloKnofliku);

    // The five note pictures to their palette, each after the button its slot records is released.
    void UvolniNoty();
    // All flats and sharps of the entry staff to their palette.
    void VratPultony();
    // All naturals to their palette.
    void VratOdrazky();
    // The fourteen key-signature signs to their palette above the staff.
    void VratPredznamenani();

    // Records button `cislo` in slot `pozice` 0..4; another slot records nothing.
    void NastavCervenouNotu(qint16 cislo, qint16 pozice);
    // Empties the record of slot `pozice` 0..4; another slot changes nothing.
    void SmazCervenouNotu(qint16 pozice);
    // Releases the button recorded in slot `pozice` 0..4 and empties the record; an empty record or
    // another slot changes nothing.
    void UvolniKnoflikNoty(quint8 pozice);
    // Empties the tone names beside all 49 piano keys.
    void SmazTonyKlaves();

private:
    Form1& f;
};
