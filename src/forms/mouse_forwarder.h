#pragma once

class Control;
class QEvent;
class QRect;

// Reports mouse presses, moves, releases and double clicks to a control's events; the widget that receives
// them (the control's own, or the container that draws it) hands it every event meant for the control.
class MouseForwarder {
public:
    MouseForwarder(Control& control, bool clickOnRelease);

    // Reports `event` to the control when it is one of the mouse events; `area` is the control's rectangle
    // in the coordinates of the event's position.
    void forward(const QEvent& event, const QRect& area);

private:
    Control& control_;
    bool clickOnRelease_;
    // The release that ends a double click makes no click of its own.
    bool afterDoubleClick_ = false;
};
