/*
 * Reads settings text as numbers and flags. Text that parses as a finite number is used; anything
 * else counts as missing.
 */
#include "song/stored_settings.h"

#include "platform/failure.h"
#include "platform/settings_store.h"

#include <cmath>
#include <optional>

namespace {
std::optional<double> storedNumber(const QString& section, const QString& key) {
    bool ok = false;
    const double number = settings::get(section, key).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}
} // namespace

namespace storedSettings {

int readByte(const QString& section, const QString& key) {
    const std::optional<double> number = storedNumber(section, key);
    if (!number)
        return 0;
    // For example, 2.5 gives 2, 3.5 gives 4, -0.4 gives 0, and 255.5 gives 256 and throws.
    const double whole = std::nearbyint(*number); // to the nearest, halves to the even one
    if (whole < 0 || whole > 255)
        throw Failure(Failure::Overflow, section);
    return static_cast<int>(whole);
}

bool readFlag(const QString& section, const QString& key) {
    const QString text = settings::get(section, key).trimmed();
    // "True" matches in any letter case; "False" is no number and gives false.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    const std::optional<double> number = storedNumber(section, key);
    return number && *number != 0;
}

int readChoice(const QString& section, const QString& key, int highest) {
    try {
        const int value = readByte(section, key);
        // With highest 3, for example, a stored 5 and a stored 300 both give 0.
        return value <= highest ? value : 0;
    } catch (const Failure&) {
        return 0;
    }
}

QString flagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace storedSettings
