#pragma once

#include "excel/format/biff_records.h"
#include "excel/format/shared_strings_writer.h"
#include "excel/format/sheet.h"

namespace excel {

// Writes a worksheet's substream: its cells, adding their strings to `shared`, and its window and selection.
void writeSheet(biff::RecordWriter& out, const Sheet& sheet, bool active, SharedStrings& shared);

} // namespace excel
