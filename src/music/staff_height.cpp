/*
 * Splits text such as "k420" into its prefix character and its twips.
 */
#include "music/staff_height.h"

#include "platform/failure.h"

StaffHeight splitStaffHeight(const QString& text) {
    StaffHeight result;
    QStringView digits(text);
    // A leading digit means no prefix: "420" keeps a null sign.
    if (!text.isEmpty() && !text[0].isDigit()) {
        result.sign = text[0];
        digits = digits.mid(1);
    }
    bool ok = false;
    result.twips = digits.toInt(&ok);
    if (!ok)
        throw Failure(Failure::TypeMismatch, QStringLiteral("Tonarka"));
    return result;
}
