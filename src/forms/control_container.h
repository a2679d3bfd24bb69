#pragma once

#include <QWidget>
#include <vector>

class WindowlessControl;

// A widget that holds controls: its windowed controls are child widgets, its windowless ones it draws
// itself, below the child widgets, in their order front to back, and hands them their mouse events.
class ControlContainer : public QWidget {
public:
    explicit ControlContainer(QWidget* parent = nullptr);
    ~ControlContainer() override;

    void add(WindowlessControl* control);
    void remove(WindowlessControl* control);
    // Puts `control` in front of the other windowless controls.
    void raise(WindowlessControl* control);

    // The frontmost shown windowless control at `point` that takes the mouse, if any.
    WindowlessControl* controlAt(QPoint point) const;

protected:
    bool event(QEvent* event) override;
    // Hands the mouse events and tooltip requests meant for a windowless control to it; false when the
    // event is not one of them. A tooltip request is taken by whatever takes the mouse there: a child
    // widget or a windowless control shows its own tooltip or none.
    bool takeForControls(QEvent* event);
    void paintEvent(QPaintEvent* event) override;
    // Draws the container's own look below its controls (nothing by default).
    virtual void paintOwn(QPainter& painter, const QRegion& region);

private:
    // Hands a mouse event to the windowless control it is meant for; false when there is none.
    bool forwardMouse(QEvent* event);
    bool showToolTip(QEvent* event);

    std::vector<WindowlessControl*> controls_;
    // The control that took the press under way: it receives the moves and the release.
    WindowlessControl* pressed_ = nullptr;
};
