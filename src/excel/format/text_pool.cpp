/*
 * Hands out indexes of texts with use counts; a text whose count falls to 0 frees its slot for add
 * to reuse, and the lookup from text to index is built only on the first add, from the entries in
 * use.
 */
#include "excel/format/text_pool.h"

namespace excel {

std::uint32_t TextPool::append(QString text) {
    entries_.push_back({std::move(text), 0});
    // The entry starts with no uses, so dropUnused frees it unless a use is counted first.
    return size() - 1;
}

std::uint32_t TextPool::add(const QString& text) {
    if (!indexed_) {
        for (std::uint32_t i = 0; i < size(); ++i) {
            if (entries_[i].uses > 0)
                index_.insert(entries_[i].text, i);
        }
        indexed_ = true;
    }
    const auto found = index_.constFind(text);
    if (found != index_.constEnd()) {
        retain(*found);
        return *found;
    }
    std::uint32_t index;
    if (free_.empty()) {
        index = append(text);
    } else {
        index = free_.back();
        free_.pop_back();
        entries_[index].text = text;
    }
    entries_[index].uses = 1;
    index_.insert(text, index);
    return index;
}

void TextPool::release(std::uint32_t index) {
    if (--entries_[index].uses == 0)
        free(index);
}

void TextPool::dropUnused() {
    for (std::uint32_t i = 0; i < size(); ++i) {
        if (entries_[i].uses == 0 && !entries_[i].text.isNull())
            free(i);
    }
}

void TextPool::free(std::uint32_t index) {
    Entry& entry = entries_[index];
    if (indexed_) {
        const auto found = index_.constFind(entry.text);
        // The lookup holds one index per text, so it is removed only when it names this entry.
        if (found != index_.constEnd() && *found == index)
            index_.erase(found);
    }
    // A null text marks the slot as freed, which dropUnused skips.
    entry.text = QString();
    free_.push_back(index);
}

} // namespace excel
