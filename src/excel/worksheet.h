#pragma once

#include "excel/range.h"

#include <QString>
#include <memory>

namespace excel {

class Book;
class Instance;
class Sheet;

// One sheet of a workbook.
class Worksheet {
public:
    Worksheet(std::shared_ptr<Instance> instance, std::weak_ptr<Sheet> sheet);

    QString name() const;
    // Renames the sheet; failure 1004 for an empty, too long or taken name or one with []:*?/\ in it.
    void setName(const QString& name) const;
    // The sheet's 1-based position in its workbook.
    int index() const;
    // The sheet after this one; failure 91 for the last sheet.
    Worksheet next() const;
    // Makes it the active sheet of its workbook (failure 1004 when that workbook is not the active one).
    void select() const;
    // A range of the sheet by its address ("W1", "B1:B500"); failure 1004 for an address that is none.
    Range range(const QString& address) const;

private:
    Sheet& sheet() const;

    std::shared_ptr<Instance> instance_;
    std::weak_ptr<Sheet> sheet_;
};

// The sheets of a workbook.
class Sheets {
public:
    Sheets(std::shared_ptr<Instance> instance, std::weak_ptr<Book> book);

    int count() const;
    // The sheet at a 1-based position; failure 9 when there is none.
    Worksheet item(int index) const;
    // The sheet of that name (any case); failure 9 when there is none.
    Worksheet item(const QString& name) const;

private:
    Book& book() const;

    std::shared_ptr<Instance> instance_;
    std::weak_ptr<Book> book_;
};

} // namespace excel
