#pragma once

#include <QString>
#include <variant>

// A value that is empty, a text or a number: a spreadsheet cell, or a result of the tone model.
class Variant {
public:
    Variant() = default;
    Variant(const QString& text) : value_(text) {}
    Variant(const char* text) : value_(QString::fromUtf8(text)) {}
    Variant(double number) : value_(number) {}
    Variant(int number) : value_(static_cast<double>(number)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<QString>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }

    // True for an empty value, the empty text and the number 0: what a blank cell compares equal to.
    bool isBlank() const;

    // The value as text: "" when empty, a number in its shortest decimal form ("25", "2.5").
    QString toText() const;
    // The value as a number: 0 when empty, the number, or the text read as a decimal number (0 if none).
    double toNumber() const;

    bool operator==(const Variant& other) const = default;

private:
    std::variant<std::monostate, QString, double> value_;
};
