#pragma once

#include "forms/control.h"
#include "forms/control_container.h"
#include "forms/mouse_forwarder.h"

#include <QWidget>
#include <optional>

// A control drawn by the layer itself: pictures, labels, lines, picture boxes and frames. A change of its
// look repaints it once the event loop runs, and only when it then looks otherwise than it shows: a
// picture taken away and given back within one command costs nothing.
class PaintedControl : public Control {
public:
    ~PaintedControl() override;

    // Draws the control into `rect`, its rectangle on the painter's device.
    virtual void paint(QPainter& painter, const QRect& rect) const = 0;

    // Repaints the control if its look changed since it was last brought up to date (the event loop's
    // turn).
    void bringUpToDate();
    // Tells the control that it is being painted, the `whole` of it or a part: a look painted in the
    // middle of a command is not taken for the one on screen, a whole one painted after it is.
    void painting(bool whole);

protected:
    PaintedControl(QString name, int index, OleColor backColor, OleColor foreColor);
    void syncCaption() override { changedLook(); }
    void syncColors() override { changedLook(); }
    void syncPicture() override { changedLook(); }
    // Asks for a repaint at the event loop's turn.
    void changedLook();
    // The rectangle the control covers on its host's screen; empty when that is all of its own widget.
    virtual QRect shownArea() const { return {}; }
    // Whether the control can be seen to change now.
    virtual bool onScreen() const;
    // Repaints the control, and `before`, where it was.
    virtual void refresh(const QRect& before);

private:
    // What the common properties make the control look like.
    struct Look {
        QString picture;
        QString caption;
        OleColor back;
        OleColor fore;
        QRect area;
        // Painted in the middle of a command, so the screen may show another look.
        bool stale = false;
        bool operator==(const Look&) const = default;
    };
    Look look() const;

    std::optional<Look> shown_;
    bool pending_ = false;
};

// A control without a widget of its own, drawn by its container below the windowed controls.
class WindowlessControl : public PaintedControl {
public:
    ~WindowlessControl() override;

    QWidget* host() const override;
    QRect rectInHost() const override { return visible() ? pixelRect() : QRect(); }
    void bringToFront() override;
    // Whether the mouse reaches the control where it lies.
    bool takesMouse() const { return takesMouse_; }
    // Reports a mouse event of the container meant for this control.
    void forwardMouse(const QEvent& event);

protected:
    WindowlessControl(ControlContainer* container, QString name, int index, OleColor backColor,
                      OleColor foreColor);
    void setTakesMouse(bool takesMouse) { takesMouse_ = takesMouse; }
    void syncPlace() override { changedLook(); }
    void syncVisible() override { changedLook(); }
    void syncEnabled() override { repaint(); }
    void syncFont() override { repaint(); }
    void syncToolTip() override {}
    void repaint() override;
    QRect shownArea() const override { return rectInHost(); }
    bool onScreen() const override;
    void refresh(const QRect& before) override;

private:
    QPointer<ControlContainer> container_;
    MouseForwarder mouse_;
    bool takesMouse_ = true;
};

// A picture that fills its rectangle (an image control with stretch).
class Image : public WindowlessControl {
public:
    Image(ControlContainer* container, QString name, int index = -1);
    void paint(QPainter& painter, const QRect& rect) const override;
};

// A painted control with a widget of its own, which holds controls of its own, placed in its twips.
class PaintedContainer : public PaintedControl {
public:
    // The container for the control's own controls.
    ControlContainer* container() const;

protected:
    PaintedContainer(QWidget* container, QString name, int index, Hiding hiding);
};

// A picture box: a picture on an optional background, with or without a border.
class PictureBox : public PaintedContainer {
public:
    PictureBox(QWidget* container, QString name, int index = -1);
    void paint(QPainter& painter, const QRect& rect) const override;

    void setBorder(bool border);
    void setTransparent(bool transparent);

private:
    bool border_ = false;
    bool transparent_ = true;
};

// Text on a transparent or filled background.
class Label : public WindowlessControl {
public:
    Label(ControlContainer* container, QString name, int index = -1);
    void paint(QPainter& painter, const QRect& rect) const override;

    void setAlignment(Qt::Alignment alignment);
    void setTransparent(bool transparent);
    void setBorder(bool border);
    // Shows "&" before a letter as that letter underlined.
    void setUseMnemonic(bool useMnemonic);

private:
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    bool transparent_ = false;
    bool border_ = false;
    bool useMnemonic_ = false;
};

// A straight line from (x1, y1) to (x2, y2) in the container's twips.
class Line : public WindowlessControl {
public:
    Line(ControlContainer* container, QString name, int index = -1);
    void paint(QPainter& painter, const QRect& rect) const override;

    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setEnds(int x1, int y1, int x2, int y2);

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// A captioned frame that holds controls of its own.
class Frame : public PaintedContainer {
public:
    Frame(QWidget* container, QString name, int index = -1);
    void paint(QPainter& painter, const QRect& rect) const override;
};
