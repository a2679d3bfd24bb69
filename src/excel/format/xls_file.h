#pragma once

#include "excel/format/book.h"
#include "excel/format/replace_file.h"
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
// Saves `book` to `path` through a new file in the same folder put in the old file's place, which stays as it
// was when the save fails; a file the user may not write is refused. The failure says why in words.
void save(const Book& book, const QString& path);
// The words that tell the player why the system refused a save.
QString refusalReason(const files::Refusal& refusal);

} // namespace excel::xls
