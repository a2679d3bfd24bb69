/*
 * Implements controls that draw themselves with QPainter: windowless ones painted by their
 * ControlContainer, and painted containers that own a PaintedWidget. A change of look does not
 * repaint at once; changedLook queues the control in the shared RepaintQueue, which on the next
 * update request calls bringUpToDate. That compares the current Look with the one last shown and
 * repaints only when they differ. painting records what the screen holds after each paint, so that
 * comparison reflects the screen.
 */
#include "forms/painted_controls.h"

#include "forms/mouse_forwarder.h"
#include "forms/twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <vector>

namespace {

// The painted controls whose look changed during the current command. A window's update request brings
// them up to date first, so that they repaint in the same pass as everything else that changed.
class RepaintQueue : public QObject {
public:
    static RepaintQueue& instance() {
        static RepaintQueue queue;
        return queue;
    }

    // Only the first control of a batch installs the filter and posts an update request at low
    // priority, so it comes after the other events already queued; later additions share that same
    // request.
    void add(PaintedControl* control, QWidget* window) {
        if (pending_.empty()) {
            QCoreApplication::instance()->installEventFilter(this);
            QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        }
        pending_.push_back(control);
    }

    void remove(PaintedControl* control) { std::erase(pending_, control); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && !pending_.empty()) {
            // pending_ is swapped out before the loop, so controls queued during bringUpToDate
            // start a new batch instead of altering the vector being walked.
            const std::vector<PaintedControl*> due = std::exchange(pending_, {});
            for (PaintedControl* control : due)
                control->bringUpToDate();
        }
        // Returning false lets every update request go on to its target.
        return false;
    }

private:
    std::vector<PaintedControl*> pending_;
};

// The widget of a painted container: draws the control as its own look below its controls and reports its
// mouse events.
class PaintedWidget : public ControlContainer {
public:
    PaintedWidget(QWidget* parent, PaintedControl& control)
        : ControlContainer(parent), control_(control), mouse_(control, true) {}

protected:
    bool event(QEvent* event) override {
        // The windowless controls inside are served first; any other event is reported as the
        // painted control's own mouse event and still gets QWidget's handling.
        if (takeForControls(event))
            return true;
        mouse_.forward(*event, rect());
        return QWidget::event(event);
    }

    void paintOwn(QPainter& painter, const QRegion& region) override {
        // The control counts as painted whole only when the repainted region covers the widget's
        // entire rect.
        control_.painting((QRegion(rect()) - region).isEmpty());
        control_.paint(painter, rect());
    }

private:
    PaintedControl& control_;
    MouseForwarder mouse_;
};

void paintBorder(QPainter& painter, const QRect& rect) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // The rect shrinks by one pixel on the right and bottom so that a one-pixel pen stays inside
    // it.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace

PaintedControl::PaintedControl(QString name, int index, OleColor backColor, OleColor foreColor)
    : Control(std::move(name), index, backColor, foreColor) {}

PaintedControl::~PaintedControl() {
    // A control still queued is taken out of the queue so that it is not called after it is
    // destroyed.
    if (pending_)
        RepaintQueue::instance().remove(this);
}

PaintedControl::Look PaintedControl::look() const {
    // Only these five values decide whether a queued change needs a repaint; the border and
    // alignment setters below call repaint themselves.
    return {picture().name(), caption(), backColor(), foreColor(), shownArea()};
}

bool PaintedControl::onScreen() const {
    return widget() && widget()->isVisible();
}

void PaintedControl::changedLook() {
    // Each control has at most one queue entry; further changes before the update request fold
    // into it.
    if (pending_)
        return;
    // Off screen nothing is queued, and forgetting the shown Look makes the next bringUpToDate see
    // a change.
    if (!onScreen()) {
        shown_.reset();
        return;
    }
    pending_ = true;
    RepaintQueue::instance().add(this, host()->window());
}

void PaintedControl::bringUpToDate() {
    pending_ = false;
    const Look now = look();
    // Nothing differs from what was last shown, so no repaint.
    if (shown_ == now)
        return;
    // The area last shown is passed on so that the old place can be cleared; with no Look shown it
    // is an empty rect.
    const QRect before = shown_ ? shown_->area : QRect();
    shown_ = now;
    refresh(before);
}

void PaintedControl::refresh(const QRect& /*before*/) {
    repaint();
}

void PaintedControl::painting(bool whole) {
    // A paint while a change is queued may show a mix of old and new, so the shown Look is only
    // marked stale; a whole paint with nothing queued records the current Look, and a partial one
    // changes nothing.
    if (pending_) {
        if (shown_)
            shown_->stale = true;
    } else if (whole) {
        shown_ = look();
    }
}

WindowlessControl::WindowlessControl(ControlContainer* container, QString name, int index, OleColor backColor,
                                     OleColor foreColor)
    : PaintedControl(std::move(name), index, backColor, foreColor), container_(container),
      mouse_(*this, true) {
    // The control starts with its container's font and joins the container's list at the front.
    setFont(container->font());
    container->add(this);
}

WindowlessControl::~WindowlessControl() {
    // The container forgets the control and repaints the area it covered.
    if (container_) {
        container_->remove(this);
        container_->update(shownArea());
    }
}

QWidget* WindowlessControl::host() const {
    return container_;
}

void WindowlessControl::bringToFront() {
    if (container_)
        container_->raise(this);
    // Raising changes only the drawing order, not any stored look, so the repaint is asked for
    // here.
    repaint();
}

void WindowlessControl::forwardMouse(const QEvent& event) {
    // The event's position is in container pixels, so pixelRect is the area to measure from.
    mouse_.forward(event, pixelRect());
}

void WindowlessControl::repaint() {
    if (container_)
        container_->update(shownArea());
}

// A control in a container that is not shown has nothing to repaint: the container draws it whole when it
// is shown.
bool WindowlessControl::onScreen() const {
    return container_ && container_->isVisible();
}

void WindowlessControl::refresh(const QRect& before) {
    if (!container_)
        return;
    // Both the old and the new area are repainted, so a moved or resized control leaves no trace
    // behind.
    container_->update(before);
    container_->update(shownArea());
}

PaintedContainer::PaintedContainer(QWidget* container, QString name, int index, Hiding hiding)
    : PaintedControl(std::move(name), index, oleColor::buttonFace, oleColor::windowText) {
    // The PaintedWidget becomes a child of the given container, and the Control base deletes it in
    // its destructor.
    attach(new PaintedWidget(container, *this), hiding);
}

ControlContainer* PaintedContainer::container() const {
    // The widget set by the constructor is a PaintedWidget, which is a ControlContainer.
    return static_cast<ControlContainer*>(widget());
}

Image::Image(ControlContainer* container, QString name, int index)
    : WindowlessControl(container, std::move(name), index, oleColor::buttonFace, oleColor::windowText) {}

void Image::paint(QPainter& painter, const QRect& rect) const {
    picture().paintCached(painter, rect);
}

PictureBox::PictureBox(QWidget* container, QString name, int index)
    : PaintedContainer(container, std::move(name), index, Hiding::Collapse) {}

void PictureBox::paint(QPainter& painter, const QRect& rect) const {
    // Without the fill, whatever lies behind the widget shows through.
    if (!transparent_)
        painter.fillRect(rect, oleColor::toQColor(backColor()));
    picture().paintCached(painter, rect);
    // The border goes on last, over the picture.
    if (border_)
        paintBorder(painter, rect);
}

void PictureBox::setBorder(bool border) {
    if (border == border_)
        return;
    border_ = border;
    repaint();
}

void PictureBox::setTransparent(bool transparent) {
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    repaint();
}

Label::Label(ControlContainer* container, QString name, int index)
    : WindowlessControl(container, std::move(name), index, oleColor::buttonFace, oleColor::windowText) {}

void Label::paint(QPainter& painter, const QRect& rect) const {
    if (!transparent_)
        painter.fillRect(rect, oleColor::toQColor(backColor()));
    if (border_)
        paintBorder(painter, rect);
    if (caption().isEmpty())
        return;
    QString text = caption();
    // Carriage returns, alone or before a line feed, become line feeds so that drawText breaks
    // lines there; for example a\r\nb and a\rb both become a\nb.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A disabled label draws its text in the inactive border colour.
    painter.setPen(oleColor::toQColor(enabled() ? foreColor() : oleColor::inactiveBorder));
    painter.setFont(font());
    const int mnemonic = useMnemonic_ ? Qt::TextShowMnemonic : 0;
    // One pixel of margin on each side, with text wrapping at words within it.
    painter.drawText(rect.adjusted(1, 0, -1, 0), static_cast<int>(alignment_) | Qt::TextWordWrap | mnemonic,
                     text);
}

void Label::setAlignment(Qt::Alignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    repaint();
}

void Label::setTransparent(bool transparent) {
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    repaint();
}

void Label::setUseMnemonic(bool useMnemonic) {
    useMnemonic_ = useMnemonic;
    repaint();
}

void Label::setBorder(bool border) {
    if (border == border_)
        return;
    border_ = border;
    repaint();
}

Line::Line(ControlContainer* container, QString name, int index)
    : WindowlessControl(container, std::move(name), index, oleColor::buttonFace, oleColor::windowText) {
    // A line takes no mouse, so controlAt looks past it to what lies below.
    setTakesMouse(false);
}

void Line::setEnds(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // One pixel's worth of twips is added to each side so that a horizontal or vertical line still
    // has a non-empty rect, which paintEvent would otherwise skip. Example: ends 0,0 and 1500,0
    // give left 0, top 0, width 1500 plus twips::perPixel and height twips::perPixel.
    move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + twips::perPixel,
         std::abs(y2 - y1) + twips::perPixel);
    repaint();
}

void Line::paint(QPainter& painter, const QRect& rect) const {
    // Antialiasing is turned off for a crisp one-pixel line and then restored, because the
    // container set it on the painter that all its controls share.
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(oleColor::toQColor(foreColor()), 1));
    const int ox = std::min(x1_, x2_);
    const int oy = std::min(y1_, y2_);
    // The ends are measured from the box's top-left corner, so a line drawn in either direction
    // stays inside rect.
    painter.drawLine(rect.left() + twips::toPixels(x1_ - ox), rect.top() + twips::toPixels(y1_ - oy),
                     rect.left() + twips::toPixels(x2_ - ox), rect.top() + twips::toPixels(y2_ - oy));
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

// A hidden frame hides its widget, so that the controls in it leave the focus chain too.
Frame::Frame(QWidget* container, QString name, int index)
    : PaintedContainer(container, std::move(name), index, Hiding::Hide) {}

void Frame::paint(QPainter& painter, const QRect& rect) const {
    painter.fillRect(rect, oleColor::toQColor(backColor()));
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.setBrush(Qt::NoBrush);
    // With a caption, the frame's top edge drops to half the text height so that the caption sits
    // across it.
    const int textHeight = caption().isEmpty() ? 0 : painter.fontMetrics().height() / 2;
    painter.drawRect(rect.adjusted(0, textHeight, -1, -1));
    if (caption().isEmpty())
        return;
    painter.setFont(font());
    // The caption box starts 6 pixels in and is 4 pixels wider than the text; filling it with the
    // back colour erases the border line behind the text.
    const QRect textRect(6, 0, painter.fontMetrics().horizontalAdvance(caption()) + 4,
                         painter.fontMetrics().height());
    painter.fillRect(textRect, oleColor::toQColor(backColor()));
    painter.setPen(oleColor::toQColor(foreColor()));
    painter.drawText(textRect, Qt::AlignCenter, caption());
}
