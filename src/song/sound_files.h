#pragma once

#include <QString>

// The sound recordings of the open song, one per sound button: 0 mp3, 1 MIDI, 2 wave.
namespace soundFiles {
// The extension of button `index`: "mp3", "mid" or "wav".
QString extension(int index);
// The file of button `index`: in the songs folder, the song's name without its last three characters
// followed by the extension ("Polka.xls" gives "Polka.mid").
QString path(int index);
} // namespace soundFiles
