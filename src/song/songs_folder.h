#pragma once

#include <QString>

// Where new songs are saved: "Dokumenty/Vuvozevad/Tonarka" in the user's home folder, and its parents.
namespace songsFolder {
// The songs folder.
QString path();
// Its parent "Vuvozevad" and that folder's parent "Dokumenty".
QString parent();
QString documents();
// A path as the user's system writes it, for messages.
QString shown(const QString& path);
} // namespace songsFolder
