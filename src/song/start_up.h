#pragma once

class Form1;

// Brings the main window up: its pictures, the stored display options, the bass layout and the rest state.
class StartUp {
public:
    explicit StartUp(Form1& form) : f(form) {}

    // The main window's Load.
    void Form_Load();
    // Sets the window up after Excel has started; a failure is reported and skips the remaining steps.
    void PripravOkno();

private:
    // The lettered numbering, the tone names on the buttons and the numbering's visibility as stored.
    void NactiZobrazeni();
    // The covered-row bars as stored.
    void ZobrazZabrany();

    Form1& f;
};
