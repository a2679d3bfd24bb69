#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// Compound files laid out entry by entry, for directories and sector chains that no office program writes.
namespace compound_builder {

// No entry.
constexpr std::uint32_t none = 0xFFFFFFFF;
constexpr std::uint8_t storageType = 1;
constexpr std::uint8_t streamType = 2;
constexpr std::uint8_t rootType = 5;

// A directory entry; the root comes first.
struct Entry {
    QString name;
    std::uint8_t type = streamType;
    std::uint32_t left = none;
    std::uint32_t right = none;
    std::uint32_t child = none;
    // Which of the file's chains holds a stream's bytes (none: no sector), and the size the entry gives.
    std::uint32_t chain = none;
    std::uint32_t size = 0;
    // What the entry says its name takes, in bytes; none: the name's characters and a terminator.
    std::uint32_t nameLength = none;
};

// The root entry and a "Workbook" stream held by chain 0 of `size` bytes, as the first two entries.
std::vector<Entry> songEntries(std::uint32_t size);

// Links entries [first, last) into a balanced tree of siblings; returns its top.
std::uint32_t balancedSiblings(std::vector<Entry>& entries, std::uint32_t first, std::uint32_t last);

// Links entries [first, last) into one chain of right siblings; returns its first.
std::uint32_t chainedSiblings(std::vector<Entry>& entries, std::uint32_t first, std::uint32_t last);

// A compound file of `entries` in sectors of 2^`shift` bytes, each of `chains` in sectors of its own; streams
// of every size lie in these sectors (there is no mini stream).
QByteArray compoundFile(const std::vector<Entry>& entries, const std::vector<QByteArray>& chains,
                        unsigned shift = 9);

} // namespace compound_builder
