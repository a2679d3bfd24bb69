/*
 * Builds the songs folder from the home folder, e.g. home /home/a gives
 * /home/a/Dokumenty/Vuvozevad/Tonarka, and writes paths with native separators.
 */
#include "song/songs_folder.h"

#include <QDir>

namespace songsFolder {

QString documents() {
    return QDir::homePath() + QStringLiteral("/Dokumenty");
}

QString parent() {
    return documents() + QStringLiteral("/Vuvozevad");
}

QString path() {
    return parent() + QStringLiteral("/Tonarka");
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace songsFolder
