#pragma once

#include <QList>
#include <QPoint>
#include <Qt>

class Control;
class QWidget;

// Drags `control` of the shown top-level `window` with real mouse events through the window system's
// queue: a press of `button` on the control's middle, a move by each offset of `pathTwips` in turn (from the
// press point, in twips; whole pixels of 15 twips), then the release at the last one. Returns the control's
// Left and Top seen after each move. An empty path is a click.
QList<QPoint> dragWithMouse(QWidget& window, Control& control, const QList<QPoint>& pathTwips,
                            Qt::MouseButton button = Qt::LeftButton);

// Drags a note or sign picture of the shown `window` with the mouse onto the entry staff and lets it go
// where it snaps to Top `snapped`.
void dropOnStaff(QWidget& window, Control& picture, int snapped, Qt::MouseButton button = Qt::LeftButton);
