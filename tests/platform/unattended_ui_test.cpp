/*
 * Checks that msgBox, while an Unattended object is alive, returns without asking the answer of
 * the box's closing choice. That is Ok for Ok alone, Cancel wherever Cancel is offered, and No for
 * Yes/No. Each button set is tried with all three default buttons, showing that the default plays
 * no part.
 */
#include "platform/ui_services.h"

#include <gtest/gtest.h>

namespace {

// A box's buttons and the answer it gets while no one answers.
struct Unanswered {
    msg::Buttons buttons;
    msg::Answer answer;
};

class UnattendedBox : public ::testing::TestWithParam<Unanswered> {};

TEST_P(UnattendedBox, AnswersAsItsCloseBoxWhateverItsDefault) {
    // The object only has to exist while the loop's calls are made.
    const Unattended nobody;
    for (const msg::Default defaultButton : {msg::Default::First, msg::Default::Second, msg::Default::Third})
        EXPECT_EQ(msgBox(QStringLiteral("Otázka ?"), GetParam().buttons, msg::Icon::Question,
                         QStringLiteral("Titulek"), defaultButton),
                  GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Buttons, UnattendedBox,
                         ::testing::Values(Unanswered{msg::Buttons::Ok, msg::Answer::Ok},
                                           Unanswered{msg::Buttons::OkCancel, msg::Answer::Cancel},
                                           Unanswered{msg::Buttons::YesNo, msg::Answer::No},
                                           Unanswered{msg::Buttons::YesNoCancel, msg::Answer::Cancel}));

} // namespace
