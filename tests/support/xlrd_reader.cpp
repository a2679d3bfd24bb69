/*
 * Runs an embedded Python script on a workbook through xlrd in a child process and turns the JSON
 * it prints into test data. runXlrd starts the interpreter chosen by python(), passing the script
 * with -c and the path as its one argument. A run that fails or times out records a test failure
 * and gives an empty document. readWithXlrd turns the value script's array into XlrdSheet values,
 * while xlrdLayout returns the layout script's object unchanged.
 */
#include "support/xlrd_reader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Prints one JSON entry per sheet, listing its text and number cells as [row, column, kind,
// value], 1-based, with kind 's' or 'n'. Cells of any other type are left out, and "active" comes
// from sheet_visible.
const char* const script = R"(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
sheets = []
for sheet in book.sheets():
    cells = []
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_TEXT:
                cells.append([r + 1, c + 1, 's', cell.value])
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                cells.append([r + 1, c + 1, 'n', cell.value])
    sheets.append({'name': sheet.name, 'active': bool(sheet.sheet_visible), 'cells': cells})
json.dump(sheets, sys.stdout)
)";

// Also reads formatting. For each sheet it walks the raw record stream from that sheet's start
// offset, keeping a nesting depth and returning once the depth falls back to zero. A formula body
// is keyed by the 1-based row and column unpacked from its first four bytes; the other kept bodies
// are appended in stream order under "shared".
const char* const layoutScript = R"(
import json, struct, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True, on_demand=True)
stream = book.mem
def font(f):
    return [f.name, f.height, f.bold, f.italic, f.colour_index, f.underline_type, f.struck_out]
def xf(x):
    return [x.font_index, x.format_key, x.background.pattern_colour_index, x.background.fill_pattern,
            x.alignment.hor_align, x.alignment.text_wrapped, x.border.top_line_style]
def kept_records(start):
    # The formulas of a substream and the shared formulas, arrays and tables with them, as stored.
    records, depth, pos = {}, 0, start
    while True:
        rid, length = struct.unpack_from('<HH', stream, pos)
        body = stream[pos + 4:pos + 4 + length]
        pos += 4 + length
        if rid == 0x0809:
            depth += 1
        elif rid == 0x000A:
            depth -= 1
            if depth == 0:
                return records
        elif rid == 0x0006:
            row, column = struct.unpack_from('<HH', body)
            records['%d,%d' % (row + 1, column + 1)] = body.hex()
        elif rid in (0x04BC, 0x0221, 0x0236):
            records.setdefault('shared', []).append(body.hex())
sheets = []
for index in range(book.nsheets):
    sheet = book.sheet_by_index(index)
    cells = {}
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype != xlrd.XL_CELL_EMPTY:
                cells['%d,%d' % (r + 1, c + 1)] = [cell.ctype, cell.value, cell.xf_index]
    sheets.append({
        'name': sheet.name, 'visibility': sheet.visibility, 'merged': sheet.merged_cells,
        'columns': {str(c): [i.width, i.hidden, i.xf_index] for c, i in sheet.colinfo_map.items()},
        'rows': {str(r): [i.height, i.hidden, i.xf_index, i.has_default_height]
                 for r, i in sheet.rowinfo_map.items()},
        'richText': {'%d,%d' % (r + 1, c + 1): runs for (r, c), runs in sheet.rich_text_runlist_map.items()},
        'cells': cells, 'formulas': kept_records(book._sh_abs_posn[index])})
json.dump({'fonts': [font(f) for f in book.font_list], 'formats': [xf(x) for x in book.xf_list],
           'numberFormats': {str(k): v.format_str for k, v in book.format_map.items()},
           'externSheets': book._externsheet_info, 'sheets': sheets}, sys.stdout)
)";

// The Debian interpreter, which has python3-xlrd; another python3 on the path may not.
QString python() {
    // The bare name makes QProcess look python3 up on the PATH.
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

// Runs an xlrd script on the file; its JSON output, or nothing (failing the calling test) when xlrd cannot
// read the file.
QJsonDocument runXlrd(const char* xlrdScript, const QString& path) {
    QProcess process;
    // The script goes in as text after -c, so the script's sys.argv[1] is the path.
    process.start(python(), {QStringLiteral("-c"), QString::fromUtf8(xlrdScript), path});
    // waitForFinished is false when the process cannot start or runs past 60 seconds; a nonzero
    // exit covers any exception xlrd raises.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "xlrd could not read " << path.toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    // Output that is not JSON gives a null document without a recorded failure, so callers then
    // see no sheets.
    return QJsonDocument::fromJson(process.readAllStandardOutput());
}

} // namespace

QJsonObject xlrdLayout(const QString& path) {
    // An empty document yields an empty object.
    return runXlrd(layoutScript, path).object();
}

std::vector<XlrdSheet> readWithXlrd(const QString& path) {
    std::vector<XlrdSheet> sheets;
    // Each array entry is one sheet, in workbook order.
    for (const QJsonValue sheetValue : runXlrd(script, path).array()) {
        const QJsonObject object = sheetValue.toObject();
        XlrdSheet sheet{
            object[QStringLiteral("name")].toString(), object[QStringLiteral("active")].toBool(), {}};
        for (const QJsonValue cellValue : object[QStringLiteral("cells")].toArray()) {
            const QJsonArray cell = cellValue.toArray();
            // Kind 's' becomes a QString and anything else a double; those are the only two kinds
            // the script writes.
            const QVariant value = cell[2].toString() == QLatin1String("s") ? QVariant(cell[3].toString())
                                                                            : QVariant(cell[3].toDouble());
            // For example, [3, 2, 'n', 5.0] is stored as (3, 2, 5.0).
            sheet.cells.emplace_back(cell[0].toInt(), cell[1].toInt(), value);
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}
