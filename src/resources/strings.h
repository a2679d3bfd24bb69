#pragma once

#include <QString>

// The program's string resource `id`: 101..125 the lettered button numbering, 5420..7340 in steps of 60 the
// natural note name at each entry-staff Top (id = Top − 2640). Another id throws Failure 326.
QString loadResString(int id);
