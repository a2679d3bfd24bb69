#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace excel {

// What a cell holds.
enum class CellKind : std::uint8_t {
    Text,    // a text of the workbook's text pool
    Number,  // a number
    Boolean, // TRUE or FALSE
    Error,   // an error code (#N/A, #DIV/0!, ...)
    Blank,   // no value: blank cells side by side in a row that keep a format
};

// The cell format that a cell written by the program gets: the first one after the fifteen style formats.
constexpr std::uint16_t defaultCellFormat = 15;

// One cell as a sheet keeps it, 16 bytes: its position, kind, cell format (XF index) and value; or a run of
// blank cells of one format.
class Cell {
public:
    // Cells of the given kinds at a 1-based row and column on the sheet.
    static Cell text(int row, int column, std::uint16_t format, std::uint32_t index) {
        Cell cell(row, column, CellKind::Text, format);
        cell.value_.text = index;
        return cell;
    }
    static Cell number(int row, int column, std::uint16_t format, double number) {
        Cell cell(row, column, CellKind::Number, format);
        cell.value_.number = number;
        return cell;
    }
    static Cell boolean(int row, int column, std::uint16_t format, bool value) {
        Cell cell(row, column, CellKind::Boolean, format);
        cell.value_.code = value ? 1 : 0;
        return cell;
    }
    static Cell error(int row, int column, std::uint16_t format, std::uint8_t code) {
        Cell cell(row, column, CellKind::Error, format);
        cell.value_.code = code;
        return cell;
    }
    // `count` blank cells of one format from `column` on.
    static Cell blank(int row, int column, std::uint16_t format, int count = 1) {
        Cell cell(row, column, CellKind::Blank, format);
        cell.value_.count = static_cast<std::uint32_t>(count);
        return cell;
    }

    int row() const { return row_ + 1; }
    int column() const { return column_ + 1; }
    // The position as one number that orders cells by row, then column.
    std::uint32_t key() const { return keyOf(row(), column()); }
    // The last column that blank cells span; the cell's own column for any other cell.
    int lastColumn() const {
        return kind_ == CellKind::Blank ? column() + static_cast<int>(value_.count) - 1 : column();
    }
    std::uint32_t lastKey() const { return keyOf(row(), lastColumn()); }
    static std::uint32_t keyOf(int row, int column) {
        return static_cast<std::uint32_t>(row - 1) << 8 | static_cast<std::uint32_t>(column - 1);
    }

    CellKind kind() const { return kind_; }
    std::uint16_t format() const { return format_; }
    void setFormat(std::uint16_t format) { format_ = format; }

    // The value of a cell of each kind.
    std::uint32_t textIndex() const { return value_.text; }
    double number() const { return value_.number; }
    bool boolean() const { return value_.code != 0; }
    std::uint8_t errorCode() const { return value_.code; }

private:
    Cell(int row, int column, CellKind kind, std::uint16_t format)
        : row_(static_cast<std::uint16_t>(row - 1)), column_(static_cast<std::uint8_t>(column - 1)),
          kind_(kind), format_(format) {}

    std::uint16_t row_;
    std::uint8_t column_;
    CellKind kind_;
    std::uint16_t format_;
    union {
        double number;
        std::uint32_t text;
        std::uint8_t code;
        std::uint32_t count;
    } value_;
};
static_assert(sizeof(Cell) == 16);

// The run of blanks that `last` and `next` make together when both are blanks of one format in a row and
// `next` starts where `last` ends; nothing otherwise.
inline std::optional<Cell> joined(const Cell& last, const Cell& next) {
    if (last.kind() != CellKind::Blank || next.kind() != CellKind::Blank || last.row() != next.row() ||
        last.lastColumn() + 1 != next.column() || last.format() != next.format())
        return std::nullopt;
    return Cell::blank(last.row(), last.column(), last.format(), next.lastColumn() - last.column() + 1);
}

// Appends `cell` to `cells`; blank cells join the run of blanks before them when they touch it and share its
// format.
inline void appendCell(std::vector<Cell>& cells, const Cell& cell) {
    const std::optional<Cell> run = cells.empty() ? std::nullopt : joined(cells.back(), cell);
    if (run)
        cells.back() = *run;
    else
        cells.push_back(cell);
}

} // namespace excel
