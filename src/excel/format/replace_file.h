#pragma once

#include <QByteArrayView>
#include <QString>

// Replacing a file's contents so that the old file stays whole until the new one is complete.
namespace excel::files {

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it over `path`; first
// removes temporary files that an interrupted earlier save of the same file left behind. False when the
// new contents could not be written, with `path` as it was.
bool replaceFile(const QString& path, QByteArrayView bytes);

// True when `path` (the file a link points at) exists and the user may not write it, or no one may: a
// privileged user passes every access check, but a file whose permission bits allow no writing stays as it
// is.
bool isWriteProtected(const QString& path);

} // namespace excel::files
