#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// True when `cesta` is a folder the program can change into (tried by changing into it and back).
bool FldExist(const QString& cesta);
// True when a file (not a folder) of that path exists.
bool fileExists(const QString& path);
// Creates one folder whose parent exists; false when it cannot.
bool makeFolder(const QString& path);
// Deletes a file; false when it cannot.
bool deleteFile(const QString& path);
// `path` when it is a folder, else its nearest parent that is one (the root at last).
QString nearestFolder(const QString& path);
// The file that `path` names at the end of all its links (relative ones, linked folders, chains), as an
// absolute path without links. A name that does not exist yet (a new file, a link to none) is taken in its
// folder's real place. Nothing when that end cannot be reached: a folder on the way does not exist, or the
// links loop or are more than the system follows.
std::optional<QString> reachableEnd(const QString& path);
// The end of the links of `path` as reachableEnd finds it; a path whose end cannot be reached comes back as
// given.
QString endOfLinks(const QString& path);
// The longest file name, in bytes, that the folder `folder` takes (the system's usual limit where it does not
// say).
qsizetype longestName(const QString& folder);
// The first `length` bytes of the UTF-8 text `text`, fewer where the cut would split a character.
QByteArray leftOnCharacter(const QByteArray& text, qsizetype length);
