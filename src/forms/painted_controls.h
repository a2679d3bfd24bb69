#pragma once

#include "forms/control.h"

#include <QWidget>

// A control drawn by the layer itself: pictures, labels, lines and frames.
class PaintedControl : public Control {
public:
    // Draws the control into its widget's rectangle.
    virtual void paint(QPainter& painter, const QRect& rect) const = 0;

protected:
    PaintedControl(QWidget* container, QString name, int index, OleColor backColor, OleColor foreColor,
                   Hiding hiding = Hiding::Collapse);
    void syncCaption() override { repaint(); }
    void syncColors() override { repaint(); }
    void syncPicture() override { repaint(); }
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
