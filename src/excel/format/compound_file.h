#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>
#include <optional>

// The OLE2 compound file that holds a workbook's "Workbook" stream.
namespace excel::compound {

// The bytes of a workbook stream, valid while the stream and the file's bytes it was read from live.
struct WorkbookStream {
    QByteArrayView bytes;
    // Keeps the bytes alive: a stream whose sectors follow each other in the file is read in place, any
    // other is copied once.
    std::shared_ptr<void> owner;
};

// The "Workbook" stream of a compound file held in memory; nothing when the bytes are no compound file
// or hold no such stream.
std::optional<WorkbookStream> readWorkbookStream(QByteArrayView file);

// A compound file in memory holding `stream` as its "Workbook" stream; nothing when it cannot be built.
std::optional<QByteArray> writeWorkbookFile(QByteArrayView stream);

} // namespace excel::compound
