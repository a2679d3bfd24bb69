#pragma once

#include <QString>
#include <functional>

namespace excel {

// Told the old and the new name of a workbook that went on under another name because its own file could
// not be written; the program follows its song there.
using NameFollower = std::function<void(const QString& oldName, const QString& newName)>;

// Puts `follower` in place (an empty one removes it); returns the one it replaced.
NameFollower setNameFollower(NameFollower follower);
// Tells the follower in place, if any, that a workbook goes on under a new name.
void followName(const QString& oldName, const QString& newName);

} // namespace excel
