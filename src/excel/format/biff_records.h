#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <bit>
#include <cstdint>
#include <vector>

// The records of a BIFF8 workbook stream: ids, a bounds-checked reader and an encoder.
namespace excel::biff {

enum RecordId : std::uint16_t {
    Formula = 0x0006,
    Eof = 0x000A,
    ExternSheet = 0x0017,
    Name = 0x0018,
    Selection = 0x001D,
    FilePass = 0x002F,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    Pane = 0x0041,
    CodePage = 0x0042,
    BoundSheet = 0x0085,
    TabId = 0x013D,
    SupBook = 0x01AE,
    MulRk = 0x00BD,
    MulBlank = 0x00BE,
    RString = 0x00D6,
    DbCell = 0x00D7,
    Xf = 0x00E0,
    Sst = 0x00FC,
    ExtSst = 0x00FF,
    LabelSst = 0x00FD,
    Dimensions = 0x0200,
    Blank = 0x0201,
    Number = 0x0203,
    Label = 0x0204,
    BoolErr = 0x0205,
    String = 0x0207,
    Row = 0x0208,
    Index = 0x020B,
    Array = 0x0221,
    Table = 0x0236,
    Window2 = 0x023E,
    Rk = 0x027E,
    Style = 0x0293,
    ShrFmla = 0x04BC,
    Bof = 0x0809,
};

// The BOF record's version and the two kinds of substream it opens.
constexpr std::uint16_t biff8Version = 0x0600;
constexpr std::uint16_t globalsType = 0x0005;
constexpr std::uint16_t worksheetType = 0x0010;
constexpr std::uint16_t chartType = 0x0020;

// Largest data part of one record.
constexpr int maxRecordData = 8224;

// Thrown by the readers for data that is no valid workbook.
struct BadData {};

// Reads little-endian values from a byte range; every read past its end throws BadData.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView data) : data_(data) {}

    std::uint8_t u8() {
        need(1);
        return static_cast<std::uint8_t>(data_[position_++]);
    }
    std::uint16_t u16() { return next<std::uint16_t>(); }
    std::uint32_t u32() { return next<std::uint32_t>(); }
    double f64() { return std::bit_cast<double>(next<std::uint64_t>()); }
    void skip(qsizetype count) {
        need(count);
        position_ += count;
    }
    // The next `count` bytes.
    QByteArrayView bytes(qsizetype count) {
        need(count);
        const auto view = data_.sliced(position_, count);
        position_ += count;
        return view;
    }
    qsizetype remaining() const { return data_.size() - position_; }

private:
    void need(qsizetype count) const {
        if (count < 0 || count > remaining())
            throw BadData{};
    }
    // The next little-endian value of type T.
    template <typename T> T next() {
        need(sizeof(T));
        const auto value = qFromLittleEndian<T>(data_.data() + position_);
        position_ += sizeof(T);
        return value;
    }

    QByteArrayView data_;
    qsizetype position_ = 0;
};

// One record of the stream: its id, its data and the stream offset of its header.
struct Record {
    std::uint16_t id = 0;
    QByteArrayView data;
    qsizetype offset = 0;

    // The whole record, header and data, as it stands in the stream.
    QByteArrayView whole() const { return {data.data() - 4, data.size() + 4}; }
};

// Walks the records of a stream from a given offset.
class RecordReader {
public:
    RecordReader(QByteArrayView stream, qsizetype offset);

    bool atEnd() const { return position_ >= stream_.size(); }
    qsizetype position() const { return position_; }
    // The next record; throws BadData when its header or data runs past the stream.
    Record next();
    // The id of the next record without reading it, or 0 at the end.
    std::uint16_t peekId() const;

private:
    QByteArrayView stream_;
    qsizetype position_;
};

// Reads the data of a record and its CONTINUE records as one, restarting character runs at each boundary.
class ContinuedReader {
public:
    explicit ContinuedReader(std::vector<QByteArrayView> parts) : parts_(std::move(parts)) {}

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    void skip(std::uint32_t count);
    // A string of `count` characters, one or two bytes each as `flags` says; a new flags byte starts each
    // part.
    QString characters(int count, std::uint8_t flags);
    // Reads an XLUnicodeRichExtendedString (the SST form) with its header; its font runs, 4 bytes each, go to
    // `runs` when given.
    QString richString(QByteArray* runs = nullptr);
    bool atEnd();

private:
    // Moves to the next part when this one is used up; false at the end of the last part.
    bool ensureByte();

    std::vector<QByteArrayView> parts_;
    std::size_t part_ = 0;
    qsizetype position_ = 0;
};

// Reads an XLUnicodeString (16-bit length) from `reader`.
QString unicodeString(ByteReader& reader);
// Reads a ShortXLUnicodeString (8-bit length) from `reader`.
QString shortUnicodeString(ByteReader& reader);

// Appends records to a stream.
class RecordWriter {
public:
    explicit RecordWriter(QByteArray& out) : out_(out) {}

    // Starts a record; its length is filled in by end().
    void begin(std::uint16_t id);
    void end();
    // Free bytes left in the record being written.
    int room() const;
    qsizetype position() const { return out_.size(); }

    void u8(std::uint8_t value) {
        reserve(1);
        out_.append(static_cast<char>(value));
    }
    void u16(std::uint16_t value);
    void u32(std::uint32_t value);
    void f64(double value);
    // Characters of `text` from `from`, `count` of them, one byte each (all below 256) or two.
    void characters(const QString& text, qsizetype from, qsizetype count, bool wide);
    // Writes the 32-bit value at a stream offset written before.
    void patchU32(qsizetype offset, std::uint32_t value);

    // Writes a whole record with no data.
    void empty(std::uint16_t id);
    // Writes a record with the given data.
    void record(std::uint16_t id, QByteArrayView data);
    // Appends bytes that are whole records already.
    void raw(QByteArrayView records);

private:
    // Makes room for `count` more bytes, doubling the capacity so that appending stays linear.
    void reserve(qsizetype count);

    QByteArray& out_;
    qsizetype start_ = -1;
};

// Writes the BOF record that opens a substream of the given type.
void writeBof(RecordWriter& out, std::uint16_t type);

// True when every character of `text` fits in one byte (Latin-1).
bool fitsInOneByte(const QString& text);

} // namespace excel::biff
