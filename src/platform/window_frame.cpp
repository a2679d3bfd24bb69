/*
 * Places a top-level widget by its outer frame. It waits until the window is exposed so its frame
 * size is known, and it finds the usable screen area. It then resizes the client so the frame
 * fills a given rectangle, and computes a full-height rectangle beside another frame.
 */
#include "platform/window_frame.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace windowFrame {

namespace {
// How long a window manager may take to frame a window.
constexpr int frameWaitMs = 1000;
} // namespace

void waitForFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (!window.isVisible() || !handle)
        return;
    const QDeadlineTimer deadline(frameWaitMs);
    QTimer wake;
    // The repeating timer posts an event every 20 ms, so the blocking processEvents below wakes to
    // recheck exposure and the deadline even when nothing else arrives.
    wake.start(20);
    while (!handle->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

QRect availableArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void setFrame(QWidget& window, const QRect& frame) {
    // The frame's extra width and height over the client area, taken from the current geometry.
    const QSize borders = window.frameGeometry().size() - window.size();
    window.resize(frame.size() - borders);
    // A window's position is that of its frame.
    window.move(frame.topLeft());
}

QRect besideFrame(const QRect& area, const QRect& mainFrame, int minWidth) {
    const int rightRoom = area.right() - mainFrame.right();
    const int leftRoom = mainFrame.left() - area.left();
    // For example, with an area 1920 wide, a main frame over x 0..1199 and minWidth 800: rightRoom
    // is 720 and width is 800. The left edge is min(1200, 1120) = 1120, so the frame covers 80
    // pixels of the main window.
    const int width = std::min(std::max({rightRoom, leftRoom, minWidth}), area.width());
    const int left = rightRoom >= leftRoom ? std::min(mainFrame.right() + 1, area.right() + 1 - width)
                                           : std::max(mainFrame.left() - width, area.left());
    return {left, area.top(), width, area.height()};
}

} // namespace windowFrame
