#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <sys/types.h>

namespace excel::files {

// Which file a file is and the state of its contents: another program that writes the file changes its
// size or time of change, or puts another file in its place.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t changedSeconds = 0;
    long changedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of no file, which no file has: a file that was not there when the caller looked.
inline constexpr FileStamp noFile{};

// The stamp of the open file `descriptor`; nothing when the system does not tell.
std::optional<FileStamp> stampOf(int descriptor);
// The stamp of the file at the end of the links of `path`; nothing when there is none.
std::optional<FileStamp> stampOf(const QByteArray& path);

} // namespace excel::files
