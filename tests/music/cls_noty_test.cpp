/*
 * Checks that clsNoty().UrciPolohuNoty turns a tone name into a height string, a number optionally
 * prefixed with b or k as the expected values show, and reports each unexpected character in a
 * message box captured by FakeUi. Every case builds its own FakeUi right before the call, so the
 * boxes it collects belong to that call alone.
 */
#include "music/cls_noty.h"
#include "support/fake_ui.h"

#include <gtest/gtest.h>

namespace {

// The tests compare these texts and titles character for character, including the space before
// each exclamation mark, so they must match the shown messages exactly.
const QString unknownTone = QStringLiteral("Neznámý tón !");
const QString unexpected = QStringLiteral("Neočekávaná hodnota !");
const QString second = QStringLiteral("druhý znak tónu");
const QString third = QStringLiteral("třetí znak tónu");
const QString fourth = QStringLiteral("čtvrtý znak tónu");

// One input name, the height string the call must return, and the titles of the boxes it must
// show.
struct Case {
    QString name;
    QString height;
    QStringList titles; // titles of the boxes shown, in order
};

} // namespace

// Heights grow by 60 per natural step and by 420 per octave digit, so c1 is 420 and e4 is 4 * 420
// + 120 = 1800. A flat adds a b prefix and a sharp a k prefix to the same number. The cases also
// show that "ci1," reads like "cis1," and that "g4" without a comma still gives 1920.
TEST(ClsNoty, ToneNamesGiveTheirStaffHeight) {
    const QList<Case> cases{
        {"e,", "120", {}},     {"h,", "360", {}},     {"b,", "b360", {}},     {"c1,", "420", {}},
        {"e4,", "1800", {}},   {"as2,", "b1140", {}}, {"fes4,", "b1860", {}}, {"his3,", "k1620", {}},
        {"cis1,", "k420", {}}, {"des1,", "b480", {}}, {"es1,", "b540", {}},   {"ces1,", "b420", {}},
        {"his,", "k360", {}},  {"fes,", "b180", {}},  {"c0", "0", {}},        {"g4", "1920", {}},
        {"ci1,", "k420", {}},  {"b3,", "b1620", {}},
    };
    for (const Case& c : cases) {
        FakeUi fake;
        EXPECT_EQ(clsNoty().UrciPolohuNoty(c.name), c.height) << c.name.toStdString();
        EXPECT_TRUE(fake.boxes.isEmpty()) << c.name.toStdString();
    }
}

// Reading goes on after a reported character and returns what it has built so far. For example,
// "c5," reports its second character yet returns "0", and "cix3," reports its third character yet
// returns "k1260". "c12," returns 420 with no box at all.
TEST(ClsNoty, UnexpectedCharactersAreReportedAndReadingGoesOn) {
    const QList<Case> cases{
        {"C1,", "", {""}},
        {"x,", "", {""}},
        {"", "", {""}},
        {"Nepřekonvertováno!", "", {""}},
        {"e", "", {second, third, fourth}},
        {"c5,", "0", {second}},
        {"e9,", "120", {second}},
        {"c12,", "420", {}},
        {"cx2,", "840", {second}},
        {"cix,", "k0", {third}},
        {"cixx", "", {third, fourth}},
        {"cix3,", "k1260", {third}},
        {"cis5,", "", {fourth}},
        {"cis", "", {fourth}},
        {"cxxx", "", {second, third, fourth}},
        {"ci0,", "k0", {third}},
    };
    for (const Case& c : cases) {
        FakeUi fake;
        EXPECT_EQ(clsNoty().UrciPolohuNoty(c.name), c.height) << c.name.toStdString();
        QStringList titles;
        for (const ShownBox& box : fake.boxes)
            titles.append(box.title);
        EXPECT_EQ(titles, c.titles) << c.name.toStdString();
    }
}

// An unknown first letter gives one box with an empty title and the unknown-tone text. The three
// boxes for "e" all carry the unexpected-value text. Every box is Critical with a single Ok
// button.
TEST(ClsNoty, MessagesAreCriticalOkBoxes) {
    FakeUi fake;
    clsNoty().UrciPolohuNoty(QStringLiteral("X,"));
    clsNoty().UrciPolohuNoty(QStringLiteral("e"));
    ASSERT_EQ(fake.boxes.size(), 4);
    EXPECT_EQ(fake.boxes[0].text, unknownTone);
    EXPECT_TRUE(fake.boxes[0].title.isEmpty());
    for (qsizetype i = 1; i < 4; ++i)
        EXPECT_EQ(fake.boxes[i].text, unexpected);
    for (const ShownBox& box : fake.boxes) {
        EXPECT_EQ(box.icon, msg::Icon::Critical);
        EXPECT_EQ(box.buttons, msg::Buttons::Ok);
    }
}
