#pragma once

#include "forms/control.h"

#include <QWidget>
#include <optional>

// A control drawn by the layer itself: pictures, labels, lines and frames. A change of its picture,
// caption or colours repaints it once the event loop runs, and only when it then looks otherwise than it
// shows: a picture taken away and given back within one command costs nothing.
class PaintedControl : public Control {
public:
    ~PaintedControl() override;

    // Draws the control into its widget's rectangle.
    virtual void paint(QPainter& painter, const QRect& rect) const = 0;

    // Repaints the widget if its look changed since it was last brought up to date (the event loop's turn).
    void bringUpToDate();
    // Tells the control that its widget is being painted, the `whole` of it or a part: a look painted in
    // the middle of a command is not taken for the one on screen, a whole one painted after it is.
    void painting(bool whole);

protected:
    PaintedControl(QWidget* container, QString name, int index, OleColor backColor, OleColor foreColor,
                   Hiding hiding = Hiding::Collapse);
    void syncCaption() override { changedLook(); }
    void syncColors() override { changedLook(); }
    void syncPicture() override { changedLook(); }

private:
    // What the common properties make the control look like.
    struct Look {
        QString picture;
        QString caption;
        OleColor back;
        OleColor fore;
        bool operator==(const Look&) const = default;
    };
    Look look() const;
    // Asks for a repaint at the event loop's turn.
    void changedLook();

    std::optional<Look> shown_;
    bool pending_ = false;
};

// A picture that fills its rectangle (an image control with stretch).
class Image : public PaintedControl {
public:
    Image(QWidget* container, QString name, int index = -1);
    void paint(QPainter& painter, const QRect& rect) const override;
};

// A picture box: a picture on an optional background, with or without a border.
class PictureBox : public PaintedControl {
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
class Label : public PaintedControl {
public:
    Label(QWidget* container, QString name, int index = -1);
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
class Line : public PaintedControl {
public:
    Line(QWidget* container, QString name, int index = -1);
    void paint(QPainter& painter, const QRect& rect) const override;

    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setEnds(int x1, int y1, int x2, int y2);

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// A captioned frame that holds controls of its own, placed in its twips.
class Frame : public PaintedControl {
public:
    Frame(QWidget* container, QString name, int index = -1);
    void paint(QPainter& painter, const QRect& rect) const override;

    // The container for the frame's own controls.
    QWidget* container() const { return widget(); }
};
