#pragma once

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
