#include "forms/form.h"

#include "forms/twips.h"

#include <QCloseEvent>
#include <QMenuBar>

Form::Form(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this)) {
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
}

void Form::setClientSize(int widthTwips, int heightTwips) {
    client_->setFixedSize(twips::toPixels(widthTwips), twips::toPixels(heightTwips));
}

void Form::setTopmost(bool topmost) {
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
    event->accept();
}
