/*
 * Checks three services of the main window through fakes instead of real dialogs and media: the
 * About box, the mail link, and the play/stop buttons for recordings. FakeUi records every message
 * box and opened link, and FakeMedia records the media command strings, so each test checks those
 * recordings after clicking a menu item or button.
 */
#include "platform/program_info.h"
#include "song/form1.h"
#include "song/module1.h"
#include "song/songs_folder.h"
#include "support/fake_media.h"
#include "support/fake_ui.h"

#include <gtest/gtest.h>

namespace {

// ui and media are declared before f, so they exist for Form1's whole life. The destructor clears
// the static song name so it does not leak into the next test.
class MainWindowServices : public ::testing::Test {
protected:
    ~MainWindowServices() override { Module1::NazevSkladby.clear(); }

    FakeUi ui;
    FakeMedia media;
    Form1 f;
};

TEST_F(MainWindowServices, AboutBoxDescribesTheProgram) {
    f.mnuOProgramu->click();
    ASSERT_EQ(ui.boxes.size(), 1);
    const ShownBox& box = ui.boxes[0];
    EXPECT_EQ(box.title, "Program Tonarka verze 2.2");
    EXPECT_EQ(box.icon, msg::Icon::Information);
    EXPECT_EQ(box.buttons, msg::Buttons::Ok);
    // The About text is split on CRLF into exactly eight lines, and selected lines are checked one
    // by one.
    const QStringList lines = box.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], "Tonarka verze 2.2 je výukový program pro hráče na chromatický knoflíkový akordeon.");
    EXPECT_EQ(lines[5],
              "Navíc lze hotové písničky převádět do různých ladění. Formát záznamu je kompatibilní");
    EXPECT_EQ(lines[6], "s formátem používaným programem Bravík a tak lze uplatnit zaznamenané skladby i pro "
                        "výuku na heligonky.");
    EXPECT_EQ(lines[7], program::contactText());
}

TEST_F(MainWindowServices, MailGivesTheLinkToTheDesktopAndReleasesTheWindow) {
    // The window is made topmost first, so the check below shows that the mail command takes the
    // stay-on-top flag off.
    f.setTopmost(true);
    f.mnuMailAutorovi->click();
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, "Děkuji za Váš příspěvek.");
    EXPECT_EQ(ui.boxes[0].icon, msg::Icon::Information);
    EXPECT_TRUE(ui.boxes[0].text.startsWith("Bude spuštěn Váš výchozí poštovní klient."));
    // The mailto link is recorded by FakeUi instead of being opened, so its exact text can be
    // compared.
    EXPECT_EQ(ui.links, QStringList{"mailto:" + program::mailAddress() +
                                    "?subject=Z Tonarky verze 2.1&body=Dobrý den & attach = \""});
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(MainWindowServices, SoundButtonsPlayAndStopTheirRecording) {
    Module1::NazevSkladby = QStringLiteral("Moje polka.xls");
    struct Case {
        int index;
        const char* extension;
    };
    // Each button index plays its own extension. For example, with "Moje polka.xls", index 1 opens
    // the "Moje polka.mid" file in the songs folder.
    for (const Case c : {Case{0, "mp3"}, Case{1, "mid"}, Case{2, "wav"}}) {
        media.commands.clear();
        const QString path = songsFolder::path() + "/Moje polka." + c.extension;
        f.cmdZvuk(c.index).click();
        // Every extension, including mp3 and wav, is opened with the type sequencer.
        EXPECT_EQ(media.commands, (QStringList{"open " + path + " type sequencer", "play " + path}));
        EXPECT_EQ(f.cmdZvuk(c.index).caption(), "Stop");
        f.cmdZvuk(c.index).click();
        // mid(2) skips the open and play commands from the first click, leaving only what the
        // second click sent.
        EXPECT_EQ(media.commands.mid(2), (QStringList{"stop " + path, "close " + path}));
        // After stopping, the caption goes back to the extension text.
        EXPECT_EQ(f.cmdZvuk(c.index).caption(), c.extension);
    }
}

} // namespace
