#pragma once

#include "excel/format/cell_address.h"
#include "platform/variant.h"

#include <QString>
#include <vector>

namespace excel {

class Book;

// One worksheet: its name, its cells, its active cell and its selection.
class Sheet {
public:
    Sheet(Book* book, QString name) : book_(book), name_(std::move(name)) {}

    Book* book() const { return book_; }
    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    // The value of a cell (1-based); empty beyond the cells that were written.
    const Variant& value(int row, int column) const;
    // Writes a cell (1-based, on the sheet); an empty value or empty text clears it.
    void setValue(int row, int column, const Variant& value);
    // Clears every cell of the rectangle.
    void clear(const CellRect& rect);

    // The last row that may hold a value, and the last column holding one in a row (0 for none).
    int rowExtent() const { return static_cast<int>(rows_.size()); }
    int columnExtent(int row) const;

    // A cell of a row, as the sheet keeps it.
    struct Cell {
        int column;
        Variant value;
    };
    // The cells of a row (1-based) that hold a value, by ascending column.
    const std::vector<Cell>& cells(int row) const { return rows_[row - 1]; }
    // The rectangle from A1 to the last row and column holding a value (A1 for an empty sheet).
    CellRect usedRect() const;

    int activeRow() const { return activeRow_; }
    int activeColumn() const { return activeColumn_; }
    const CellRect& selection() const { return selection_; }
    // Makes `rect` the selection and the given cell of it the active cell.
    void select(const CellRect& rect, int row, int column);

private:
    Book* book_;
    QString name_;
    std::vector<std::vector<Cell>> rows_;
    int activeRow_ = 1;
    int activeColumn_ = 1;
    CellRect selection_;
};

} // namespace excel
