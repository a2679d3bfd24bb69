#pragma once

#include "excel/format/biff_records.h"
#include "excel/format/book.h"

#include <QByteArray>
#include <cstdint>

namespace excel {

// Encodes a workbook as a BIFF8 workbook stream: sheet names, every cell, the active sheet and cell.
QByteArray writeWorkbookStream(const Book& book);
// Writes the BOF record that opens a substream of the given type.
void writeBof(biff::RecordWriter& out, std::uint16_t type);

} // namespace excel
