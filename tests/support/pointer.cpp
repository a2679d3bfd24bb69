#include "support/pointer.h"

#include "forms/control.h"
#include "forms/twips.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

QList<QPoint> dragWithMouse(QWidget& window, Control& control, const QList<QPoint>& pathTwips,
                            Qt::MouseButton button) {
    QWindow* handle = window.windowHandle();
    QWidget* widget = control.widget();
    const QPoint centre = widget->rect().center();
    const QPoint press = handle->mapFromGlobal(widget->mapToGlobal(centre));
    EXPECT_EQ(window.childAt(window.mapFromGlobal(widget->mapToGlobal(centre))), widget)
        << "another control lies over " << control.name().toStdString() << control.index();
    QList<QPoint> seen;
    QPoint at = press;
    bool released = false;
    // The moves and the release wait in the queue until the press has started the drag.
    QTimer::singleShot(0, [&] {
        for (const QPoint& offset : pathTwips) {
            at = press + offset / twips::perPixel;
            QTest::mouseMove(handle, at);
            seen.append(QPoint(control.left(), control.top()));
        }
        QTest::mouseRelease(handle, button, {}, at);
        released = true;
    });
    QTest::mousePress(handle, button, {}, press);
    while (!released)
        QCoreApplication::processEvents();
    return seen;
}

void dropOnStaff(QWidget& window, Control& picture, int snapped, Qt::MouseButton button) {
    const int step = snapped - ((snapped % 60) + 60) % 60;
    const int dy = step + picture.top() % 15 - picture.top();
    const int dx = (2100 - picture.left()) / 15 * 15;
    dragWithMouse(window, picture, {{dx / 30 * 15, dy / 30 * 15}, {dx, dy}}, button);
}
