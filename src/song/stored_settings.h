#pragma once

#include <QString>

// The stored settings read as the start-up reads them.
namespace storedSettings {
// The setting as a whole number 0..255; 0 when it is missing or no number. A number outside 0..255 throws
// Failure 6.
int readByte(const QString& section, const QString& key);
// The setting as a truth value: a number other than 0, or "True"; false when missing or neither.
bool readFlag(const QString& section, const QString& key);
// The setting as a choice 0..highest; 0 when it is missing or anything else.
int readChoice(const QString& section, const QString& key, int highest);
// The text a display option is stored as.
QString flagText(bool on);
} // namespace storedSettings
