/*
 * Checks VyberSloupecB in two cases. With a song open and F7 selected, it moves the active cell to
 * $B$7 without any box. With no AplikaceExcel, it shows one information box titled "Chyba" and
 * leaves everything else as it was.
 */
#include "song/grip_cursor.h"
#include "song/module1.h"
#include "support/fake_ui.h"
#include "support/song_fixture.h"

#include <gtest/gtest.h>

TEST(VyberSloupecB, PutsTheCursorIntoColumnBOfItsRow) {
    FakeUi ui;
    SongFixture song({});
    song.select(QStringLiteral("F7"));
    VyberSloupecB();
    EXPECT_EQ(aplikaceExcel().activeCell().address(), "$B$7");
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST(VyberSloupecB, FailureIsReportedAndTheCursorStays) {
    FakeUi ui;
    // The test relies on starting with no component, so a leftover from another test stops it
    // here.
    ASSERT_FALSE(Module1::AplikaceExcel);
    VyberSloupecB();
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Chyba");
    EXPECT_EQ(ui.boxes[0].text, "Umístění kurzoru do sloupce B se nezdařilo.");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Information);
}
