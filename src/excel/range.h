#pragma once

#include "excel/format/cell_address.h"
#include "platform/variant.h"

#include <QString>
#include <memory>

namespace excel {

class Instance;
class Sheet;

// What Find compares: the cells' formulas or their values (the same here: cells hold values).
enum class LookIn { Formulas = -4123, Values = -4163 };
// Whether Find wants the whole cell text or a part of it.
enum class LookAt { Whole = 1, Part = 2 };
enum class SearchOrder { ByRows = 1, ByColumns = 2 };
enum class SearchDirection { Next = 1, Previous = 2 };

// A rectangle of cells on one sheet: a single cell, the active cell or a selection.
class Range {
public:
    Range(std::shared_ptr<Instance> instance, std::weak_ptr<Sheet> sheet, const CellRect& rect);

    int row() const;
    int column() const;
    // The absolute address, "$B$1" or "$A$1:$H$1".
    QString address() const;
    const CellRect& rect() const { return rect_; }

    // The value of the first cell.
    Variant value() const;
    // Writes `value` into every cell of the range (failure 1004 for a text too long for a cell).
    void setValue(const Variant& value) const;
    void clearContents() const;

    // The range moved by rows and columns; failure 1004 when that leaves the sheet.
    Range offset(int rows, int columns) const;
    // A range given relative to this one: "A1" is its first cell, "B1" the cell to the right of it.
    Range range(const QString& address) const;

    // Makes this range the selection and its first cell the active cell (failure 1004 when the sheet is
    // not the active sheet of the active workbook).
    void select() const;
    // Makes its first cell the active cell, keeping the selection when the cell lies in it.
    void activate() const;
    // Writes the values of this range into the cells from the first cell of `destination` on.
    void copyTo(const Range& destination) const;

    // The first cell after `after` within this range whose text matches `what` ("" finds an empty cell),
    // wrapping round at its end; a single-cell range searches the used part of the sheet. Failure 91 when
    // nothing matches.
    Range find(const QString& what, const Range& after, LookIn lookIn = LookIn::Formulas,
               LookAt lookAt = LookAt::Part, SearchOrder order = SearchOrder::ByRows,
               SearchDirection direction = SearchDirection::Next, bool matchCase = false) const;

private:
    Sheet& sheet() const;
    // The sheet, when it is the active sheet of the active workbook; failure 1004 otherwise.
    Sheet& activeSheet() const;
    Range withRect(const CellRect& rect) const;

    std::shared_ptr<Instance> instance_;
    std::weak_ptr<Sheet> sheet_;
    CellRect rect_;
};

} // namespace excel
