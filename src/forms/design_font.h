#pragma once

#include <QFont>

// The face the window designs are measured for: a compact sans-serif of 8 points, as close to the
// designs' own as the desktop offers.
QFont designFont();

// Gives the application the style and face the window designs are drawn for.
void applyDesignLook();
