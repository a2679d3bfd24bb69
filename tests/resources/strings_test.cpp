/*
 * Checks loadResString against two tables: the button numbering for ids 101 to 125, and the note
 * names for ids 5420 to 7340 in steps of 60. Every other tried id must throw Failure 326 from
 * "LoadResString". Texts are compared after reading the expected value as Latin-1.
 */
#include "platform/failure.h"
#include "resources/strings.h"

#include <gtest/gtest.h>

namespace {

struct StringCase {
    int id;
    const char* text;
};

// The lettered button numbering.
const StringCase kNumbering[] = {
    {101, "1"}, {102, "A"}, {103, "B"},  {104, "2"},  {105, "3"},  {106, "4"},  {107, "5"},
    {108, "6"}, {109, "7"}, {110, "8"},  {111, "9"},  {112, "10"}, {113, "11"}, {114, "1"},
    {115, "B"}, {116, "2"}, {117, "3"},  {118, "4"},  {119, "5s"}, {120, "6"},  {121, "7"},
    {122, "8"}, {123, "9"}, {124, "10"}, {125, "11"},
};

// The note names of the entry staff, id = Top − 2640.
const StringCase kNoteNames[] = {
    {5420, "g4,"}, {5480, "f4,"}, {5540, "e4,"}, {5600, "d4,"}, {5660, "c4,"}, {5720, "h3,"}, {5780, "a3,"},
    {5840, "g3,"}, {5900, "f3,"}, {5960, "e3,"}, {6020, "d3,"}, {6080, "c3,"}, {6140, "h2,"}, {6200, "a2,"},
    {6260, "g2,"}, {6320, "f2,"}, {6380, "e2,"}, {6440, "d2,"}, {6500, "c2,"}, {6560, "h1,"}, {6620, "a1,"},
    {6680, "g1,"}, {6740, "f1,"}, {6800, "e1,"}, {6860, "d1,"}, {6920, "c1,"}, {6980, "h,"},  {7040, "a,"},
    {7100, "g,"},  {7160, "f,"},  {7220, "e,"},  {7280, "d,"},  {7340, "c,"},
};

TEST(ResourceStrings, NumberingLabels) {
    for (const auto& c : kNumbering)
        EXPECT_EQ(loadResString(c.id), QString::fromLatin1(c.text)) << c.id;
}

TEST(ResourceStrings, NoteNamesByStaffTop) {
    for (const auto& c : kNoteNames)
        EXPECT_EQ(loadResString(c.id), QString::fromLatin1(c.text)) << c.id;
}

TEST(ResourceStrings, UnknownIdFails) {
    // The tried ids sit just outside each range (100, 126, 5360, 7400), between steps (5419, 5421,
    // 5450, 7339), or are 0 or a negated valid id.
    for (const int id : {0, 100, 126, 5360, 5419, 5421, 5450, 7339, 7400, -5420}) {
        try {
            loadResString(id);
            // Returning without a throw counts as a failure for that id.
            ADD_FAILURE() << id;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number(), 326) << id;
            EXPECT_EQ(failure.source(), "LoadResString") << id;
        }
    }
}

} // namespace
