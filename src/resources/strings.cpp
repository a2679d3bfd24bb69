/*
 * Serves the program's string resources from two fixed tables: a contiguous range of
 * button-numbering labels and note names spaced every 60 ids. Any other id throws Failure 326.
 */
#include "resources/strings.h"

#include "platform/failure.h"

#include <array>

namespace {

// The labels of the lettered button numbering, ids 101..125.
constexpr std::array<const char*, 25> kNumbering{
    "1", "A", "B", "2", "3", "4",  "5", "6", "7", "8", "9",  "10", "11",
    "1", "B", "2", "3", "4", "5s", "6", "7", "8", "9", "10", "11",
};
constexpr int kFirstNumbering = 101;

// The natural note names of the entry staff from the highest place down, ids 5420, 5480, ..., 7340.
constexpr std::array<const char*, 33> kNoteNames{
    "g4,", "f4,", "e4,", "d4,", "c4,", "h3,", "a3,", "g3,", "f3,", "e3,", "d3,",
    "c3,", "h2,", "a2,", "g2,", "f2,", "e2,", "d2,", "c2,", "h1,", "a1,", "g1,",
    "f1,", "e1,", "d1,", "c1,", "h,",  "a,",  "g,",  "f,",  "e,",  "d,",  "c,",
};
constexpr int kFirstNoteName = 5420;
constexpr int kNoteNameStep = 60;

} // namespace

QString loadResString(int id) {
    // Ids 101 through 125 map straight to the 25 labels: 101 gives "1", 125 the last "11".
    if (id >= kFirstNumbering && id < kFirstNumbering + static_cast<int>(kNumbering.size()))
        return QString::fromLatin1(kNumbering[static_cast<std::size_t>(id - kFirstNumbering)]);
    const int step = id - kFirstNoteName;
    // The id must sit on the 60-step grid from 5420: 5480 gives index 1, "f4,"; 7340 gives index
    // 32, "c,"; 5450, 7400 or anything below 5420 falls through to the throw.
    if (step >= 0 && step % kNoteNameStep == 0 && step / kNoteNameStep < static_cast<int>(kNoteNames.size()))
        return QString::fromLatin1(kNoteNames[static_cast<std::size_t>(step / kNoteNameStep)]);
    throw Failure(326, QStringLiteral("LoadResString"));
}
