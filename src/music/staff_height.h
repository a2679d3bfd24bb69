#pragma once

#include <QChar>
#include <QString>

// A staff height as UrciPolohuNoty writes it, split into its sign prefix and its height in twips.
struct StaffHeight {
    QChar sign; // 'b' flat, 'k' sharp, null for a natural, or whatever else stood before the digits
    int twips = 0;
};

// Splits a staff height text; failure 13 when no whole number follows the prefix (the empty text too).
StaffHeight splitStaffHeight(const QString& text);
