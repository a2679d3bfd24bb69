#pragma once

#include <QString>

// The component's default file path, stored per user so that it lasts from one instance to the next. The
// running program keeps it in memory and writes a changed path back when the application ends.
namespace excel::defaults {

// The default file path in force; the stored one, or the user's documents folder until one is set.
QString filePath();
void setFilePath(const QString& path);

} // namespace excel::defaults
