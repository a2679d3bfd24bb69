#pragma once

#include "forms/ole_color.h"
#include "forms/picture.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// Mouse buttons as the window's mouse events report them.
enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

// A control of a window: its place and size in whole twips, its look and its events. A windowed control
// has a Qt widget of its own, kept in step; a windowless one is drawn by its container.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The design name and the index in its control array (-1 when not in an array).
    const QString& name() const { return name_; }
    int index() const { return index_; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int value) { move(value, top_, width_, height_); }
    void setTop(int value) { move(left_, value, width_, height_); }
    void setWidth(int value) { move(left_, top_, value, height_); }
    void setHeight(int value) { move(left_, top_, width_, value); }
    void move(int left, int top, int width, int height);
    // The control's rectangle in pixels within its container.
    QRect pixelRect() const;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor color);
    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor color);
    const QFont& font() const { return font_; }
    void setFont(const QFont& font);
    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    const QString& toolTipText() const { return toolTip_; }
    void setToolTipText(const QString& text);
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

    // Puts the control in front of its siblings.
    virtual void bringToFront();

    // The control's own widget; none for a windowless control.
    QWidget* widget() const { return widget_; }
    // The widget that shows the control and receives its mouse events: its own, or the container that
    // draws it; and the control's rectangle in that widget's pixels.
    virtual QWidget* host() const { return widget_; }
    virtual QRect rectInHost() const;

    // Events, wired by the window to its handlers. Mouse positions are twips within the control.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(MouseButton, int x, int y)> onMouseDown;
    std::function<void(MouseButton, int x, int y)> onMouseMove;
    std::function<void(MouseButton, int x, int y)> onMouseUp;

protected:
    // How a hidden control leaves the screen: its widget hidden, or kept shown with no size, which spares
    // the window system the work of hiding and showing it.
    enum class Hiding { Hide, Collapse };

    Control(QString name, int index, OleColor backColor, OleColor foreColor);
    // Takes the widget that shows this control and brings it in step with the properties.
    void attach(QWidget* widget, Hiding hiding = Hiding::Hide);
    // Called after a property changed so the screen shows it; by default the widget is kept in step.
    virtual void syncCaption() {}
    virtual void syncColors() {}
    virtual void syncPicture() {}
    virtual void syncPlace();
    virtual void syncVisible();
    virtual void syncEnabled();
    virtual void syncFont();
    virtual void syncToolTip();
    virtual void repaint();

private:
    bool collapsed() const { return hiding_ == Hiding::Collapse && !visible_; }

    QString name_;
    int index_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QString caption_;
    bool visible_ = true;
    bool enabled_ = true;
    OleColor backColor_;
    OleColor foreColor_;
    QFont font_;
    QString tag_;
    QString toolTip_;
    Picture picture_;
    QPointer<QWidget> widget_;
    Hiding hiding_ = Hiding::Hide;
};
