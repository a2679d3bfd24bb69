#pragma once

#include "excel/format/book.h"
#include "platform/failure.h"

#include <QByteArray>
#include <QString>
#include <memory>

// .xls workbook files: reading and saving, every failure as failure 1004.
namespace excel::xls {

// The workbook in the bytes of an .xls file, named `name`.
std::unique_ptr<Book> decode(QByteArrayView file, const QString& name);
// The bytes of an .xls file holding `book`.
QByteArray encode(const Book& book);

// Reads the workbook of the file at `path`; its name is the file name.
std::unique_ptr<Book> load(const QString& path);
// Saves `book` to `path` through a temporary file in the same folder renamed over the old file, which stays
// as it was when the save fails; a file the user may not write is refused.
void save(const Book& book, const QString& path);

} // namespace excel::xls
