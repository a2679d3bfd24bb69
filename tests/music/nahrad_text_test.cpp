/*
 * Checks NahradText: porovnani 1 matches case-insensitively and 0 exactly, start is a 1-based
 * position where searching begins, pocet caps the replacements (nullopt for no cap), and the count
 * actually made comes back through the last pointer. Inserted text is not searched again, so "aaa"
 * becomes "aaaaaa". The text before start stays in the result.
 */
#include "music/nahrad_text.h"

#include <QList>
#include <gtest/gtest.h>

TEST(NahradText, ReplacesFromTheStartUpToTheCount) {
    struct Case {
        QString text, hledat, nahradit;
        int porovnani;
        int start;
        std::optional<int> pocet;
        QString result;
        int made;
    };
    const QList<Case> cases{
        {"C dur", " ", "", 1, 1, 1, "Cdur", 1},       {"Des  dur", " ", "", 1, 1, 1, "Des dur", 1},
        {"Cdur", " ", "", 1, 1, 1, "Cdur", 0},        {"C Dur", "Dur", "dur", 1, 1, 1, "C dur", 1},
        {"C DUR", "Dur", "dur", 1, 1, 1, "C dur", 1}, {"C DUR", "Dur", "dur", 0, 1, 1, "C DUR", 0},
        {"a a a", "a", "b", 0, 1, 2, "b b a", 2},     {"a a a", "a", "b", 0, 3, 1, "a b a", 1},
        {"a a a", "a", "b", 0, 9, 1, "a a a", 0},     {"a a a", "a", "b", 0, 1, std::nullopt, "b b b", 3},
        {"xa", "a", "ba", 0, 1, 2, "xbba", 2},        {"aaa", "a", "aa", 0, 1, std::nullopt, "aaaaaa", 3},
        {"abc", "", "x", 0, 1, 1, "abc", 0},          {"abc", "b", "x", 0, 1, 0, "abc", 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows the call writes made even when it makes no replacement.
        int made = -1;
        EXPECT_EQ(NahradText(c.text, c.hledat, c.nahradit, c.porovnani, c.start, c.pocet, &made), c.result)
            << c.text.toStdString() << " / " << c.hledat.toStdString();
        EXPECT_EQ(made, c.made) << c.text.toStdString() << " / " << c.hledat.toStdString();
    }
}

// The result is returned while the argument is left unchanged, even though only the first four
// parameters are given.
TEST(NahradText, LeavesTheCallersTextAlone) {
    const QString key = QStringLiteral("C dur");
    EXPECT_EQ(NahradText(key, QStringLiteral(" "), QString(), 1), QStringLiteral("Cdur"));
    EXPECT_EQ(key, QStringLiteral("C dur"));
}
