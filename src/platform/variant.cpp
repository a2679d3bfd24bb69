/*
 * Turns a Variant into a blankness test, text or a number by checking the text and number
 * alternatives in turn, falling back to the empty value's result.
 */
#include "platform/variant.h"

bool Variant::isBlank() const {
    if (const auto* text = std::get_if<QString>(&value_))
        return text->isEmpty();
    if (const auto* number = std::get_if<double>(&value_))
        return *number == 0.0;
    return true;
}

QString Variant::toText() const {
    if (const auto* text = std::get_if<QString>(&value_))
        return *text;
    if (const auto* number = std::get_if<double>(&value_))
        return QString::number(*number, 'g', 15);
    return {};
}

double Variant::toNumber() const {
    if (const auto* number = std::get_if<double>(&value_))
        return *number;
    if (const auto* text = std::get_if<QString>(&value_))
        return text->trimmed().toDouble();
    return 0.0;
}
