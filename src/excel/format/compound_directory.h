#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace excel::compound {

// The directory of an OLE2 compound file, found from the file's own bytes (its header, its sector allocation
// table and the directory's sector chain) the way libgsf finds it, every read checked against the end of the
// bytes. Bytes that are no compound file hold no entries.
class Directory {
public:
    explicit Directory(QByteArrayView file);

    // How many entries the directory's sectors hold.
    std::uint32_t size() const;

    // Where the bytes of entry `index` start in the file, or -1 when they do not all lie in it.
    qsizetype entryOffset(std::uint32_t index) const;

    // How many entries libgsf reaches from the root (the sibling trees, and the children of every storage);
    // the count stops past `limit`.
    std::uint32_t reachable(std::uint32_t limit) const;

    // Whether entry `index` fills all 32 characters of its name field and gives its name a length that counts
    // a terminator past them, as libgsf writes such a name (and reads it back as none).
    bool namePastItsField(std::uint32_t index) const;

private:
    QByteArrayView file_;
    unsigned shift_ = 0;
    // The sectors of the directory, in chain order.
    std::vector<std::uint32_t> sectors_;
};

// How the format orders the names of one storage: below zero when `a` comes first (the shorter name, or of
// names of one length the first in upper case), zero for names it takes for one.
int compareNames(QStringView a, QStringView b);

// Gives every entry whose name fills all 32 characters, and whose length counts a terminator past them as
// libgsf writes it, the length of its name field, so that libgsf and other readers read the name back.
void markFullNames(QByteArray& file);

// A copy of `file` with markFullNames applied; nothing when the file holds no such name.
std::optional<QByteArray> withFullNamesMarked(QByteArrayView file);

// Links the entries of every storage of a file that libgsf wrote (in one chain of siblings) into a balanced
// red-black tree in the order of compareNames, so that readers that walk it recursively go about log2(n)
// deep.
void balanceStorages(QByteArray& file);

} // namespace excel::compound
