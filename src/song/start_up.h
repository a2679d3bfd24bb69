#pragma once

class Form1;

// Brings the main window up with the spreadsheet component (its pictures, the stored display options, the
// bass layout and the rest state) and ends the run when the window closes.
class StartUp {
public:
    explicit StartUp(Form1& form);

    // The main window's Load; false when the component could not start and the program has to end.
    bool Form_Load();
    // The main window's Unload.
    void Form_Unload();
    // Sets the window up after Excel has started; a failure is reported and skips the remaining steps.
    void PripravOkno();

private:
    // The lettered numbering, the tone names on the buttons and the numbering's visibility as stored.
    void NactiZobrazeni();
    // The covered-row bars as stored.
    void ZobrazZabrany();

    Form1& f;
};
