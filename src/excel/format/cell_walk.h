#pragma once

#include "excel/format/sheet.h"

#include <optional>
#include <span>
#include <vector>

namespace excel {

// A cell to write: a value, a run of blank cells that keep a format, or a cell whose records the file gave it
// (with a blank of its format standing for its value).
struct CellToWrite {
    Cell cell;
    const KeptCells::Cell* kept = nullptr;

    // True for blank cells that nothing but their format is written of.
    bool isBlankRun() const { return cell.kind() == CellKind::Blank && !kept; }
};

// Walks the cells a sheet writes, in row and column order: those holding a value, those whose records the
// file gave them, and the runs of blank cells between them. Takes no memory in proportion to the sheet beyond
// the list of kept records.
class CellWalk {
public:
    explicit CellWalk(const Sheet& sheet);

    // The next cell without taking it; nothing at the end.
    const std::optional<CellToWrite>& peek() const { return next_; }
    // Takes the next cell.
    CellToWrite take();

private:
    // The next cell holding a value or kept records.
    std::optional<CellToWrite> nextKnown();
    // The next cell of the walk, runs of blanks split around the kept records among them.
    std::optional<CellToWrite> nextCell();

    std::span<const Cell> cells_;
    std::span<const Cell> blanks_;
    std::vector<std::pair<std::uint32_t, const KeptCells::Cell*>> kept_;
    std::size_t cell_ = 0;
    std::size_t keptAt_ = 0;
    std::size_t blank_ = 0;
    // The first column of the current run of blanks not walked yet.
    int from_ = 0;
    std::optional<CellToWrite> known_;
    std::optional<CellToWrite> next_;
};

} // namespace excel
