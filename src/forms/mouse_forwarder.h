#pragma once

#include <QObject>

class Control;

// Reports a widget's mouse presses, moves, releases and double clicks to the control's events; the widget
// owns it.
class MouseForwarder : public QObject {
public:
    MouseForwarder(QObject* widget, Control& control, bool clickOnRelease);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Control& control_;
    bool clickOnRelease_;
    // The release that ends a double click makes no click of its own.
    bool afterDoubleClick_ = false;
};
