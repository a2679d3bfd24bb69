#pragma once

#include "excel/format/book.h"

#include <QByteArrayView>
#include <memory>

namespace excel {

// Reads a BIFF8 workbook stream into a new workbook (sheets, cells, active sheet and cell).
// Throws biff::BadData for a stream that is no readable workbook.
std::unique_ptr<Book> readWorkbookStream(QByteArrayView stream, const QString& name);

} // namespace excel
