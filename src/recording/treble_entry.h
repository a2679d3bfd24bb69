#pragma once

class Form1;

// Entering the treble half of a grip on the buttons.
class TrebleEntry {
public:
    explicit TrebleEntry(Form1& form) : f(form) {}

    // Gives button `cisloKnofliku` its released look (free faces, unpressed, key at rest, no tone name),
    // leaving the entry staff as it is.
    void UvolniKnoflik(int cisloKnofliku);

private:
    Form1& f;
};
