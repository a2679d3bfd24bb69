/*
 * Checks how ControlContainer routes clicks, repaints and tooltip requests among windowless
 * controls drawn on it and windowed controls with widgets of their own. The fixture shows a 300 by
 * 200 pixel container with a Label and an Image on the same rectangle and a Line across both, and
 * records by name each control that receives a click sent through QTest to the container's window.
 * The cases change stacking order, visibility and enabled state, add windowed controls, and then
 * check which control gets the click or gives the tooltip.
 */
#include "forms/control_container.h"
#include "forms/painted_controls.h"
#include "forms/standard_controls.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>
#include <QToolTip>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A shown container with two windowless controls over one another at (0, 0) and a line across both;
// each control notes the clicks it receives.
class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        container.resize(300, 200);
        // below is listed and created before above, so above starts in front of it.
        for (Control* control : std::initializer_list<Control*>{&below, &above}) {
            // Sizes are in twips; at the 15 twips per pixel seen in the controls tests, 1500 twips
            // is 100 pixels, so the click points (50, 50) and (20, 20) fall on both controls.
            control->move(0, 0, 1500, 1500);
            // Each lambda captures its own control pointer so it appends that control's name.
            control->onClick = [this, control] {
                clicked.append(control->name());
            };
        }
        // The line at 750 twips lies at y = 50 pixels, right through the click point.
        line.setEnds(0, 750, 1500, 750);
        container.show();
        // Clicks and screen grabs need a window that is actually shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&container));
    }

    void click(QPoint at) {
        QTest::mouseClick(container.windowHandle(), Qt::LeftButton, {}, at);
        // Lets the click's handlers run before the caller checks clicked.
        QApplication::processEvents();
    }

    // Members are built in declaration order, so the container exists before the controls made on
    // it and outlives them.
    ControlContainer container;
    Label below{&container, QStringLiteral("below")};
    Image above{&container, QStringLiteral("above")};
    Line line{&container, QStringLiteral("line")};
    QStringList clicked;
};

// The line, created last, lies over the click point but never takes the click. Traced: above is in
// front, then below after bringToFront, then above once below is hidden, and nothing once both are
// hidden.
TEST_F(ContainerTest, AClickReachesTheFrontmostShownControlAndNotTheLine) {
    click({50, 50});
    below.bringToFront();
    click({50, 50});
    below.setVisible(false);
    click({50, 50});
    above.setVisible(false);
    click({50, 50});
    EXPECT_EQ(clicked, QStringList({"above", "below", "above"}));
}

// The disabled control in front still keeps the click from below, under it.
TEST_F(ContainerTest, ADisabledControlTakesTheClickAndDoesNothing) {
    above.setEnabled(false);
    click({50, 50});
    EXPECT_TRUE(clicked.isEmpty());
}

// At (50, 50) only the picture box covers the point, and at (20, 20) the disabled button lies over
// it; neither lets the click reach the label or image underneath.
TEST_F(ContainerTest, AClickOnAWindowedControlReachesNoWindowlessControlBelowIt) {
    PictureBox box(&container, QStringLiteral("pic"));
    box.move(0, 0, 1500, 1500);
    CommandButton button(&container, QStringLiteral("cmd"));
    button.move(0, 0, 750, 750);
    button.setEnabled(false);
    click({50, 50});
    click({20, 20});
    EXPECT_TRUE(clicked.isEmpty());
}

// Moving below to 3000 twips puts it at x = 200 pixels, so (250, 50) must show its green and (50,
// 50), its old place, must not.
TEST_F(ContainerTest, AMovedControlLeavesNothingBehindOnTheScreen) {
    above.setVisible(false);
    line.setVisible(false);
    below.setTransparent(false);
    below.setBackColor(0x00FF00);
    const QRgb green = 0x00FF00;
    const auto screenAt = [this](QPoint at) {
        // Alpha is masked off so only the RGB value is compared.
        return container.screen()->grabWindow(container.winId(), at.x(), at.y(), 1, 1).toImage().pixel(0, 0) &
               RGB_MASK;
    };
    QApplication::processEvents();
    ASSERT_EQ(screenAt({50, 50}), green);
    below.move(3000, 0, 1500, 1500);
    QApplication::processEvents();
    EXPECT_NE(screenAt({50, 50}), green);
    EXPECT_EQ(screenAt({250, 50}), green);
}

// below has a tooltip, but above, in front and without one, covers the point until below is
// brought to the front.
TEST_F(ContainerTest, TheToolTipIsTheFrontmostControlsOwn) {
    below.setToolTipText(QStringLiteral("c1,"));
    const auto tipAt = [this](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, container.mapToGlobal(at));
        QApplication::sendEvent(&container, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt({50, 50}), QString());
    below.bringToFront();
    EXPECT_EQ(tipAt({50, 50}), QStringLiteral("c1,"));
    // Hidden so the tip doesn't stay visible into later cases.
    QToolTip::hideText();
}

TEST_F(ContainerTest, WhatTakesTheMouseTakesTheToolTipRequest) {
    below.setToolTipText(QStringLiteral("c1,"));
    below.bringToFront();
    CommandButton bar(&container, QStringLiteral("bar"));
    // bar is a windowed button covering 0 to 50 pixels, on top of the windowless controls.
    bar.move(0, 0, 750, 750);
    // Qt asks the widget under the pointer first and passes the request on to its parent when it shows none.
    // A tooltip hides only after a delay, so each request starts over a tip of its own: a request that shows
    // none leaves that one to hide.
    const auto tipAt = [](QWidget* widget, QPoint at) {
        const QString before = QStringLiteral("before");
        QToolTip::showText(widget->mapToGlobal(at), before);
        QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &help);
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        // A tip still reading "before" means the request showed nothing of its own.
        return tip == before ? QString() : tip;
    };
    // The request goes to bar's own widget; bar has no tooltip, so none shows, even though below,
    // under it, has one.
    EXPECT_EQ(tipAt(bar.widget(), {20, 20}), QString());
    // At (70, 70), outside bar, the container hands the request to below, now in front.
    EXPECT_EQ(tipAt(&container, {70, 70}), QStringLiteral("c1,"));

    // A windowless control without a tooltip hides its container's.
    container.setToolTip(QStringLiteral("container"));
    above.bringToFront();
    // At (70, 70) above is in front with no tooltip, so no tip shows; at (150, 150), past both
    // 100-pixel controls, the container's own tip shows.
    EXPECT_EQ(tipAt(&container, {70, 70}), QString());
    EXPECT_EQ(tipAt(&container, {150, 150}), QStringLiteral("container"));
    QToolTip::hideText();
}

} // namespace
