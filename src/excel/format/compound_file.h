#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// The OLE2 compound file that holds a workbook's "Workbook" stream.
namespace excel::compound {

// The "Workbook" stream of a compound file held in memory; nothing when the bytes are no compound file
// or hold no such stream.
std::optional<QByteArray> readWorkbookStream(QByteArrayView file);

// A compound file in memory holding `stream` as its "Workbook" stream; nothing when it cannot be built.
std::optional<QByteArray> writeWorkbookFile(QByteArrayView stream);

} // namespace excel::compound
