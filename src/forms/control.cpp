#include "forms/control.h"

#include "forms/twips.h"

Control::Control(QString name, int index, OleColor backColor, OleColor foreColor)
    : name_(std::move(name)), index_(index), backColor_(backColor), foreColor_(foreColor) {}

Control::~Control() {
    delete widget_;
}

void Control::attach(QWidget* widget, Hiding hiding) {
    widget_ = widget;
    hiding_ = hiding;
    font_ = widget->font();
    place();
    syncCaption();
    syncColors();
    syncPicture();
    widget->setVisible(visible_ || hiding_ == Hiding::Collapse);
}

void Control::place() {
    if (!widget_)
        return;
    const int shown = collapsed() ? 0 : 1;
    widget_->setGeometry(twips::toPixels(left_), twips::toPixels(top_), shown * twips::toPixels(width_),
                         shown * twips::toPixels(height_));
}

void Control::move(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (!collapsed())
        place();
}

void Control::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    syncCaption();
}

void Control::setVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    if (hiding_ == Hiding::Collapse)
        place();
    else if (widget_)
        widget_->setVisible(visible);
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (widget_)
        widget_->setEnabled(enabled);
}

void Control::setBackColor(OleColor color) {
    if (color == backColor_)
        return;
    backColor_ = color;
    syncColors();
}

void Control::setForeColor(OleColor color) {
    if (color == foreColor_)
        return;
    foreColor_ = color;
    syncColors();
}

void Control::setFont(const QFont& font) {
    font_ = font;
    if (widget_)
        widget_->setFont(font);
}

void Control::setToolTipText(const QString& text) {
    toolTip_ = text;
    if (widget_)
        widget_->setToolTip(text);
}

void Control::setPicture(const Picture& picture) {
    if (picture == picture_)
        return;
    picture_ = picture;
    syncPicture();
}

void Control::bringToFront() {
    if (widget_)
        widget_->raise();
}

void Control::repaint() {
    if (widget_)
        widget_->update();
}
