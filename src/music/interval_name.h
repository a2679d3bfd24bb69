#pragma once

#include <QString>

// The Czech name of an interval of `kroky` scale steps, up ("vrchní") or down ("spodní").
QString DejNazevIntervalu(int kroky);
