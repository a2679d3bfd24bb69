/*
 * A main window whose central widget is a ControlContainer client area. Sizes are given and read
 * in twips and converted at the edges, and the close and resize events are reported through
 * onUnload and onResize.
 */
#include "forms/form.h"

#include "forms/twips.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QResizeEvent>

Form::Form(QWidget* parent) : QMainWindow(parent), client_(new ControlContainer(this)) {
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
}

void Form::setClientSize(int widthTwips, int heightTwips) {
    // A fixed size pins the client area, so the user cannot resize the window until resizeClient
    // lifts the bounds.
    client_->setFixedSize(twips::toPixels(widthTwips), twips::toPixels(heightTwips));
}

void Form::resizeClient(int widthTwips, int heightTwips) {
    // These two lines undo any fixed size that setClientSize set.
    client_->setMinimumSize(0, 0);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The menu bar sits above the central widget, so its height is added to make the client area,
    // not the whole window, the size asked for.
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    resize(twips::toPixels(widthTwips), twips::toPixels(heightTwips) + menuHeight);
}

int Form::scaleWidth() const {
    return twips::fromPixels(client_->width());
}

int Form::scaleHeight() const {
    return twips::fromPixels(client_->height());
}

void Form::setTopmost(bool topmost) {
    // Changing window flags hides a window that is shown, so it is shown again.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (shown)
        show();
}

QMenu* Form::addMenu(const QString& caption) {
    return menuBar()->addMenu(caption);
}

std::unique_ptr<MenuItem> Form::addItem(QMenu* menu, const QString& caption, const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    return std::make_unique<MenuItem>(action);
}

void Form::closeEvent(QCloseEvent* event) {
    if (onUnload)
        onUnload();
    // The close is accepted every time; onUnload cannot cancel it.
    event->accept();
}

void Form::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (onResize)
        onResize();
}
