/*
 * Writes the SST record of the shared strings, going on in CONTINUE records as each one fills, and
 * collects where the first string of every bucket starts; writeExtSst needs the starts that
 * writeSharedStrings returned for the same strings to write a matching EXTSST index.
 */
#include "excel/format/shared_strings_writer.h"

#include <algorithm>

namespace excel {

using namespace biff;

namespace {

// Strings per bucket of the EXTSST index: at least 8, and no more than 128 buckets.
std::uint16_t stringsPerBucket(qsizetype strings) {
    // Example: 1000 strings give (1000 + 127) / 128 = 7 clamped up to 8; 5000 give 40, which makes
    // 125 buckets.
    return static_cast<std::uint16_t>(std::clamp<qsizetype>((strings + 127) / 128, 8, 0xFFFF));
}

// How many characters of `text` from `from` go into `room` characters without splitting a surrogate pair.
qsizetype charactersThatFit(const QString& text, qsizetype from, qsizetype room) {
    qsizetype count = std::min(text.size() - from, room);
    // A high surrogate as the last character taken, with more text after it, is held back so that
    // its pair goes on together in the next record; with room 3 and a pair at the third and fourth
    // characters, 2 fit.
    if (count > 0 && from + count < text.size() && text[from + count - 1].isHighSurrogate())
        --count;
    return count;
}

} // namespace

std::vector<StringStart> writeSharedStrings(RecordWriter& out, const SharedStrings& shared) {
    std::vector<StringStart> starts;
    const std::uint16_t bucket = stringsPerBucket(shared.strings.size());
    qsizetype recordStart = out.position();
    out.begin(Sst);
    out.u32(shared.uses);
    out.u32(static_cast<std::uint32_t>(shared.strings.size()));
    const auto nextRecord = [&] {
        out.end();
        recordStart = out.position();
        out.begin(Continue);
    };
    constexpr std::uint8_t hasRuns = 0x08;
    constexpr int runSize = 4;
    for (qsizetype i = 0; i < shared.strings.size(); ++i) {
        const QString text = shared.strings[i].left(0xFFFF);
        const QByteArray& runs = shared.runs[static_cast<std::size_t>(i)];
        const bool wide = !fitsInOneByte(text);
        const int charSize = wide ? 2 : 1;
        // Length, flags and run count take up to 5 bytes; with room for them and one character,
        // the start of a string never splits between records.
        if (out.room() < 5 + charSize)
            nextRecord();
        if (i % bucket == 0)
            starts.push_back({out.position(), static_cast<std::uint16_t>(out.position() - recordStart)});
        out.u16(static_cast<std::uint16_t>(text.size()));
        out.u8(static_cast<std::uint8_t>((wide ? 1 : 0) | (runs.isEmpty() ? 0 : hasRuns)));
        if (!runs.isEmpty())
            out.u16(static_cast<std::uint16_t>(runs.size() / runSize));
        qsizetype written = 0;
        while (written < text.size()) {
            const qsizetype count = charactersThatFit(text, written, out.room() / charSize);
            // When no character fits, the characters go on in a CONTINUE record, which opens with
            // its own flag byte giving their width.
            if (count == 0) {
                nextRecord();
                out.u8(wide ? 1 : 0);
                continue;
            }
            out.characters(text, written, count, wide);
            written += count;
        }
        // The runs follow the characters; a CONTINUE record goes on with them between two runs.
        for (qsizetype at = 0; at < runs.size();) {
            // Only whole 4-byte runs are written, so no run splits between records.
            const qsizetype count = std::min<qsizetype>(runs.size() - at, out.room() / runSize * runSize);
            if (count == 0) {
                nextRecord();
                continue;
            }
            out.raw(QByteArrayView(runs).sliced(at, count));
            at += count;
        }
    }
    out.end();
    return starts;
}

void writeExtSst(RecordWriter& out, const SharedStrings& shared, const std::vector<StringStart>& starts) {
    out.begin(ExtSst);
    out.u16(stringsPerBucket(shared.strings.size()));
    for (const StringStart& start : starts) {
        out.u32(static_cast<std::uint32_t>(start.streamOffset));
        out.u16(start.recordOffset);
        out.u16(0);
    }
    out.end();
}

} // namespace excel
