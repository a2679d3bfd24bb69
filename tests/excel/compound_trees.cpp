/*
 * Reads back, from a compound file's bytes, how each storage's entries are linked. Walk starts at
 * root entry 0 and goes in order through its child's sibling tree, recording names, the deepest
 * level and whether the red-black rules hold. It then descends into each storage it finds, under a
 * slash-joined path. One set of visited entries is shared by the whole walk, so an entry linked
 * twice, or a loop, is read only once. before gives the name order the trees are checked against.
 */
#include "compound_trees.h"

#include "excel/format/compound_directory.h"

#include <QtEndian>
#include <algorithm>
#include <set>

namespace compound_trees {

namespace {

constexpr std::uint32_t none = 0xFFFFFFFF;
constexpr std::uint8_t storageType = 1;
constexpr std::uint8_t black = 1;

// Walks the trees of a file's directory, each entry once.
class Walk {
public:
    explicit Walk(const QByteArray& file) : file_(file), directory_(file) {}

    // Reads the tree of the storage at entry `index`, and those of the storages in it, into `storages`.
    void readStorage(std::uint32_t index, const QString& path, std::map<QString, Storage>& storages) {
        Storage& storage = storages[path];
        std::vector<std::uint32_t> members;
        // Depth starts at 1 for the tree's top.
        blackHeight(child(index), 1, storage, members);
        // The top must be black; an empty tree counts as a black top, since isBlack(none) is true.
        storage.redBlack = storage.redBlack && isBlack(child(index));
        for (const std::uint32_t member : members) {
            if (type(member) == storageType)
                readStorage(member, path.isEmpty() ? name(member) : path + "/" + name(member), storages);
        }
    }

private:
    // The black entries on each path down from `index`, or -1 when they differ; collects the tree's entries
    // in order and its depth.
    int blackHeight(std::uint32_t index, int depth, Storage& storage, std::vector<std::uint32_t>& members) {
        // A missing link, an index past the directory (negative offset) or an already visited
        // entry counts as an empty subtree of height 0 and adds no name.
        if (index == none || directory_.entryOffset(index) < 0 || !seen_.insert(index).second)
            return 0;
        storage.depth = std::max(storage.depth, depth);
        const std::uint32_t left = link(index, 0x44);
        const std::uint32_t right = link(index, 0x48);
        const int leftHeight = blackHeight(left, depth + 1, storage, members);
        storage.names.push_back(name(index));
        members.push_back(index);
        const int rightHeight = blackHeight(right, depth + 1, storage, members);
        // A red entry with a red child breaks the rules; empty links count as black.
        if (!isBlack(index) && (!isBlack(left) || !isBlack(right)))
            storage.redBlack = false;
        if (leftHeight != rightHeight)
            storage.redBlack = false;
        // Counts the black entries down the left side: a black top over two black leaves gives 1 +
        // 1 = 2. Unequal sides are recorded only in storage.redBlack, not in the result.
        return leftHeight + (isBlack(index) ? 1 : 0);
    }

    std::uint32_t link(std::uint32_t index, qsizetype field) const {
        return qFromLittleEndian<std::uint32_t>(file_.constData() + directory_.entryOffset(index) + field);
    }

    std::uint32_t child(std::uint32_t index) const { return link(index, 0x4C); }

    std::uint8_t type(std::uint32_t index) const {
        return static_cast<std::uint8_t>(file_[directory_.entryOffset(index) + 0x42]);
    }

    // An entry beyond the directory counts as black, as an empty link does.
    bool isBlack(std::uint32_t index) const {
        const qsizetype at = index == none ? -1 : directory_.entryOffset(index);
        return at < 0 || static_cast<std::uint8_t>(file_[at + 0x43]) == black;
    }

    QString name(std::uint32_t index) const {
        const qsizetype at = directory_.entryOffset(index);
        // The length field counts bytes, so it is halved and capped at 32 units, and a zero unit
        // ends the name early. A length of 18 reads up to 9 units, and "Workbook" stops at its
        // terminator.
        const int length = std::min(qFromLittleEndian<std::uint16_t>(file_.constData() + at + 0x40) / 2, 32);
        QString name;
        for (int i = 0; i < length; ++i) {
            const auto unit = qFromLittleEndian<char16_t>(file_.constData() + at + 2 * i);
            if (unit == 0)
                break;
            name.append(QChar(unit));
        }
        return name;
    }

    const QByteArray& file_;
    excel::compound::Directory directory_;
    std::set<std::uint32_t> seen_;
};

} // namespace

std::map<QString, Storage> storages(const QByteArray& file) {
    std::map<QString, Storage> storages;
    Walk(file).readStorage(0, {}, storages);
    return storages;
}

bool before(const QString& a, const QString& b) {
    // "Ab" comes before "abc" by length; "abc" comes before "ABD" because "ABC" < "ABD".
    return a.size() != b.size() ? a.size() < b.size() : a.toUpper() < b.toUpper();
}

} // namespace compound_trees
