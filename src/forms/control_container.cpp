/*
 * Keeps the windowless controls in a vector ordered back to front, draws them over the container's
 * own look, and routes mouse and tooltip events to them. The last element is frontmost: raise
 * moves a control to the end, controlAt searches from the end, and paintEvent paints from the
 * start so later controls cover earlier ones. A fresh press stores its target in pressed_, which
 * then receives the moves and releases until every button is up.
 */
#include "forms/control_container.h"

#include "forms/painted_controls.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

ControlContainer::ControlContainer(QWidget* parent) : QWidget(parent) {}

ControlContainer::~ControlContainer() = default;

void ControlContainer::add(WindowlessControl* control) {
    controls_.push_back(control);
}

void ControlContainer::remove(WindowlessControl* control) {
    // Clearing pressed_ keeps a removed control from receiving the rest of a press already under
    // way.
    std::erase(controls_, control);
    if (pressed_ == control)
        pressed_ = nullptr;
}

void ControlContainer::raise(WindowlessControl* control) {
    const auto at = std::ranges::find(controls_, control);
    // rotate puts the control last and shifts the ones after it one place back, keeping the others
    // in their order.
    if (at != controls_.end())
        std::rotate(at, at + 1, controls_.end());
}

WindowlessControl* ControlContainer::controlAt(QPoint point) const {
    const auto at =
        std::find_if(controls_.rbegin(), controls_.rend(), [point](const WindowlessControl* control) {
            // Searching from the back makes the frontmost matching control win.
            return control->takesMouse() && control->rectInHost().contains(point);
        });
    return at == controls_.rend() ? nullptr : *at;
}

bool ControlContainer::event(QEvent* event) {
    // Events the controls take stop here; all others get QWidget's usual handling.
    return takeForControls(event) || QWidget::event(event);
}

bool ControlContainer::takeForControls(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return forwardMouse(event);
    case QEvent::ToolTip:
        return showToolTip(event);
    default:
        return false;
    }
}

bool ControlContainer::forwardMouse(QEvent* event) {
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    // A press is fresh only when its button is the only one held. For example, with left held and
    // then right pressed, buttons() is left|right and button() is right, so the target of the left
    // press is kept.
    const bool freshPress =
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        mouse.buttons() == mouse.button();
    // A press that a child widget let pass to its parent is not meant for the controls below it.
    if (freshPress) {
        const QPoint at = mouse.position().toPoint();
        pressed_ = childAt(at) ? nullptr : controlAt(at);
    }
    WindowlessControl* target = pressed_;
    // pressed_ is let go only once no button stays held, yet that final release still reaches the
    // target read just above.
    if (event->type() == QEvent::MouseButtonRelease && mouse.buttons() == Qt::NoButton)
        pressed_ = nullptr;
    if (!target)
        return false;
    // A disabled control takes its events and does nothing with them.
    if (target->enabled())
        target->forwardMouse(*event);
    // Returning true even for a disabled target keeps the event from being handled by the
    // container itself.
    return true;
}

bool ControlContainer::showToolTip(QEvent* event) {
    const auto& help = static_cast<const QHelpEvent&>(*event);
    // A child widget there was asked first and showed none: nothing below it shows one.
    if (childAt(help.pos())) {
        QToolTip::hideText();
        return true;
    }
    const WindowlessControl* control = controlAt(help.pos());
    if (!control)
        return false;
    if (control->toolTipText().isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help.globalPos(), control->toolTipText(), this, control->rectInHost());
    return true;
}

void ControlContainer::paintEvent(QPaintEvent* event) {
    const QRegion& region = event->region();
    const QRect bounds = region.boundingRect();
    // With a single rectangle the region equals its bounding box, so the cheaper rectangle tests
    // below are enough.
    const bool simple = region.rectCount() == 1;
    QPainter painter(this);
    paintOwn(painter, region);
    painter.setRenderHint(QPainter::Antialiasing);
    for (WindowlessControl* control : controls_) {
        const QRect rect = control->rectInHost();
        // Empty controls and controls outside the repainted region are skipped.
        if (rect.isEmpty() || !bounds.intersects(rect) || (!simple && !region.intersects(rect)))
            continue;
        // painting learns whether the control lies wholly inside the repainted area; for example,
        // a control at 10,10 of size 20x20 under a single-rectangle region bounded by 0,0 and
        // 100x100 counts as whole.
        control->painting(simple ? bounds.contains(rect) : (QRegion(rect) - region).isEmpty());
        control->paint(painter, rect);
    }
}

void ControlContainer::paintOwn(QPainter& /*painter*/, const QRegion& /*region*/) {}
