#pragma once

#include "forms/control.h"

// Lets the pointer carry `ovladac` from the press under way until its mouse button is released, and
// returns then, with Left and Top where the control was let go (unchanged when the pointer did not move).
// `x`, `y` are the press's twips within the control.
void TahniOvladac(Control& ovladac, int x, int y);

// True while the press being reported still holds `button`. Qt reports a press once more after a drag that
// ran inside it has ended; that late report starts nothing.
bool pressUnderWay(MouseButton button);
