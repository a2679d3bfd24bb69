#pragma once

#include "excel/format/book.h"

#include <QByteArray>

namespace excel {

// Encodes a workbook as a BIFF8 workbook stream: sheet names, every cell, the active sheet and cell.
QByteArray writeWorkbookStream(const Book& book);

} // namespace excel
