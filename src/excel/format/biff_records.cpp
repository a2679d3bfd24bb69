/*
 * Reads and writes the records of a BIFF8 stream. RecordReader walks 4-byte headers (id, then
 * length) and hands out views into the stream. ContinuedReader treats a record and its CONTINUE
 * parts as one byte sequence. RecordWriter appends records: begin writes a placeholder length that
 * end fills in, so data goes between the two calls. Every reader throws BadData as soon as the
 * data runs short.
 */
#include "excel/format/biff_records.h"

#include <QtEndian>
#include <cstring>

namespace excel::biff {

namespace {

// Decodes `count` characters stored one byte (Latin-1) or two bytes (UTF-16LE) each.
QString decodeCharacters(const char* data, qsizetype count, bool wide) {
    if (!wide)
        return QString::fromLatin1(data, count);
    QString text(count, Qt::Uninitialized);
    // The array overload copies `count` 16-bit units from possibly unaligned bytes straight into
    // the string's buffer.
    qFromLittleEndian<std::uint16_t>(data, count, text.data());
    return text;
}

} // namespace

QString unicodeString(ByteReader& reader) {
    const std::uint16_t count = reader.u16();
    // Only bit 0 of the flags byte is looked at: set means two bytes per character.
    const bool wide = (reader.u8() & 0x01) != 0;
    // The byte count is worked out in qsizetype; for example, 5 wide characters take 10 bytes, and
    // bytes() throws when fewer remain.
    const auto data = reader.bytes(wide ? 2 * qsizetype(count) : count);
    return decodeCharacters(data.data(), count, wide);
}

QString shortUnicodeString(ByteReader& reader) {
    const std::uint8_t count = reader.u8();
    const bool wide = (reader.u8() & 0x01) != 0;
    const auto data = reader.bytes(wide ? 2 * qsizetype(count) : count);
    return decodeCharacters(data.data(), count, wide);
}

// ---- RecordReader ----

RecordReader::RecordReader(QByteArrayView stream, qsizetype offset) : stream_(stream), position_(offset) {
    // An offset equal to the stream size is allowed and gives a reader that is already at its end.
    if (offset < 0 || offset > stream.size())
        throw BadData{};
}

Record RecordReader::next() {
    // The check is written as a subtraction from the size, so no sum can overflow.
    if (stream_.size() - position_ < 4)
        throw BadData{};
    Record record;
    record.offset = position_;
    record.id = qFromLittleEndian<std::uint16_t>(stream_.data() + position_);
    const auto length = qFromLittleEndian<std::uint16_t>(stream_.data() + position_ + 2);
    position_ += 4;
    // For example, a length of 10 with 8 bytes left after the header throws.
    if (stream_.size() - position_ < length)
        throw BadData{};
    // A view into the stream, so the stream's bytes must outlive the Record.
    record.data = stream_.sliced(position_, length);
    position_ += length;
    return record;
}

std::uint16_t RecordReader::peekId() const {
    // As with atEnd, a short tail reads as 0; 0 is the id of no RecordId above.
    if (stream_.size() - position_ < 4)
        return 0;
    return qFromLittleEndian<std::uint16_t>(stream_.data() + position_);
}

// ---- ContinuedReader ----

bool ContinuedReader::ensureByte() {
    // Also passes over empty parts, so a zero-length CONTINUE is skipped.
    while (part_ < parts_.size() && position_ >= parts_[part_].size()) {
        ++part_;
        position_ = 0;
    }
    return part_ < parts_.size();
}

bool ContinuedReader::atEnd() {
    return !ensureByte();
}

std::uint8_t ContinuedReader::u8() {
    if (!ensureByte())
        throw BadData{};
    return static_cast<std::uint8_t>(parts_[part_][position_++]);
}

std::uint16_t ContinuedReader::u16() {
    // Bytes are taken one at a time, low byte first, so a value may straddle two parts.
    const std::uint16_t low = u8();
    return static_cast<std::uint16_t>(low | (u8() << 8));
}

std::uint32_t ContinuedReader::u32() {
    const std::uint32_t low = u16();
    return low | (std::uint32_t(u16()) << 16);
}

void ContinuedReader::skip(std::uint32_t count) {
    while (count > 0) {
        if (!ensureByte())
            throw BadData{};
        // For example, skipping 10 with 3 bytes left in this part takes 3 here and the remaining 7
        // from the following parts.
        const auto available = std::min<qsizetype>(count, parts_[part_].size() - position_);
        position_ += available;
        count -= static_cast<std::uint32_t>(available);
    }
}

QString ContinuedReader::characters(int count, std::uint8_t flags) {
    QString text;
    bool wide = (flags & 0x01) != 0;
    while (text.size() < count) {
        const std::size_t partBefore = part_;
        if (!ensureByte())
            throw BadData{};
        if (part_ != partBefore)
            wide = (u8() & 0x01) != 0;
        if (!ensureByte())
            throw BadData{};
        const qsizetype charSize = wide ? 2 : 1;
        const qsizetype available = (parts_[part_].size() - position_) / charSize;
        // A wide part with a single byte left holds no whole character.
        if (available == 0)
            throw BadData{};
        const qsizetype take = std::min<qsizetype>(count - text.size(), available);
        text += decodeCharacters(parts_[part_].data() + position_, take, wide);
        position_ += take * charSize;
    }
    return text;
}

QString ContinuedReader::richString(QByteArray* runs) {
    const std::uint16_t count = u16();
    const std::uint8_t flags = u8();
    // Flag bit 3 announces a run count and bit 2 an extension size; both come before the
    // characters, in that order.
    const std::uint16_t runCount = (flags & 0x08) ? u16() : 0;
    const std::uint32_t extension = (flags & 0x04) ? u32() : 0;
    QString text = characters(count, flags);
    if (runs) {
        runs->clear();
        // Four bytes per run: 3 runs mean 12 bytes.
        for (std::uint32_t i = 0; i < 4u * runCount; ++i)
            runs->append(static_cast<char>(u8()));
    } else {
        skip(4u * runCount);
    }
    skip(extension);
    return text;
}

// ---- RecordWriter ----

void RecordWriter::begin(std::uint16_t id) {
    // One record at a time: start_ holds the header offset until end().
    start_ = out_.size();
    u16(id);
    u16(0);
}

void RecordWriter::end() {
    // The length excludes the 4-byte header and is kept as 16 bits; room() tells how much of
    // maxRecordData is still free.
    const auto length = static_cast<std::uint16_t>(out_.size() - start_ - 4);
    qToLittleEndian<std::uint16_t>(length, out_.data() + start_ + 2);
    // -1 marks that no record is open.
    start_ = -1;
}

int RecordWriter::room() const {
    // Meaningful only between begin and end.
    return maxRecordData - static_cast<int>(out_.size() - start_ - 4);
}

void RecordWriter::reserve(qsizetype count) {
    const qsizetype needed = out_.size() + count;
    // For example, with capacity 100 and 101 bytes needed, the capacity goes to 200.
    if (needed > out_.capacity())
        out_.reserve(std::max(needed, 2 * out_.capacity()));
}

void RecordWriter::u16(std::uint16_t value) {
    reserve(2);
    char bytes[2];
    qToLittleEndian(value, bytes);
    out_.append(bytes, 2);
}

void RecordWriter::u32(std::uint32_t value) {
    reserve(4);
    char bytes[4];
    qToLittleEndian(value, bytes);
    out_.append(bytes, 4);
}

void RecordWriter::f64(double value) {
    reserve(8);
    std::uint64_t bits;
    // Copies the double's IEEE bits into an integer without breaking aliasing rules.
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    out_.append(bytes, 8);
}

void RecordWriter::characters(const QString& text, qsizetype from, qsizetype count, bool wide) {
    reserve(wide ? 2 * count : count);
    const QChar* chars = text.constData() + from;
    if (!wide) {
        const qsizetype at = out_.size();
        out_.resize(at + count);
        char* target = out_.data() + at;
        for (qsizetype i = 0; i < count; ++i)
            target[i] = static_cast<char>(chars[i].unicode());
        return;
    }
    const qsizetype at = out_.size();
    out_.resize(at + 2 * count);
    qToLittleEndian<std::uint16_t>(chars, count, out_.data() + at);
}

void RecordWriter::patchU32(qsizetype offset, std::uint32_t value) {
    // Overwrites four bytes in place with no range check; the offset must come from an earlier
    // position().
    qToLittleEndian(value, out_.data() + offset);
}

void RecordWriter::empty(std::uint16_t id) {
    begin(id);
    end();
}

void RecordWriter::record(std::uint16_t id, QByteArrayView data) {
    begin(id);
    // The data is appended between begin and end, so end measures its length.
    raw(data);
    end();
}

void RecordWriter::raw(QByteArrayView records) {
    reserve(records.size());
    out_.append(records);
}

bool fitsInOneByte(const QString& text) {
    for (const QChar c : text) {
        // 0xFF is the limit that the one-byte path of RecordWriter::characters keeps intact.
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

void writeBof(RecordWriter& out, std::uint16_t type) {
    out.begin(Bof);
    // The data part is 16 bytes: four 16-bit fields followed by two 32-bit fields.
    out.u16(biff8Version);
    out.u16(type);
    out.u16(0x0DBB);
    out.u16(0x07CC);
    out.u32(0x000100C1);
    out.u32(0x00000406);
    out.end();
}

} // namespace excel::biff
