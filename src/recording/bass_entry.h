#pragma once

class Form1;

// Entering the basses of a grip: a click presses or releases a bass button and lights or frees the buttons
// of the first two columns that sound the same tone.
class BassEntry {
public:
    explicit BassEntry(Form1& form);

    // A click on bass button `Index` (1..120): presses it, or releases it with its twins.
    void ImgBas_Click(int Index);
    // Gives bass button `Index` the pressed look and lights its twins; no flag changes.
    void StiskniBas(int Index);

private:
    Form1& f;
};
