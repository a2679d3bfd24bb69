#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The OLE2 compound file that holds a workbook's "Workbook" stream.
namespace excel::compound {

// A storage of a compound file or a stream in it, as the file held it.
struct Entry {
    // The name as UTF-8 ("\x05SummaryInformation").
    QByteArray name;
    bool isStorage = false;
    // A storage's class id (16 bytes), when the file gave it one.
    QByteArray classId;
    // A stream's contents.
    QByteArray bytes;
    // A storage's streams and storages.
    std::vector<Entry> children;
};

// The bytes of a workbook stream, valid while the stream and the file's bytes it was read from live.
struct WorkbookStream {
    QByteArrayView bytes;
    // Keeps the bytes alive: a stream whose sectors follow each other in the file is read in place, any
    // other is copied once.
    std::shared_ptr<void> owner;
    // The file's root storage with every stream and storage beside the workbook stream (document properties
    // and the like); a "Book" stream, an older copy of the workbook that a save would leave behind, is left
    // out, and so is what cannot be read and a stream that would take the kept streams past the size of the
    // file.
    Entry others;
};

// The most entries a compound file's directory may reach from its root. libgsf reads the directory
// recursively, a level deeper for each entry at worst (these take about 1 MB of stack): a file of more
// entries is refused before libgsf reads it.
constexpr std::uint32_t maxEntries = 4096;

// Thrown for a compound file whose directory reaches more than maxEntries entries.
struct DamagedFile {};

// The "Workbook" stream of a compound file held in memory; nothing when the bytes are no compound file
// or hold no such stream. Throws DamagedFile for a directory of too many entries.
std::optional<WorkbookStream> readWorkbookStream(QByteArrayView file);

// A compound file in memory holding `stream` as its "Workbook" stream and the streams and storages of
// `others` beside it, each name once in its storage (of streams and storages whose names the format takes
// for one, the first is written, and none beside the workbook stream takes its name); nothing when it
// cannot be built.
std::optional<QByteArray> writeWorkbookFile(QByteArrayView stream, const Entry& others = {});

} // namespace excel::compound
