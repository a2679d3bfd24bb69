#pragma once

#include <QByteArrayView>
#include <QString>

// Replacing a file's contents so that the old file stays whole until the new one is complete.
namespace excel::files {

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it over `path`; first
// removes temporary files that an interrupted earlier save of the same file left behind. False when the
// new contents could not be written, with `path` as it was.
bool replaceFile(const QString& path, QByteArrayView bytes);

} // namespace excel::files
