#pragma once

#include <QByteArrayView>
#include <QString>

// Replacing a file's contents so that the old file stays whole until the new one is complete.
namespace excel::files {

// Writes `bytes` to a temporary file beside the file at the end of the links of `path`, gives it that
// file's owner and group (as far as the process may set them), mode and access ACL, flushes it to disk,
// renames it over that file and syncs the folder; every link stays a link. First removes temporary files
// that an interrupted earlier save of the same file left behind. False when the new contents could not be
// written, with the file as it was. A hard link to the old file keeps the old contents.
bool replaceFile(const QString& path, QByteArrayView bytes);

// True when the file at the end of the links of `path` exists and the user may not write it, or no one
// may: a privileged user passes every access check, but a file whose permission bits allow no writing
// stays as it is.
bool isWriteProtected(const QString& path);

} // namespace excel::files
