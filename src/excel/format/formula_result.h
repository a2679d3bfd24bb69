#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <optional>
#include <utility>

// The cached result of a FORMULA record, and the cell a shared formula, array or table belongs to.
namespace excel::biff {

// A text result is held by the STRING record after the formula.
struct FormulaResult {
    enum Kind { Number, Text, Boolean, Error, EmptyText };
    Kind kind = Number;
    double number = 0;
    // The boolean's or error's code.
    std::uint8_t code = 0;
};

// The result cached in the data of a FORMULA record.
FormulaResult formulaResult(QByteArrayView formula);
// Makes the FORMULA record (header and data) say that its result is the empty text.
void markEmptyText(QByteArray& formulaRecord);
// The 1-based cell whose shared formula, array or table the formula uses, when it uses one.
std::optional<std::pair<int, int>> sharedFormulaCell(QByteArrayView formula);

} // namespace excel::biff
