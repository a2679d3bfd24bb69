#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace excel {

// The texts of a workbook's cells, each kept once with the number of cells holding it; a cell refers to its
// text by index.
class TextPool {
public:
    // Adds a text that no cell holds yet and returns its index (a file's shared strings, in their order).
    std::uint32_t append(QString text);
    // The index of `text`, held by one more cell.
    std::uint32_t add(const QString& text);
    // The text at `index` is held by one more cell.
    void retain(std::uint32_t index) { ++entries_[index].uses; }
    // The text at `index` is held by one cell fewer; a text that no cell holds is freed.
    void release(std::uint32_t index);
    // Frees every text that no cell holds.
    void dropUnused();

    const QString& text(std::uint32_t index) const { return entries_[index].text; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(entries_.size()); }

private:
    struct Entry {
        QString text;
        std::uint32_t uses = 0;
    };
    // Frees the entry at `index` for reuse.
    void free(std::uint32_t index);

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    // The entry of each text that cells hold, built at the first add(): reading a file needs none.
    QHash<QString, std::uint32_t> index_;
    bool indexed_ = false;
};

} // namespace excel
