#pragma once

#include "excel/format/book.h"

#include <QByteArrayView>
#include <memory>

namespace excel {

// Reads a BIFF8 workbook stream into a new workbook (sheets, cells, active sheet and cell), which keeps
// `otherStreams`, the rest of its file, for a save. Throws biff::BadData for a stream that is no readable
// workbook.
std::unique_ptr<Book> readWorkbookStream(QByteArrayView stream, const QString& name,
                                         compound::Entry otherStreams = {});

} // namespace excel
