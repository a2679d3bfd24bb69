/*
 * Makes each cmdZvuk button toggle playback of its sound file through MCI command strings, with
 * the caption "Stop" meaning the file is playing. Starting opens the file as a sequencer and plays
 * it. Stopping stops and closes the file and restores the caption from soundFiles::extension.
 */
#include "dialogs/sound_buttons.h"

#include "platform/media_commands.h"
#include "song/form1.h"
#include "song/sound_files.h"

SoundButtons::SoundButtons(Form1& form) : f(form) {
    for (const auto& [i, button] : f.cmdZvuk)
        button->onClick = [this, i = i] {
            cmdZvuk_Click(i);
        };
}

void SoundButtons::cmdZvuk_Click(int Index) {
    const QString soubor = soundFiles::path(Index);
    CommandButton& button = f.cmdZvuk(Index);
    if (button.caption() == QLatin1String("Stop")) {
        ZastavZvuk(soubor);
        button.setCaption(soundFiles::extension(Index));
    } else {
        PrehrajZvuk(soubor);
        button.setCaption(QStringLiteral("Stop"));
    }
}

int SoundButtons::PrehrajZvuk(const QString& soubor) {
    mciSendString(QStringLiteral("open ") + soubor + QStringLiteral(" type sequencer"));
    // Returns 0 when play succeeds and 1 otherwise; the caller ignores this and sets "Stop" in
    // either case.
    return mciSendString(QStringLiteral("play ") + soubor) == 0 ? 0 : 1;
}

void SoundButtons::ZastavZvuk(const QString& soubor) {
    mciSendString(QStringLiteral("stop ") + soubor);
    mciSendString(QStringLiteral("close ") + soubor);
}
