#pragma once

#include <QString>
#include <span>

class Failure;
class Form1;

// Writes the grip entered on the buttons or on the entry staff into the current row of the open song.
class GripWriter {
public:
    explicit GripWriter(Form1& form) : f(form) {}

    // Writes the key, the pressed treble tones spelled in the key, the basses, the direction of SmerTlak
    // and the fingering into the current row, then moves the cursor one row down. False when nothing was
    // pressed (the row keeps only its key and the cursor stays) or the song could not be reached (the user
    // has been told).
    bool writeFromButtons();
    // Writes the key, the fingering, the direction `smer`, the notes of the entry staff lowest first and
    // the basses into the current row, then moves the cursor one row down. False when a note names no tone
    // or the song could not be reached (the user has been told); what was written stays.
    bool writeFromStaff(const QString& smer);

    // Writes the pressed basses from column M of the current row on, at most seven; true when it wrote at
    // least one. Failures of the song reach the caller.
    bool ZapisBasy();
    // Rewrites the tones of the current row lowest tone first, leaving out names that are no tone; the
    // cursor must stand in column B. Failures of the song reach the caller.
    void SeradNotyHmatu();
    // Sorts `klice` ascending, keeping equal keys in their order, and moves `hodnoty` with them.
    static void SeradPodleTonu(std::span<int> klice, std::span<QString> hodnoty);

private:
    // Activates the song, puts the cursor into column B, empties B..I of the row and writes the key into W.
    void zacniRadek();
    // Writes `name` into the active cell of the song and moves one cell to the right.
    static void zapisDoBunky(const QString& name);
    // Writes the fingering into V and forgets it.
    void zapisPrstoklad();
    // Moves the cursor one row down and shows the new row number.
    void posunNaDalsiRadek();

    Form1& f;
};

// Tells the user that a write could not reach the song: its window or the component is gone, or a cell
// was refused.
void msgWriteFailure(const Failure& failure);
