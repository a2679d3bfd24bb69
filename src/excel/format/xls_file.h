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
// was when the save fails; a file the user may not write is refused, and so is, with `known`, a file that is
// no longer as `known` has it. The failure says why in words. The stamp of the file written.
files::FileStamp save(const Book& book, const QString& path,
                      const std::optional<files::FileStamp>& known = {});
// Saves `book` to a new file at `path`; nothing when a file or a link has that name, which is never replaced.
// The failure says why in words.
std::optional<files::FileStamp> saveNew(const Book& book, const QString& path);
// The words that tell the player why the system refused a save.
QString refusalReason(const files::Refusal& refusal);

} // namespace excel::xls
