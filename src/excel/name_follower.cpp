/*
 * Keeps one follower for the whole process in a function-local static, which setNameFollower swaps
 * and followName calls only while one is installed.
 */
#include "excel/name_follower.h"

namespace excel {

namespace {
NameFollower& installedFollower() {
    static NameFollower follower;
    return follower;
}
} // namespace

NameFollower setNameFollower(NameFollower follower) {
    return std::exchange(installedFollower(), std::move(follower));
}

void followName(const QString& oldName, const QString& newName) {
    if (const NameFollower& follower = installedFollower())
        follower(oldName, newName);
}

} // namespace excel
