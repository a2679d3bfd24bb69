#pragma once

#include <QString>
#include <optional>

namespace excel {
struct LockHolder;
}

// The boxes through which the component tells the user of a workbook whose file it may not write.
namespace excel::readOnly {

// Asks whether to open the workbook file at `path`, which another program marks in use, read-only; true when
// the user wants it so.
bool askOpenReadOnly(const QString& path, const LockHolder& holder);
// Why a workbook may not be saved over a file that `holder` marks in use.
QString inUse(const LockHolder& holder);
// Tells the user that the workbook file at `path` is write-protected: changes go only under another name.
void tellWriteProtected(const QString& path);
// Offers to save under another name a workbook that may not be saved to `path` for `reason`; the file the
// user then chose in that file's folder, nothing when the user declines or cancels.
std::optional<QString> askOtherName(const QString& path, const QString& reason);

} // namespace excel::readOnly
