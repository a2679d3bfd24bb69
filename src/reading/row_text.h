#pragma once

#include <QString>

// The values of the nine cells of row `row` of the active sheet from column `first` on ('B' gives B..J),
// each as text, joined by single blanks.
QString nineCellsText(char first, int row);
