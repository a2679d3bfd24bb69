#pragma once

#include <QString>
#include <optional>

// Returns `text` with occurrences of `hledat` replaced by `nahradit`, searching from character position
// `start` (counted from 1) and ignoring letter case when `porovnani` is 1. It stops after `pocet`
// replacements when a count is given and writes the number made into `nahrazeno`. Pending user-interface
// events run between replacements.
QString NahradText(const QString& text, const QString& hledat, const QString& nahradit, int porovnani,
                   int start = 1, std::optional<int> pocet = std::nullopt, int* nahrazeno = nullptr);
