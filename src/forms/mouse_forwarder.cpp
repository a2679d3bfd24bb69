/*
 * Turns Qt mouse events into a control's MouseDown, MouseMove, MouseUp, Click and DblClick
 * callbacks, with positions in twips measured from the control's rectangle. afterDoubleClick_ is
 * the only state kept between events: it stops the release that ends a double click from also
 * firing a Click.
 */
#include "forms/mouse_forwarder.h"

#include "forms/control.h"
#include "forms/twips.h"

#include <QMouseEvent>
#include <QRect>
#include <utility>

namespace {
MouseButton buttonOf(const QMouseEvent& event) {
    // For a press or release the button that changed counts; a move has none, so the held buttons
    // count. Right outranks Middle, which outranks Left: with left and right held during a move,
    // Right is reported.
    const Qt::MouseButtons buttons =
        event.button() != Qt::NoButton ? Qt::MouseButtons(event.button()) : event.buttons();
    if (buttons & Qt::RightButton)
        return MouseButton::Right;
    if (buttons & Qt::MiddleButton)
        return MouseButton::Middle;
    return MouseButton::Left;
}
} // namespace

MouseForwarder::MouseForwarder(Control& control, bool clickOnRelease)
    : control_(control), clickOnRelease_(clickOnRelease) {}

void MouseForwarder::forward(const QEvent& event, const QRect& area) {
    const auto type = event.type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonDblClick)
        return;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    const QPoint at = mouse.position().toPoint();
    // Example: a pixel x of 30 in an area starting at 10 gives twips::fromPixels(20).
    const int x = twips::fromPixels(at.x() - area.left());
    const int y = twips::fromPixels(at.y() - area.top());
    const MouseButton button = buttonOf(mouse);
    switch (type) {
    case QEvent::MouseButtonPress:
        // A box opened by the double click may have taken its release: a new press ends the double click.
        afterDoubleClick_ = false;
        if (control_.onMouseDown)
            control_.onMouseDown(button, x, y);
        break;
    case QEvent::MouseMove:
        if (control_.onMouseMove)
            control_.onMouseMove(button, x, y);
        break;
    case QEvent::MouseButtonRelease:
        if (control_.onMouseUp)
            control_.onMouseUp(button, x, y);
        // std::exchange both tests and clears the flag, so only the one release is skipped.
        if (std::exchange(afterDoubleClick_, false))
            break;
        // Click fires only for a left release that ends inside the control, so dragging out before
        // releasing makes no click.
        if (clickOnRelease_ && button == MouseButton::Left && control_.onClick && area.contains(at))
            control_.onClick();
        break;
    case QEvent::MouseButtonDblClick:
        afterDoubleClick_ = true;
        if (control_.onDblClick)
            control_.onDblClick();
        break;
    default:
        break;
    }
}
