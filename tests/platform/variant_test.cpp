/*
 * Pins down Variant's rules. Blank covers the empty value, empty text and numeric zero, but not
 * the text "0" or a single space. A number never equals text of the same digits. toText renders
 * whole numbers without a fraction.
 */
#include "platform/variant.h"

#include <gtest/gtest.h>

TEST(Variant, BlankIsEmptyEmptyTextOrZero) {
    EXPECT_TRUE(Variant().isBlank());
    EXPECT_TRUE(Variant(QString()).isBlank());
    EXPECT_TRUE(Variant(0).isBlank());
    EXPECT_FALSE(Variant("0").isBlank());
    EXPECT_FALSE(Variant(" ").isBlank());
    EXPECT_FALSE(Variant(3).isBlank());
}

TEST(Variant, KindsStayApart) {
    EXPECT_NE(Variant(1), Variant("1"));
    EXPECT_NE(Variant(), Variant(""));
    // Numeric kinds compare by value, so the integer 25 equals the double 25.0.
    EXPECT_EQ(Variant(25), Variant(25.0));
    EXPECT_TRUE(Variant(1).isNumber());
    EXPECT_TRUE(Variant("c1,").isText());
}

TEST(Variant, AsText) {
    EXPECT_EQ(Variant().toText(), "");
    EXPECT_EQ(Variant(25).toText(), "25");
    EXPECT_EQ(Variant(2.5).toText(), "2.5");
    EXPECT_EQ(Variant("fis1,").toText(), "fis1,");
}
