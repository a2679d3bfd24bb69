/*
 * Turns a stored colour into a QColor. A value with the top bit clear is read as red, green and
 * blue bytes from low to high; otherwise its low byte picks a system colour, mostly taken from the
 * application palette.
 */
#include "forms/ole_color.h"

#include <QApplication>
#include <QPalette>

namespace oleColor {

QColor toQColor(OleColor color) {
    // Example: 0x0000FF gives red 255, green 0, blue 0.
    if ((color & 0x80000000u) == 0)
        return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                      static_cast<int>((color >> 16) & 0xFF));
    const QPalette palette = QApplication::palette();
    switch (color & 0xFF) {
    case 5: // window background
        return palette.color(QPalette::Base);
    case 8: // window text
        return Qt::black;
    case 9: // caption text
        return Qt::white;
    case 11: // inactive border
        return QColor(0xD4, 0xD0, 0xC8);
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 14: // highlight text
        return palette.color(QPalette::HighlightedText);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    // A system index not listed above falls back to the palette's window colour.
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace oleColor
