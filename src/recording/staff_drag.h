#pragma once

#include "forms/control.h"
#include "forms/control_array.h"

#include <QtGlobal>

class Form1;
class PictureBox;
struct StaffKind;

// The Top a picture dropped at `top` snaps to: the nearest multiple of 60 twips (of two equally near, the
// even multiple) plus the kind's `offset`.
int snapTop(int top, int offset);

// The drag of the entry staff's notes, flats, sharps and naturals: a picture follows the pointer, snaps to
// the staff or is parked beside it, and a note left on the staff presses the button read at its height.
class StaffDrag {
public:
    explicit StaffDrag(Form1& form);

    // A press on note, flat, sharp or natural picture `Index`: drags it and drops it where it is let go.
    void picNota_MouseDown(int Index, MouseButton Button, int X, int Y);
    void picBecko_MouseDown(int Index, MouseButton Button, int X, int Y);
    void picKrizek_MouseDown(int Index, MouseButton Button, int X, int Y);
    void picOdrazka_MouseDown(int Index, MouseButton Button, int X, int Y);

    // Presses the treble button of the note that note picture `k` shows on the staff and records it in
    // slot k; a note that reads as no tone of the instrument is reported and presses nothing.
    void StiskniKnoflikNoty(qint16 k);

private:
    using MouseDown = void (StaffDrag::*)(int Index, MouseButton Button, int X, int Y);
    // Sends the presses on `pictures` that start a drag to `handler`.
    void wire(const ControlArray<PictureBox>& pictures, MouseDown handler);

    // Carries picture `p` with the pointer from the press at X, Y, snaps it and parks it off the staff;
    // true when it stays on the staff.
    static bool drop(PictureBox& p, const StaffKind& kind, int X, int Y);

    Form1& f;
};
