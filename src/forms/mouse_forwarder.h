#pragma once

class Control;
class QEvent;
class QWidget;

// Reports a widget's mouse presses, moves, releases and double clicks to the control's events; the widget
// holds it and hands it every event before handling the event itself.
class MouseForwarder {
public:
    MouseForwarder(Control& control, bool clickOnRelease);

    // Reports `event` of `widget` to the control when it is one of the mouse events.
    void forward(const QWidget& widget, const QEvent& event);

private:
    Control& control_;
    bool clickOnRelease_;
    // The release that ends a double click makes no click of its own.
    bool afterDoubleClick_ = false;
};
