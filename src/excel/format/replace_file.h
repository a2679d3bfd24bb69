#pragma once

#include "excel/format/file_stamp.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

// Replacing a file's contents so that the old file stays whole until the new one is complete.
namespace excel::files {

// The step of a replacement that the system refused.
enum class Step {
    // reaching the folder that the path names
    Folder,
    // following the links of the file's name in that folder to their end
    Link,
    // making the new file in the folder of that end
    Create,
    // writing the new file's contents, access and attributes to disk
    Write,
    // putting the new file in the old file's place
    Replace,
    // finding the old file as the caller last knew it (error 0): another program changed it meanwhile
    Changed,
};

// Why a file could not be replaced: the step that the system refused and its error (an errno value).
struct Refusal {
    Step step;
    int error;
};

// What a write of a file came to: the stamp of the file written, or why nothing was written.
struct Outcome {
    std::optional<Refusal> refusal;
    FileStamp written;
};

// Writes `bytes` to a new file in the folder of the file at the end of the links of `path`, gives it that
// file's owner and group (as far as the process may set them), mode, access ACL and extended attributes in
// the user namespace (as far as the filesystem keeps them), flushes it to disk, puts it in that file's place
// and syncs the folder; every link stays a link, and a path whose links lead to no file is refused. The new
// file has no name until it is complete where the system allows (the filesystem makes unnamed files and /proc
// is there to name them), else a temporary name that no file had, removed again when the replacement fails;
// no other file is removed. The new file's stamp when done, else why not, with the file as it was. A hard
// link to the old file keeps the old contents. With `known`, a file in another state than `known` (changed by
// another program since the caller read or wrote it; any file where `known` is noFile) is not replaced;
// among copies of the program that comparison and the replacement are one step.
Outcome replaceFile(const QString& path, QByteArrayView bytes, const std::optional<FileStamp>& known = {});
// Writes `bytes` to a new file at `path` itself (no link followed), flushed to disk with the mode of a new
// file, and syncs its folder; a name that a file (or a link) has is never replaced: refused at Replace with
// EEXIST.
Outcome createFile(const QString& path, QByteArrayView bytes);

// True when the file at the end of the links of `path` exists and the user may not write it, or no one
// may: a privileged user passes every access check, but a file whose permission bits allow no writing
// stays as it is.
bool isWriteProtected(const QString& path);

} // namespace excel::files
