#pragma once

class Failure;
class Form1;

// Stepping through the song's grips: the move, read and combined commands, and automatic reading on the
// tempo timer.
class Navigation {
public:
    // Wires the navigation commands, the tempo slider and the timer to their handlers.
    explicit Navigation(Form1& form);

    // --- Moves ---
    // "První": the first grip, with a new staff page from it.
    void cmdPrvni_Click();
    // "Předchozí": the grip above; on the first row it only disables the back commands.
    void cmdPredchozi_Click();
    // "Další": the grip below.
    void cmdDalsi_Click();
    // "Poslední": the last grip, the row above the first empty cell of column B.
    void cmdPosledni_Click();

    // --- Moves shown as push, as pull, or in the recorded direction ---
    void cmdDalsiTlak_Click();
    void cmdDalsiTah_Click();
    void cmdPredTlak_Click();
    void cmdPredTah_Click();
    // "?": the next grip, shown in its recorded direction.
    void cmdJakDal_Click();
    // "Zpět": the previous grip, shown in its recorded direction.
    void cmdJakDalZpet_Click();
    // Shows the current grip in the direction recorded in its column I and colours the two
    // recorded-direction commands; without a direction it stops automatic reading and says so.
    void CtiPodleSmeru();

    // --- Automatic reading ---
    // "Automat": switches automatic reading on or off.
    void cmdTimer_Click();
    // One step of automatic reading: the next grip in its recorded direction, while a song is open and the
    // main window is not hidden for another window.
    void Timer1_Timer();
    // Sets the tempo from the slider.
    void Slider1_Change();

private:
    // Puts the treble buttons, piano keys, basses and interval buttons back to rest.
    void resetDisplays();
    // The new row number and the grip text labels of the row the cursor reached.
    void showRow();
    // Tells the user why a move failed.
    static void reportMoveFailure(const Failure& failure);

    Form1& f;
    // True while a tick of automatic reading runs; a tick falling due under its message box is dropped.
    bool ticking_ = false;
};
