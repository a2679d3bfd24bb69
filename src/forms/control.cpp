/*
 * Keeps a control's stored properties and its optional Qt widget in step. Each setter stores the
 * value, returns early when nothing changed, and calls a sync hook; subclasses override the hooks,
 * and by default the hooks push the value to the widget when there is one. attach records the
 * widget and the hiding mode and runs the hooks once, so the widget matches the properties from
 * then on. Place and size are kept in twips and turned into pixels only when the widget is placed.
 */
#include "forms/control.h"

#include "forms/twips.h"

Control::Control(QString name, int index, OleColor backColor, OleColor foreColor)
    : name_(std::move(name)), index_(index), backColor_(backColor), foreColor_(foreColor) {}

// widget_ is a QPointer, so a widget that its parent already destroyed reads as null here and is
// not deleted a second time.
Control::~Control() {
    delete widget_;
}

void Control::attach(QWidget* widget, Hiding hiding) {
    widget_ = widget;
    hiding_ = hiding;
    // The control takes its starting font from the widget rather than pushing its own, which is
    // why syncFont is not among the calls below.
    font_ = widget->font();
    syncPlace();
    syncCaption();
    syncColors();
    syncPicture();
    // A collapsing control stays shown even while hidden, because syncPlace above has already
    // given it no size.
    widget->setVisible(visible_ || hiding_ == Hiding::Collapse);
}

QRect Control::pixelRect() const {
    return {twips::toPixels(left_), twips::toPixels(top_), twips::toPixels(width_), twips::toPixels(height_)};
}

QRect Control::rectInHost() const {
    return widget_ ? widget_->rect() : QRect();
}

// Places the widget at the control's pixels, with no size while a collapsing control is hidden.
void Control::syncPlace() {
    if (widget_)
        widget_->setGeometry(collapsed() ? QRect(pixelRect().topLeft(), QSize(0, 0)) : pixelRect());
}

void Control::syncVisible() {
    // For a collapsing control, visibility is carried only by the geometry, so the widget's
    // visible flag is never touched.
    if (hiding_ == Hiding::Collapse)
        syncPlace();
    else if (widget_)
        widget_->setVisible(visible_);
}

void Control::syncEnabled() {
    if (widget_)
        widget_->setEnabled(enabled_);
}

void Control::syncFont() {
    if (widget_)
        widget_->setFont(font_);
}

void Control::syncToolTip() {
    if (widget_)
        widget_->setToolTip(toolTip_);
}

void Control::move(int left, int top, int width, int height) {
    // An unchanged place returns at once, so setLeft, setTop and the like with their current
    // values cause no geometry work.
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // While collapsed the widget keeps its zero size; the new place reaches it through syncPlace
    // when syncVisible runs on showing it again.
    if (!collapsed())
        syncPlace();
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
    syncVisible();
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    syncEnabled();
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
    syncFont();
}

void Control::setToolTipText(const QString& text) {
    toolTip_ = text;
    syncToolTip();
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
