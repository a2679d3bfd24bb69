/*
 * Derives each sound file's name from Module1::NazevSkladby by cutting its last three characters
 * and adding the button's extension.
 */
#include "song/sound_files.h"

#include "song/module1.h"
#include "song/songs_folder.h"

namespace soundFiles {

QString extension(int index) {
    // index must be 0, 1 or 2, the size of this table.
    static const char* const extensions[] = {"mp3", "mid", "wav"};
    return QString::fromLatin1(extensions[index]);
}

QString path(int index) {
    return songsFolder::path() + QLatin1Char('/') +
           Module1::NazevSkladby.left(Module1::NazevSkladby.size() - 3) + extension(index);
}

} // namespace soundFiles
