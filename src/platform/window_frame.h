#pragma once

#include <QRect>

class QWidget;

// Windows placed by their frames (title bar and borders included) inside a screen's available area.
namespace windowFrame {

// Waits a moment at most until the window manager has framed the shown window, so that its frame is known.
void waitForFrame(const QWidget& window);
// The available area of the window's screen (the primary screen's when it is on none).
QRect availableArea(const QWidget& window);
// Sizes and moves the window so that its frame covers `frame`.
void setFrame(QWidget& window, const QRect& frame);
// The frame, at least `minWidth` wide and the area's full height, for a window beside `mainFrame` on the
// side with more room; where that room is narrower it covers the main window's edge, never leaving the area.
QRect besideFrame(const QRect& area, const QRect& mainFrame, int minWidth);

} // namespace windowFrame
