#pragma once

#include <QtGlobal>

// Puts the active cell of the song into column B of its row; a failure is reported and the cursor stays.
void VyberSloupecB();
// A worksheet row as the window keeps it (a 16-bit number); failure 6 for a row beyond that range.
qint16 rowNumber16(qint64 row);
