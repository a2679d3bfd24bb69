#pragma once

#include "excel/worksheet.h"

#include <QString>
#include <memory>

namespace excel {

class Book;
class Instance;

// The normal workbook file format and the Excel 97-2003 format, the two that are written.
constexpr int workbookNormal = -4143;
constexpr int excel8 = 56;

// One open workbook.
class Workbook {
public:
    Workbook(std::shared_ptr<Instance> instance, std::weak_ptr<Book> book);

    // The file name with its extension ("Sešit1" before the first save); it also names the window.
    QString name() const;
    // The full path of its file; empty before the first save.
    QString fullName() const;
    // Saves it to its file (a new workbook goes into the current folder under its name); 1004 on failure.
    void save() const;
    // Closes it without saving.
    void close() const;
    // Saves it as `filename` (a bare name goes into the current folder and gets ".xls"). Failure 1004 when
    // the file cannot be written, for a format other than the workbook format and for options not kept
    // (passwords, read-only recommendation, backup).
    void saveAs(const QString& filename, int fileFormat = workbookNormal, const QString& password = {},
                const QString& writeResPassword = {}, bool readOnlyRecommended = false,
                bool createBackup = false) const;
    Sheets sheets() const;
    Worksheet activeSheet() const;

private:
    Book& book() const;

    std::shared_ptr<Instance> instance_;
    std::weak_ptr<Book> book_;
};

} // namespace excel
