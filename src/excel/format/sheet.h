#pragma once

#include "excel/format/cell.h"
#include "excel/format/cell_address.h"
#include "excel/format/kept_records.h"
#include "excel/format/text_pool.h"
#include "platform/variant.h"

#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace excel {

class Book;

// One worksheet: its name, its cells, its active cell and its selection. Only the cells present take memory:
// they are kept in one array in row and column order, their texts in the workbook's text pool.
class Sheet {
public:
    Sheet(Book* book, std::shared_ptr<TextPool> texts, QString name)
        : book_(book), texts_(std::move(texts)), name_(std::move(name)) {}
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    Book* book() const { return book_; }
    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    // The value of a cell (1-based); empty beyond the cells that were written.
    Variant value(int row, int column) const;
    // The value that a cell of this sheet holds, as the object model shows it.
    Variant value(const Cell& cell) const;
    // Writes a cell (1-based, on the sheet) keeping its format; an empty value or empty text clears it.
    void setValue(int row, int column, const Variant& value);
    // Clears every cell of the rectangle; a cell keeps its format as a blank cell.
    void clear(const CellRect& rect);
    // Replaces the cells by those a reader found, values and blanks, in the order the file held them: of two
    // at one position the later one counts, and an empty text leaves its position blank.
    void load(std::vector<Cell> cells);

    // The last row holding a value, and the last column holding one in a row (0 for none).
    int rowExtent() const { return cells_.empty() ? 0 : cells_.back().row(); }
    int columnExtent(int row) const;

    // Every cell holding a value, by row and then column.
    std::span<const Cell> cells() const { return cells_; }
    // The cells of a row (1-based) that hold a value, by ascending column.
    std::span<const Cell> cells(int row) const;
    // The rectangle from A1 to the last row and column holding a value (A1 for an empty sheet).
    CellRect usedRect() const;

    // The blank cells that keep a format other than the default, in runs of one format, by row and column.
    std::span<const Cell> blanks() const { return blanks_; }

    // The records of the cells the component does not model, as the file held them.
    const KeptCells& keptCells() const { return keptCells_; }
    KeptCells& keptCells() { return keptCells_; }
    // The sheet's other records as the file held them; null for a sheet the program made.
    const std::shared_ptr<const KeptSheet>& kept() const { return kept_; }
    void setKept(std::shared_ptr<const KeptSheet> kept) { kept_ = std::move(kept); }

    int activeRow() const { return activeRow_; }
    int activeColumn() const { return activeColumn_; }
    const CellRect& selection() const { return selection_; }
    // Makes `rect` the selection and the given cell of it the active cell.
    void select(const CellRect& rect, int row, int column);

private:
    // The first cell at or after a position.
    std::vector<Cell>::iterator lowerBound(std::uint32_t key);
    std::vector<Cell>::const_iterator lowerBound(std::uint32_t key) const;
    // Gives up the text that `cell` holds, if any.
    void releaseText(const Cell& cell);
    // Takes a blank cell out of its run: its format, or nothing when the cell is no blank.
    std::optional<std::uint16_t> takeBlank(int row, int column);

    Book* book_;
    std::shared_ptr<TextPool> texts_;
    QString name_;
    std::vector<Cell> cells_;
    std::vector<Cell> blanks_;
    int activeRow_ = 1;
    int activeColumn_ = 1;
    CellRect selection_;
    KeptCells keptCells_;
    std::shared_ptr<const KeptSheet> kept_;
};

} // namespace excel
