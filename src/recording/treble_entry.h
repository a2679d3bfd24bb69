#pragma once

class Form1;
struct StaffHeight;
class QString;

// Entering the treble half of a grip on the buttons: a click presses or releases a button with its note on
// the entry staff, a double click adds a fingering mark.
class TrebleEntry {
public:
    explicit TrebleEntry(Form1& form);

    // A click on treble button `Index`: presses it, or releases it when it is pressed.
    void lbl_Click(int Index);
    // A click on piano key `Index`: as a click on its button.
    void cmdKlavesa_Click(int Index);
    // A click on the repeat-row duplicate of button `Index`: as a click on the button.
    void lblSynchro_Click(int Index);
    // A double click on button `Index` or on its duplicate: asks for the finger and adds a fingering mark.
    void lbl_DblClick(int Index);
    void lblSynchro_DblClick(int Index);

    // Writes the tone name of pressed button `cisloKnofliku` beside its key and draws its note and sign on
    // the entry staff, asking the user when the tone lies outside the chosen key.
    void ZobrazNotuKnofliku(int cisloKnofliku);
    // Clears the tone name of released button `cisloKnofliku` and takes its note and its flat or sharp off
    // the entry staff: those its press placed, whatever the key is now.
    void SmazNotuKnofliku(int cisloKnofliku);

    // What the user asked to do with a tone outside the chosen key: write it, choose another key, or
    // release the button.
    enum class Odpoved { Zapsat, JinaStupnice, Zrusit };

private:
    // The press and release steps of a click on button `Index`.
    void stiskni(int Index);
    void uvolni(int Index);
    // The name written beside the key of button `cisloKnofliku` at its press; when none is, the button's
    // tone spelled in the key now chosen.
    QString napsanyNazev(int cisloKnofliku);
    // Places the flat, sharp or natural that tone `nazev` needs at its height, asking first when the tone
    // lies outside key `stupnice`; gives the answer (Zapsat when nothing was asked).
    Odpoved umistiZnamenko(const StaffHeight& vyska, const QString& nazev, const QString& stupnice,
                           bool mimoStupnici);
    // Appends the fingering mark of button `Index` ('l' on the button, 's' on its duplicate) when the user
    // names a finger.
    void pridejPrstoklad(char kde, int Index);

    Form1& f;
};
