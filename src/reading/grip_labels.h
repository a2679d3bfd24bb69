#pragma once

class Form1;

// The grip's text labels and the tone names on the treble buttons.
class GripLabels {
public:
    explicit GripLabels(Form1& form) : f(form) {}

    // Writes the plain tone name of every treble button on its label and on its duplicate's.
    void NactiTony();
    // Clears the tone names from every button label; their style stays.
    void SmazPopisyKnofliku();

private:
    Form1& f;
};
