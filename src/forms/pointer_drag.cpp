#include "forms/pointer_drag.h"

#include "forms/control.h"
#include "forms/twips.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Follows the pointer with one control until the button that started the drag comes up.
class PointerFollower : public QObject {
public:
    PointerFollower(Control& control, QPoint pressedAt, Qt::MouseButtons buttons)
        : control_(control), host_(control.host()), pressedAt_(pressedAt), buttons_(buttons),
          startLeft_(control.left()), startTop_(control.top()) {}

    // Runs until the drag ends.
    void exec() {
        if (!host_ || buttons_ == Qt::NoButton)
            return;
        control_.bringToFront();
        host_->installEventFilter(this);
        connect(host_, &QObject::destroyed, &loop_, &QEventLoop::quit);
        loop_.exec();
        if (host_)
            host_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress: // another button while dragging starts nothing new
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            follow(mouse);
            if (!(mouse.buttons() & buttons_)) // released, here or where the release went astray
                loop_.quit();
            return true;
        }
        case QEvent::Hide:
            loop_.quit();
            return false;
        default:
            return false;
        }
    }

private:
    // Moves the control by as many twips as the pointer moved since the press.
    void follow(const QMouseEvent& mouse) {
        const QPoint position = mouse.position().toPoint();
        const QPoint at = (control_.widget() ? host_->mapToParent(position) : position) - pressedAt_;
        control_.move(startLeft_ + twips::fromPixels(at.x()), startTop_ + twips::fromPixels(at.y()),
                      control_.width(), control_.height());
    }

    Control& control_;
    QPointer<QWidget> host_; // the control's own widget, or the container that draws it
    QPoint pressedAt_;       // the press in the container's pixels
    Qt::MouseButtons buttons_;
    int startLeft_;
    int startTop_;
    QEventLoop loop_;
};

} // namespace

void TahniOvladac(Control& ovladac, int x, int y) {
    const QPoint pressedAt = ovladac.pixelRect().topLeft() + QPoint(x / twips::perPixel, y / twips::perPixel);
    PointerFollower(ovladac, pressedAt, QGuiApplication::mouseButtons()).exec();
}

bool pressUnderWay(MouseButton button) {
    return QGuiApplication::mouseButtons().testFlag(static_cast<Qt::MouseButton>(button));
}
