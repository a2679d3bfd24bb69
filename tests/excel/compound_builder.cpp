/*
 * Builds compound-file bytes by hand for tests. Callers make a vector of Entry (songEntries gives
 * the root and a stream), link siblings with balancedSiblings or chainedSiblings, then pass the
 * entries and the stream chains to compoundFile. compoundFile lays each chain in contiguous
 * sectors, then the directory, then the allocation table, then the sectors that list table sectors
 * past the header's slots. It writes the header last, with the numbers these steps found. Sector
 * numbers count from the first sector after the header.
 */
#include "compound_builder.h"

#include <QtEndian>
#include <algorithm>

namespace compound_builder {

namespace {

constexpr std::uint32_t endOfChain = 0xFFFFFFFE;
constexpr std::uint32_t tableSector = 0xFFFFFFFD;
constexpr std::uint32_t listSector = 0xFFFFFFFC;
constexpr std::uint32_t unused = 0xFFFFFFFF;
// The header holds the numbers of this many table sectors; any more need list sectors.
constexpr std::uint32_t listedInHeader = 109;

void put16(QByteArray& bytes, qsizetype at, std::uint16_t value) {
    qToLittleEndian(value, bytes.data() + at);
}

void put32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    qToLittleEndian(value, bytes.data() + at);
}

// The 128 bytes of an entry whose stream starts at sector `start`.
QByteArray entryBytes(const Entry& entry, std::uint32_t start) {
    QByteArray bytes(128, '\0');
    // Only the first 32 characters are written, two little-endian bytes each, from offset 0.
    const QString name = entry.name.left(32);
    for (qsizetype i = 0; i < name.size(); ++i)
        put16(bytes, 2 * i, name[i].unicode());
    // The default length counts a terminator: "Workbook" gives 2 * (8 + 1) = 18. An explicit
    // nameLength is written as given, cut to 16 bits.
    put16(bytes, 0x40,
          static_cast<std::uint16_t>(entry.nameLength == none ? 2 * (name.size() + 1) : entry.nameLength));
    bytes[0x42] = static_cast<char>(entry.type);
    // Every entry gets 1 at 0x43, the value compound_trees reads as black, so trees built here are
    // all black.
    bytes[0x43] = 1;
    put32(bytes, 0x44, entry.left);
    put32(bytes, 0x48, entry.right);
    put32(bytes, 0x4C, entry.child);
    put32(bytes, 0x74, start);
    put32(bytes, 0x78, entry.size);
    return bytes;
}

} // namespace

// The root gets no chain, so its start is written as end of chain; its child stays none for the
// caller to link.
std::vector<Entry> songEntries(std::uint32_t size) {
    std::vector<Entry> entries(2);
    entries[0].name = QStringLiteral("Root Entry");
    entries[0].type = rootType;
    entries[1].name = QStringLiteral("Workbook");
    entries[1].chain = 0;
    entries[1].size = size;
    return entries;
}

std::uint32_t balancedSiblings(std::vector<Entry>& entries, std::uint32_t first, std::uint32_t last) {
    if (first >= last)
        return none;
    // For [1, 4): middle is 2, the left from [1, 2) is 1 and the right from [3, 4) is 3, so it
    // returns 2. An empty range gives none.
    const std::uint32_t middle = first + (last - first) / 2;
    entries[middle].left = balancedSiblings(entries, first, middle);
    entries[middle].right = balancedSiblings(entries, middle + 1, last);
    return middle;
}

std::uint32_t chainedSiblings(std::vector<Entry>& entries, std::uint32_t first, std::uint32_t last) {
    // For [1, 4): 1.right = 2 and 2.right = 3, returning 1. The last entry's right and every left
    // stay as they were.
    for (std::uint32_t i = first; i + 1 < last; ++i)
        entries[i].right = i + 1;
    return first < last ? first : none;
}

QByteArray compoundFile(const std::vector<Entry>& entries, const std::vector<QByteArray>& chains,
                        unsigned shift) {
    const qsizetype sectorSize = qsizetype(1) << shift;
    const std::uint32_t perSector = static_cast<std::uint32_t>(sectorSize / 4);
    // The sector after each sector, and the sectors' bytes.
    std::vector<std::uint32_t> next;
    QByteArray sectors;
    // Puts bytes in fresh sectors after all earlier ones and links them in order; empty bytes
    // still take one sector. With 512-byte sectors, 1000 bytes take 2 sectors, linked first →
    // first + 1 → end of chain.
    const auto append = [&](QByteArray bytes) {
        const auto first = static_cast<std::uint32_t>(next.size());
        const qsizetype count = std::max<qsizetype>(1, (bytes.size() + sectorSize - 1) / sectorSize);
        bytes.resize(count * sectorSize, '\0');
        sectors += bytes;
        for (qsizetype i = 1; i < count; ++i)
            next.push_back(first + static_cast<std::uint32_t>(i));
        next.push_back(endOfChain);
        return first;
    };
    std::vector<std::uint32_t> starts;
    for (const QByteArray& chain : chains)
        starts.push_back(append(chain));
    QByteArray directory;
    // The size written is the entry's own, not its chain's length, so the two can disagree.
    // Entries without a chain get end of chain as their start.
    for (const Entry& entry : entries)
        directory += entryBytes(entry, entry.chain == none ? endOfChain : starts[entry.chain]);
    const std::uint32_t directoryStart = append(directory);
    const auto directorySectors = static_cast<std::uint32_t>(next.size()) - directoryStart;

    // The allocation table covers every sector, its own and those listing the table's sectors beyond the
    // header's 109 included.
    std::uint32_t tableSectors = 0;
    std::uint32_t listSectors = 0;
    // Table and list sectors need table entries themselves, so the counts are recomputed until
    // they stop changing. With 512-byte sectors, 3 sectors first give a table of 1; then 4 sectors
    // still need 1, and the loop stops.
    for (;;) {
        const auto all = static_cast<std::uint32_t>(next.size()) + tableSectors + listSectors;
        const std::uint32_t table = (all + perSector - 1) / perSector;
        // Each list sector names perSector - 1 table sectors and keeps its last slot for the next
        // list sector. 300 table sectors at 128 per sector need (191 + 126) / 127 = 2.
        const std::uint32_t list =
            table > listedInHeader ? (table - listedInHeader + perSector - 2) / (perSector - 1) : 0;
        if (table == tableSectors && list == listSectors)
            break;
        tableSectors = table;
        listSectors = list;
    }
    const auto tableStart = static_cast<std::uint32_t>(next.size());
    next.resize(next.size() + tableSectors, tableSector);
    const auto listStart = static_cast<std::uint32_t>(next.size());
    next.resize(next.size() + listSectors, listSector);
    // Fills the table's last sector with unused entries. The loop made tableSectors * perSector at
    // least the sector count, so this only grows.
    next.resize(std::size_t(tableSectors) * perSector, unused);
    QByteArray table(static_cast<qsizetype>(next.size()) * 4, '\0');
    for (std::size_t i = 0; i < next.size(); ++i)
        put32(table, static_cast<qsizetype>(4 * i), next[i]);
    QByteArray list(listSectors * sectorSize, '\0');
    for (std::uint32_t l = 0; l < listSectors; ++l) {
        for (std::uint32_t k = 0; k + 1 < perSector; ++k) {
            const std::uint32_t listed = listedInHeader + l * (perSector - 1) + k;
            // Slot k of list sector l holds table sector 109 + l * (perSector - 1) + k, or unused
            // past the last one.
            put32(list, l * sectorSize + 4 * k, listed < tableSectors ? tableStart + listed : unused);
        }
        put32(list, l * sectorSize + 4 * (perSector - 1),
              l + 1 < listSectors ? listStart + l + 1 : endOfChain);
    }

    // The header takes at least one sector, so sector 0 starts after it.
    QByteArray header(std::max<qsizetype>(512, sectorSize), '\0');
    header.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    put16(header, 0x18, 0x3E);
    put16(header, 0x1A, shift == 12 ? 4 : 3);
    put16(header, 0x1C, 0xFFFE);
    put16(header, 0x1E, static_cast<std::uint16_t>(shift));
    put16(header, 0x20, 6);
    // Written only for 4096-byte sectors; otherwise zero.
    put32(header, 0x28, shift == 12 ? directorySectors : 0);
    put32(header, 0x2C, tableSectors);
    put32(header, 0x30, directoryStart);
    put32(header, 0x3C, endOfChain);
    // With no list sectors, the list start is end of chain.
    put32(header, 0x44, listSectors ? listStart : endOfChain);
    put32(header, 0x48, listSectors);
    for (std::uint32_t i = 0; i < listedInHeader; ++i)
        put32(header, 0x4C + 4 * i, i < tableSectors ? tableStart + i : unused);
    // The order matches the numbering: chains and directory, then table sectors, then list
    // sectors.
    return header + sectors + table + list;
}

} // namespace compound_builder
