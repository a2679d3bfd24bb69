#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <vector>

// A workbook as python3-xlrd reads it: the independent reader the tests check written files with.
struct XlrdSheet {
    QString name;
    bool active = false;
    // Non-empty cells as (row, column, value), 1-based; texts as QString, numbers as double.
    std::vector<std::tuple<int, int, QVariant>> cells;
};

// Reads the file with xlrd; fails the calling test (and returns nothing) when xlrd cannot read it.
std::vector<XlrdSheet> readWithXlrd(const QString& path);

// What xlrd sees of a file's contents beyond the values: fonts, cell formats, number formats, references to
// sheets, and per sheet its visibility, merged ranges, columns, rows, the font runs of rich texts, every cell
// as [type, value, format]
// keyed "row,column" (1-based), and its FORMULA records (and the SHRFMLA, ARRAY and TABLE records as
// "shared") as stored. Fails the calling test when xlrd cannot read the file.
QJsonObject xlrdLayout(const QString& path);
