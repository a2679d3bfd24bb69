#pragma once

class Form1;

// The grip's text labels and the tone names on the treble buttons.
class GripLabels {
public:
    explicit GripLabels(Form1& form) : f(form) {}

    // Writes the lyric strip, the tone and bass text and the recorded key of the active row; the song's
    // window must be the active one with the cursor in column B.
    void ZobrazPopisHmatu();
    // Clears the lyric strip and the tone and bass text and hides their captions.
    void SmazPopisHmatu();
    // Writes the plain tone name of every treble button on its label and on its duplicate's.
    void NactiTony();
    // Clears the tone names from every button label; their style stays.
    void SmazPopisyKnofliku();

private:
    Form1& f;
};
