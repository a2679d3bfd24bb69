/*
 * splitStaffHeight parses a height string such as "b1860" into an optional leading sign character
 * and its twips. Text with no number, or with characters after the number, fails with number 13.
 */
#include "music/staff_height.h"
#include "support/failure_of.h"

#include <gtest/gtest.h>

TEST(StaffHeight, SplitsSignAndTwips) {
    struct Case {
        const char* text;
        QChar sign;
        int twips;
    };
    for (const Case& c : {Case{"120", QChar(), 120}, Case{"k420", u'k', 420}, Case{"b1860", u'b', 1860},
                          Case{"x60", u'x', 60}, Case{"0", QChar(), 0}}) {
        SCOPED_TRACE(c.text);
        const StaffHeight height = splitStaffHeight(QString::fromUtf8(c.text));
        EXPECT_EQ(height.sign, c.sign);
        EXPECT_EQ(height.twips, c.twips);
    }
}

TEST(StaffHeight, NoHeightIsFailure13) {
    for (const char* text : {"", "k", "b1x"})
        EXPECT_EQ(failureNumber([&] { splitStaffHeight(QString::fromUtf8(text)); }), 13) << text;
}
