#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

// The trees in which a compound file's directory links the entries of each storage, read from the file's
// bytes.
namespace compound_trees {

// The entries of one storage as its tree links them.
struct Storage {
    // The entries' names in the tree's order (left, entry, right).
    std::vector<QString> names;
    // How many entries the longest path from the top of the tree passes.
    int depth = 0;
    // Whether the tree keeps the red-black rules: a black top, no red entry under a red one, as many black
    // entries on every path.
    bool redBlack = true;
};

// Every storage of `file` by its path: "" for the root, "name" for a storage in it, "name/name" deeper.
std::map<QString, Storage> storages(const QByteArray& file);

// Whether `a` comes before `b` as the format orders the names of one storage: shorter names first, names of
// one length by their letters in upper case.
bool before(const QString& a, const QString& b);

} // namespace compound_trees
