/*
 * Merges three sources into one walk by cell key: the value cells, the kept records ordered by
 * key, and the runs of blanks. nextKnown merges values with kept records. nextCell interleaves the
 * result with the blank runs, cutting a run where a known cell lies inside it. known_ holds the
 * next known cell and next_ the next cell of the walk.
 */
#include "excel/format/cell_walk.h"

namespace excel {

CellWalk::CellWalk(const Sheet& sheet)
    : cells_(sheet.cells()), blanks_(sheet.blanks()), kept_(sheet.keptCells().ordered()) {
    // known_ is filled first because nextCell compares each blank run against it.
    known_ = nextKnown();
    next_ = nextCell();
}

CellToWrite CellWalk::take() {
    // Call this only while peek() holds a cell.
    const CellToWrite taken = *next_;
    next_ = nextCell();
    return taken;
}

std::optional<CellToWrite> CellWalk::nextKnown() {
    while (cell_ < cells_.size() || keptAt_ < kept_.size()) {
        if (cell_ < cells_.size() &&
            (keptAt_ == kept_.size() || cells_[cell_].key() <= kept_[keptAt_].first)) {
            const Cell& cell = cells_[cell_++];
            // A value cell and kept records at one key become one cell to write, and both
            // positions move on.
            const bool same = keptAt_ < kept_.size() && kept_[keptAt_].first == cell.key();
            return CellToWrite{cell, same ? kept_[keptAt_++].second : nullptr};
        }
        const auto [key, kept] = kept_[keptAt_++];
        // Kept records at a key with no value cell become a blank of the default format; entries
        // without records are skipped.
        if (!kept->records.isEmpty())
            return CellToWrite{Cell::blank(static_cast<int>(key >> 8) + 1, static_cast<int>(key & 0xFF) + 1,
                                           defaultCellFormat),
                               kept};
    }
    return std::nullopt;
}

std::optional<CellToWrite> CellWalk::nextCell() {
    const auto takeKnown = [&] {
        const std::optional<CellToWrite> taken = known_;
        known_ = nextKnown();
        return taken;
    };
    if (blank_ == blanks_.size())
        return takeKnown();
    const Cell& run = blanks_[blank_];
    const int from = from_ > 0 ? from_ : run.column();
    if (known_ && known_->cell.key() < Cell::keyOf(run.row(), from))
        return takeKnown();
    // Marks the run walked up to `column`.
    const auto walked = [&](int column) {
        from_ = column + 1;
        if (from_ > run.lastColumn()) {
            ++blank_;
            from_ = 0;
        }
    };
    // A blank's records (a formula whose result is no value) break its run.
    int to = run.lastColumn();
    if (known_ && known_->cell.key() <= run.lastKey()) {
        const int column = known_->cell.column();
        if (column == from) {
            walked(column);
            return CellToWrite{Cell::blank(run.row(), column, run.format()), takeKnown()->kept};
        }
        // The run is cut before the known cell. For a run over columns 2..9 and a known cell at 5,
        // this call writes 2..4. The next call writes 5 with its records, and the one after writes
        // 6..9.
        to = column - 1;
    }
    walked(to);
    return CellToWrite{Cell::blank(run.row(), from, run.format(), to - from + 1), nullptr};
}

} // namespace excel
