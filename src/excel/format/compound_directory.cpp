#include "excel/format/compound_directory.h"

#include <QChar>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <unordered_set>

namespace excel::compound {

namespace {

// The header.
constexpr qsizetype headerSize = 0x200;
constexpr qsizetype sectorShiftField = 0x1E;
constexpr qsizetype tableSectorsField = 0x2C;
constexpr qsizetype directoryStartField = 0x30;
constexpr qsizetype moreTableSectorsStartField = 0x44;
constexpr qsizetype moreTableSectorsCountField = 0x48;
constexpr qsizetype tableSectorsInHeaderField = 0x4C;
constexpr std::uint32_t tableSectorsInHeader = 109;

// A directory entry.
constexpr qsizetype entrySize = 0x80;
constexpr qsizetype nameLengthField = 0x40;
constexpr qsizetype typeField = 0x42;
constexpr qsizetype colourField = 0x43;
constexpr qsizetype leftField = 0x44;
constexpr qsizetype rightField = 0x48;
constexpr qsizetype childField = 0x4C;
constexpr std::uint8_t storageType = 1;
constexpr std::uint8_t streamType = 2;
constexpr std::uint8_t rootType = 5;
constexpr char red = 0;
constexpr char black = 1;
// A link to no entry.
constexpr std::uint32_t noEntry = 0xFFFFFFFF;
// The bytes of a name of 32 characters, which leaves no room for a terminator.
constexpr std::uint16_t fullNameLength = 64;

// A sector of the allocation table that holds no part of it.
constexpr std::uint32_t unusedSector = 0xFFFFFFFF;

// The little-endian 16-bit number at `at`.
std::uint16_t u16(QByteArrayView bytes, qsizetype at) {
    return qFromLittleEndian<std::uint16_t>(bytes.data() + at);
}

// The little-endian 32-bit number at `at`.
std::uint32_t u32(QByteArrayView bytes, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(bytes.data() + at);
}

// Writes the little-endian 32-bit number at `at`.
void put32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    qToLittleEndian(value, bytes.data() + at);
}

// Where sector `sector` starts in the file, or -1 when it does not lie whole in the file.
qsizetype sectorOffset(QByteArrayView file, unsigned shift, std::uint32_t sector) {
    const std::uint64_t size = std::uint64_t(1) << shift;
    const std::uint64_t at = std::max<std::uint64_t>(headerSize, size) + (std::uint64_t(sector) << shift);
    return at + size <= std::uint64_t(file.size()) ? qsizetype(at) : -1;
}

} // namespace

Directory::Directory(QByteArrayView file) : file_(file) {
    if (file.size() < headerSize || !file.startsWith(QByteArrayView("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        return;
    const unsigned shift = u16(file, sectorShiftField);
    if (shift < 6 || shift >= 31)
        return;
    const std::uint64_t sectorSize = std::uint64_t(1) << shift;
    const std::uint64_t fileSectors = (std::uint64_t(file.size()) - headerSize + sectorSize - 1) / sectorSize;
    const std::uint32_t perSector = std::uint32_t(sectorSize / 4);
    std::uint32_t tableSectors = u32(file, tableSectorsField);
    const std::uint64_t tableSize = std::uint64_t(tableSectors) * perSector;
    // libgsf refuses such a table.
    if (tableSectors >= fileSectors || tableSize >= 0x7FFFFFFF)
        return;

    // The sectors of the allocation table: the first ones listed in the header, the others in a chain of
    // sectors whose last entry leads to the next.
    std::vector<std::uint32_t> table;
    const std::uint32_t listed = std::min(tableSectors, tableSectorsInHeader);
    for (std::uint32_t i = 0; i < listed; ++i)
        table.push_back(u32(file, tableSectorsInHeaderField + 4 * i));
    tableSectors -= listed;
    std::uint32_t more = u32(file, moreTableSectorsStartField);
    for (std::uint32_t left = u32(file, moreTableSectorsCountField); left > 0; --left) {
        const qsizetype at = sectorOffset(file, shift, more);
        const std::uint32_t full = perSector - 1;
        if (at < 0 || (left == 1 ? full < tableSectors : tableSectors < full))
            break;
        const std::uint32_t count = left == 1 ? tableSectors : full;
        more = u32(file, at + 4 * qsizetype(full));
        tableSectors -= count;
        for (std::uint32_t i = 0; i < count; ++i)
            table.push_back(u32(file, at + 4 * qsizetype(i)));
    }

    // The sector after `sector` in its chain; libgsf's table holds zeros past the sectors it lists.
    const auto next = [&](std::uint32_t sector) {
        const std::uint32_t part = sector / perSector;
        if (part >= table.size())
            return std::uint32_t(0);
        const qsizetype at = table[part] == unusedSector ? -1 : sectorOffset(file, shift, table[part]);
        return at < 0 ? unusedSector : u32(file, at + 4 * qsizetype(sector % perSector));
    };
    std::vector<bool> used(tableSize);
    for (std::uint32_t sector = u32(file, directoryStartField); sector < tableSize && !used[sector];
         sector = next(sector)) {
        used[sector] = true;
        sectors_.push_back(sector);
    }
    shift_ = shift;
}

std::uint32_t Directory::size() const {
    // libgsf takes no entry whose offset in the directory passes 32 bits.
    const std::uint64_t entries = ((std::uint64_t(sectors_.size()) << shift_) + entrySize - 1) / entrySize;
    return std::uint32_t(std::min<std::uint64_t>(entries, 0xFFFFFFFFu / entrySize + 1));
}

qsizetype Directory::entryOffset(std::uint32_t index) const {
    if (index >= size())
        return -1;
    const std::uint64_t inDirectory = std::uint64_t(index) * entrySize;
    const qsizetype sector = sectorOffset(file_, shift_, sectors_[inDirectory >> shift_]);
    if (sector < 0)
        return -1;
    const qsizetype at = sector + qsizetype(inDirectory & ((std::uint64_t(1) << shift_) - 1));
    return at + entrySize <= file_.size() ? at : -1;
}

std::uint32_t Directory::reachable(std::uint32_t limit) const {
    std::uint32_t count = 0;
    std::unordered_set<std::uint32_t> seen;
    std::vector<std::uint32_t> waiting{0};
    while (!waiting.empty() && count <= limit) {
        const std::uint32_t index = waiting.back();
        waiting.pop_back();
        const qsizetype at = entryOffset(index);
        if (at < 0 || !seen.insert(index).second)
            continue;
        const auto type = std::uint8_t(file_[at + typeField]);
        if (type != storageType && type != streamType && type != rootType)
            continue;
        ++count;
        waiting.push_back(u32(file_, at + leftField));
        waiting.push_back(u32(file_, at + rightField));
        // libgsf reads the root as a storage whatever its type says.
        if (index == 0 || type != streamType)
            waiting.push_back(u32(file_, at + childField));
    }
    return count;
}

bool Directory::namePastItsField(std::uint32_t index) const {
    const qsizetype at = entryOffset(index);
    if (at < 0 || u16(file_, at + nameLengthField) != fullNameLength + 2)
        return false;
    for (qsizetype i = 0; i < fullNameLength; i += 2) {
        if (u16(file_, at + i) == 0)
            return false;
    }
    return true;
}

int compareNames(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].toUpper().unicode();
        const char16_t y = b[i].toUpper().unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

void markFullNames(QByteArray& file) {
    // The directory reads the bytes that are written, not a copy that writing them would detach.
    char* bytes = file.data();
    const Directory directory(file);
    for (std::uint32_t index = 0; index < directory.size(); ++index) {
        if (directory.namePastItsField(index))
            qToLittleEndian(fullNameLength, bytes + directory.entryOffset(index) + nameLengthField);
    }
}

std::optional<QByteArray> withFullNamesMarked(QByteArrayView file) {
    const Directory directory(file);
    for (std::uint32_t index = 0; index < directory.size(); ++index) {
        if (directory.namePastItsField(index)) {
            QByteArray marked = file.toByteArray();
            markFullNames(marked);
            return marked;
        }
    }
    return std::nullopt;
}

namespace {

// An entry of a storage.
struct Member {
    std::uint32_t index;
    // Where its bytes start in the file.
    qsizetype at;
    QString name;
};

// The name of the entry at `at`: the characters its length gives, at most the field's 32, up to a terminator.
QString entryName(QByteArrayView file, qsizetype at) {
    const int length = std::min(u16(file, at + nameLengthField) / 2, fullNameLength / 2);
    QString name;
    for (int i = 0; i < length && u16(file, at + 2 * i) != 0; ++i)
        name.append(QChar(u16(file, at + 2 * i)));
    return name;
}

// The entries of the sibling tree whose top is `top`, each entry of the directory once.
std::vector<Member> siblings(QByteArrayView file, const Directory& directory, std::uint32_t top,
                             std::vector<bool>& seen) {
    std::vector<Member> members;
    std::vector<std::uint32_t> waiting{top};
    while (!waiting.empty()) {
        const std::uint32_t index = waiting.back();
        waiting.pop_back();
        const qsizetype at = directory.entryOffset(index);
        if (at < 0 || seen[index])
            continue;
        seen[index] = true;
        members.push_back({index, at, entryName(file, at)});
        waiting.push_back(u32(file, at + leftField));
        waiting.push_back(u32(file, at + rightField));
    }
    return members;
}

// Links members [first, last) into a balanced tree whose top lies on `level` (1 for the top of the storage's
// tree) and returns its top. The entries of a bottom level below the top are red, so that every path from
// the top passes as many black entries.
std::uint32_t linkTree(QByteArray& file, const std::vector<Member>& members, std::size_t first,
                       std::size_t last, int level) {
    if (first == last)
        return noEntry;
    const std::size_t middle = first + (last - first) / 2;
    const qsizetype at = members[middle].at;
    const auto bottom = static_cast<int>(std::bit_width(members.size()));
    put32(file, at + leftField, linkTree(file, members, first, middle, level + 1));
    put32(file, at + rightField, linkTree(file, members, middle + 1, last, level + 1));
    file[at + colourField] = level == bottom && level > 1 ? red : black;
    return members[middle].index;
}

} // namespace

void balanceStorages(QByteArray& file) {
    // The directory reads the bytes that are written, not a copy that writing them would detach.
    file.detach();
    const Directory directory(file);
    if (directory.size() == 0)
        return;
    std::vector<bool> seen(directory.size());
    seen[0] = true;
    std::vector<std::uint32_t> storages{0};
    while (!storages.empty()) {
        const qsizetype at = directory.entryOffset(storages.back());
        storages.pop_back();
        if (at < 0)
            continue;
        std::vector<Member> members = siblings(file, directory, u32(file, at + childField), seen);
        std::sort(members.begin(), members.end(),
                  [](const Member& a, const Member& b) { return compareNames(a.name, b.name) < 0; });
        put32(file, at + childField, linkTree(file, members, 0, members.size(), 1));
        for (const Member& member : members) {
            if (std::uint8_t(file[member.at + typeField]) == storageType)
                storages.push_back(member.index);
        }
    }
}

} // namespace excel::compound
