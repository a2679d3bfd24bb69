/*
 * Sets a book's path and its name, adds sheets that share the book's text pool, and finds a
 * sheet's position by pointer.
 */
#include "excel/format/book.h"

#include <QFileInfo>

namespace excel {

void Book::setPath(const QString& path) {
    path_ = path;
    name_ = QFileInfo(path).fileName();
}

Sheet& Book::insertSheet(int index, const QString& name) {
    auto sheet = std::make_shared<Sheet>(this, texts_, name);
    // `index` must lie between 0 and sheetCount().
    sheets_.insert(sheets_.begin() + index, sheet);
    return *sheet;
}

int Book::indexOf(const Sheet* sheet) const {
    for (int i = 0; i < sheetCount(); ++i) {
        if (sheets_[i].get() == sheet)
            return i;
    }
    return -1;
}

} // namespace excel
