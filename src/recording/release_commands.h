#pragma once

class Form1;

// The release commands of the grip entry.
class ReleaseCommands {
public:
    explicit ReleaseCommands(Form1& form);

    // "Uvolnit diskant": the treble side and everything on the entry staff back to rest.
    void cmdUvolDiskant_Click();
    // "Uvolnit basy": every bass button back to rest.
    void cmdUvolBasy_Click();
    // "Uvolnit vše": as "Uvolnit diskant", and the basses too.
    void cmdUvolKnofl_Click();
    // "Uvolnit noty": the five note pictures to their palette, each after its button is released.
    void cmdUvolNoty_Click();
    // "b": the flats and sharps to their palette.
    void cmdUvolniPultony_Click();
    // "Uvolnit odrážky": the naturals to their palette.
    void cmdUvolOdrazky_Click();

private:
    Form1& f;
};
