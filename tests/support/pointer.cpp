/*
 * Drives controls with real mouse events sent to the window's handle. dragWithMouse first checks
 * that the control is the topmost thing at its centre. It then queues the moves and the release on
 * a zero-delay timer before pressing, and runs events until the release has been sent. dropOnStaff
 * works out twip offsets that land a picture at a snapped staff position, then calls dragWithMouse
 * with a halfway move and a final move.
 */
#include "support/pointer.h"

#include "forms/control.h"
#include "forms/control_container.h"
#include "forms/painted_controls.h"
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
    QWidget* host = control.host();
    const QPoint centre = control.rectInHost().center();
    const QPoint press = handle->mapFromGlobal(host->mapToGlobal(centre));
    const auto* container = dynamic_cast<const ControlContainer*>(host);
    // The host widget must be topmost at the centre. Also, either the control has its own widget,
    // or its container maps the centre point to this control.
    const bool onTop = window.childAt(window.mapFromGlobal(host->mapToGlobal(centre))) == host &&
                       (control.widget() || (container && container->controlAt(centre) == &control));
    EXPECT_TRUE(onTop) << "another control lies over " << control.name().toStdString() << control.index();
    QList<QPoint> seen;
    QPoint at = press;
    bool released = false;
    // The moves and the release wait in the queue until the press has started the drag.
    QTimer::singleShot(0, [&] {
        for (const QPoint& offset : pathTwips) {
            // Offsets are in twips from the press point and are divided into whole pixels.
            at = press + offset / twips::perPixel;
            QTest::mouseMove(handle, at);
            seen.append(QPoint(control.left(), control.top()));
        }
        QTest::mouseRelease(handle, button, {}, at);
        released = true;
    });
    QTest::mousePress(handle, button, {}, press);
    // Events are processed until the timer has run. Only then can the lambda's references to at,
    // seen and released go out of scope.
    while (!released)
        QCoreApplication::processEvents();
    return seen;
}

void dropOnStaff(QWidget& window, Control& picture, int snapped, Qt::MouseButton button) {
    // Rounds snapped down to a multiple of 60, and the double modulo keeps negative values
    // correct. For example, 135 gives 120 and −30 gives −60.
    const int step = snapped - ((snapped % 60) + 60) % 60;
    // The picture's own remainder modulo 15 is kept. With top 1000 and snapped 135, dy = 120 + 10
    // − 1000 = −870.
    const int dy = step + picture.top() % 15 - picture.top();
    const int dx = (2100 - picture.left()) / 15 * 15;
    // The first move goes about halfway in whole multiples of 15 twips (dx 900 gives 450), and the
    // second covers the full offset.
    dragWithMouse(window, picture, {{dx / 30 * 15, dy / 30 * 15}, {dx, dy}}, button);
}
