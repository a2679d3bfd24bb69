#include "support/xlrd_reader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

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

// The Debian interpreter, which has python3-xlrd; another python3 on the path may not.
QString python() {
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

} // namespace

std::vector<XlrdSheet> readWithXlrd(const QString& path) {
    QProcess process;
    process.start(python(), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "xlrd could not read " << path.toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    std::vector<XlrdSheet> sheets;
    for (const QJsonValue sheetValue : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
        const QJsonObject object = sheetValue.toObject();
        XlrdSheet sheet{
            object[QStringLiteral("name")].toString(), object[QStringLiteral("active")].toBool(), {}};
        for (const QJsonValue cellValue : object[QStringLiteral("cells")].toArray()) {
            const QJsonArray cell = cellValue.toArray();
            const QVariant value = cell[2].toString() == QLatin1String("s") ? QVariant(cell[3].toString())
                                                                            : QVariant(cell[3].toDouble());
            sheet.cells.emplace_back(cell[0].toInt(), cell[1].toInt(), value);
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}
