/*
 * Checks windowFrame::besideFrame, which places a frame beside the main window inside a screen's
 * work area, given a least width of 320.
 */
#include "platform/window_frame.h"

#include <gtest/gtest.h>

namespace {

struct Placement {
    const char* screen;
    QRect area;
    QRect mainFrame;
    QRect expected;
};

} // namespace

TEST(WindowFrame, BesideTheMainWindowInsideTheArea) {
    // Worked case: a 1366-wide area with the main frame 1011 wide at x 0 leaves 1366 - 1011 = 355,
    // so the frame starts at 1011 with the full height 768. When the room left is 1280 - 1011 =
    // 269, under 320, the frame keeps width 320 and moves back to x 1280 - 320 = 960. A main frame
    // on the right leaves the 909 on its left.
    const Placement placements[] = {
        {"1366x768", {0, 0, 1366, 768}, {0, 0, 1011, 803}, {1011, 0, 355, 768}},
        {"1920x1200", {0, 0, 1920, 1200}, {0, 0, 1011, 803}, {1011, 0, 909, 1200}},
        {"panel at the top", {0, 32, 1920, 1168}, {0, 32, 1011, 803}, {1011, 32, 909, 1168}},
        {"main window on the right", {0, 0, 1920, 1080}, {909, 0, 1011, 803}, {0, 0, 909, 1080}},
        {"room narrower than the least width", {0, 0, 1280, 1024}, {0, 0, 1011, 803}, {960, 0, 320, 1024}},
        {"second screen", {1920, 0, 1366, 768}, {1920, 0, 1011, 803}, {2931, 0, 355, 768}},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.screen);
        EXPECT_EQ(windowFrame::besideFrame(p.area, p.mainFrame, 320), p.expected);
    }
}
