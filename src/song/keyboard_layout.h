#pragma once

class Form1;

// The layout of the bass buttons and the auxiliary numbering of the treble rows.
class KeyboardLayout {
public:
    explicit KeyboardLayout(Form1& form) : f(form) {}

    // Lays the 120 bass buttons out in six columns of 20, each 300 left of and 150 below the one before.
    void RozmistiBasy();
    // Letters the numbering labels 0..24 from the string table and moves them to their places.
    void OznacKnoflikyPismeny();
    // Shows or hides all 32 labels of the auxiliary numbering.
    void ZobrazCislovani(bool shown);

private:
    Form1& f;
};
