#pragma once

#include <QString>

class Form1;

// The sound buttons "Mp3", "Midi" and "Wav": each plays or stops the open song's recording of its kind.
class SoundButtons {
public:
    explicit SoundButtons(Form1& form);

    // Plays button Index's recording, or stops it when the button reads "Stop".
    void cmdZvuk_Click(int Index);
    // Opens and plays a sound file; 0 when the play command succeeded, 1 otherwise.
    int PrehrajZvuk(const QString& soubor);
    // Stops and closes a sound file.
    void ZastavZvuk(const QString& soubor);

private:
    Form1& f;
};
