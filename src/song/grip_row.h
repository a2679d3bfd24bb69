#pragma once

#include <QString>

// The columns of a grip row: one worksheet row per grip, grip 1 in row 1.
namespace GripRow {

inline constexpr char Syllable = 'A';  // the lyric syllable
inline constexpr char FirstTone = 'B'; // tone names in ascending order, B..H, without gaps
inline constexpr char LastTone = 'H';
inline constexpr char Direction = 'I'; // "Tlak" or "Tah"
inline constexpr char FirstBass = 'M'; // bass names, M..S
inline constexpr char LastBass = 'S';
inline constexpr char Fingering = 'V'; // the fingering marks
inline constexpr char Key = 'W';       // the key the grip was written in

// The address of `column` in worksheet row `row` ("B12").
inline QString cell(char column, qint64 row) {
    return QString(QLatin1Char(column)) + QString::number(row);
}

// The cells of `column` from row `first` to row `last` ("B1:B500").
inline QString cells(char column, qint64 first, qint64 last) {
    return cell(column, first) + QLatin1Char(':') + cell(column, last);
}

} // namespace GripRow
