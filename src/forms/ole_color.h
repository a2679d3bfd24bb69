#pragma once

#include <QColor>
#include <QtGlobal>

// A colour as the window design stores it: &H00BBGGRR, or &H800000xx for a system colour by its index.
using OleColor = quint32;

namespace oleColor {
constexpr OleColor windowText = 0x80000008;
constexpr OleColor captionText = 0x80000009;
constexpr OleColor inactiveBorder = 0x8000000B;
constexpr OleColor highlight = 0x8000000D;
constexpr OleColor buttonFace = 0x8000000F;
constexpr OleColor black = 0x000000;
constexpr OleColor white = 0xFFFFFF;
constexpr OleColor red = 0x0000FF;

// The colour to paint with; system colours come from the desktop palette.
QColor toQColor(OleColor color);
} // namespace oleColor
