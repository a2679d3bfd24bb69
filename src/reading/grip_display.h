#pragma once

#include <QString>

class Form1;
class clsNoty;

// Shows a recorded grip on the treble buttons, piano keys, bass buttons and entry staff, and puts them back
// to rest.
class GripDisplay {
public:
    explicit GripDisplay(Form1& form) : f(form) {}

    // Shows the grip of the active row as push (`tlak`) or pull: lit buttons and keys, tone names beside
    // the keys, notes and signs on the entry staff, fingering marks. Reports every failure itself and
    // leaves the cursor right of the last tone it read.
    void ZobrazHmat(bool tlak);
    // Writes the fingering marks of column V of the active row above the button captions.
    void ZobrazPrstoklad();

private:
    // The resets, the key signature and the button captions that start every display.
    void pripravZobrazeni();
    // Lights button `n`, its duplicate and its key in the colours of the direction.
    void rozsvitKnoflik(int n, bool tlak);
    // Draws the note of tone `tone` on the entry staff as note `note`, with its sign as sign `sign`.
    void nakresliNotu(const clsNoty& noty, const QString& tone, int& note, int& sign);
    // Shows the tones from the cursor rightwards; false when a message ended the display.
    bool zobrazTony(bool tlak);

    Form1& f;
};
