#include "forms/control.h"

#include "forms/twips.h"

Control::Control(QString name, int index, OleColor backColor, OleColor foreColor)
    : name_(std::move(name)), index_(index), backColor_(backColor), foreColor_(foreColor) {}

Control::~Control() {
    delete widget_;
}

void Control::attach(QWidget* widget) {
    widget_ = widget;
    font_ = widget->font();
    widget->setGeometry(twips::toPixels(left_), twips::toPixels(top_), twips::toPixels(width_),
                        twips::toPixels(height_));
    syncCaption();
    syncColors();
    syncPicture();
    widget->setVisible(visible_);
}

void Control::move(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (widget_)
        widget_->setGeometry(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
                             twips::toPixels(height));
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
    if (widget_)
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
