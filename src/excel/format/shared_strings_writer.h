#pragma once

#include "excel/format/biff_records.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace excel {

// The shared strings of a workbook and the index of each.
struct SharedStrings {
    QStringList strings;
    // The font runs of each string, empty for a plain one.
    std::vector<QByteArray> runs;
    // The plain strings, and the rich ones by their text and runs.
    QHash<QString, std::uint32_t> index;
    QHash<std::pair<QString, QByteArray>, std::uint32_t> richIndex;
    std::uint32_t uses = 0;

    // The index of `text` with the font runs `fontRuns`, added when it is new.
    std::uint32_t add(const QString& text, const QByteArray& fontRuns = {}) {
        ++uses;
        if (fontRuns.isEmpty())
            return find(index, text, text, fontRuns);
        return find(richIndex, std::pair{text, fontRuns}, text, fontRuns);
    }

private:
    template <typename Key>
    std::uint32_t find(QHash<Key, std::uint32_t>& in, const Key& key, const QString& text,
                       const QByteArray& fontRuns) {
        const auto found = in.constFind(key);
        if (found != in.constEnd())
            return *found;
        const auto position = static_cast<std::uint32_t>(strings.size());
        in.insert(key, position);
        strings.append(text);
        runs.push_back(fontRuns);
        return position;
    }
};

// Where one shared string starts, for the EXTSST index.
struct StringStart {
    qsizetype streamOffset;
    std::uint16_t recordOffset;
};

// Writes the SST and its CONTINUE records; strings are split between records as the format allows.
std::vector<StringStart> writeSharedStrings(biff::RecordWriter& out, const SharedStrings& shared);
// Writes the EXTSST index: where the first string of each bucket starts.
void writeExtSst(biff::RecordWriter& out, const SharedStrings& shared,
                 const std::vector<StringStart>& starts);

} // namespace excel
