#pragma once

#include <QString>

// The component's default file path, stored per user so that it lasts from one instance to the next.
namespace excel::defaults {

// The stored default file path; the user's documents folder until one is set.
QString filePath();
void setFilePath(const QString& path);

} // namespace excel::defaults
