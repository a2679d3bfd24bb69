#pragma once

#include <QtGlobal>

class Form1;

// The five note pictures of the entry staff and the treble buttons they remember, and the tone names
// beside the piano keys.
class EntryStaffSlots {
public:
    explicit EntryStaffSlots(Form1& form) : f(form) {}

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
