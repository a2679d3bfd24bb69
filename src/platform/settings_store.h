#pragma once

#include <QString>

// The per-user store of text settings, one section per setting, under the application "Varimon12".
namespace settings {
// The stored text, or `defaultValue` when there is none.
QString get(const QString& section, const QString& key, const QString& defaultValue = {});
// Stores the text at once.
void save(const QString& section, const QString& key, const QString& value);
} // namespace settings
