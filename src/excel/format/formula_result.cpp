/*
 * Reads the cached result and the shared-formula reference out of a FORMULA record's data, and
 * rewrites a whole record's cached result as the empty text. formulaResult and sharedFormulaCell
 * take the data without its header; markEmptyText takes the record with its 4-byte header.
 */
#include "excel/format/formula_result.h"

#include "excel/format/biff_records.h"

namespace excel::biff {

namespace {
// Where the parts of a FORMULA record's data start.
constexpr qsizetype resultOffset = 6;
constexpr qsizetype formulaOffset = 20;
// The tokens that refer to a shared formula (PtgExp) or a table (PtgTbl) by its first cell.
constexpr std::uint8_t ptgExp = 0x01;
constexpr std::uint8_t ptgTbl = 0x02;
} // namespace

FormulaResult formulaResult(QByteArrayView formula) {
    ByteReader data(formula);
    data.skip(resultOffset);
    const QByteArrayView result = data.bytes(8);
    FormulaResult cached;
    // When the last two result bytes are not both 0xFF, the 8 bytes are the number itself.
    // Otherwise byte 0 gives the kind and byte 2 the boolean's or error's code.
    if (std::uint8_t(result[6]) != 0xFF || std::uint8_t(result[7]) != 0xFF) {
        ByteReader number(result);
        cached.number = number.f64();
        return cached;
    }
    cached.code = std::uint8_t(result[2]);
    switch (std::uint8_t(result[0])) {
    case 0:
        cached.kind = FormulaResult::Text;
        break;
    case 1:
        cached.kind = FormulaResult::Boolean;
        break;
    case 2:
        cached.kind = FormulaResult::Error;
        break;
    default:
        cached.kind = FormulaResult::EmptyText;
        break;
    }
    return cached;
}

void markEmptyText(QByteArray& formulaRecord) {
    // The 4-byte header comes before the data, so the result starts at byte 10 of the record.
    const qsizetype at = 4 + resultOffset;
    // Kind 3 in byte 0 is read back by formulaResult as EmptyText.
    const char emptyText[8] = {3, 0, 0, 0, 0, 0, char(0xFF), char(0xFF)};
    formulaRecord.replace(at, 8, emptyText, 8);
}

std::optional<std::pair<int, int>> sharedFormulaCell(QByteArrayView formula) {
    ByteReader data(formula);
    data.skip(formulaOffset);
    // Under 5 bytes of formula cannot hold the token and its two 16-bit fields.
    if (data.u16() < 5)
        return std::nullopt;
    const std::uint8_t token = data.u8();
    if (token != ptgExp && token != ptgTbl)
        return std::nullopt;
    // The token holds a 0-based row and column: row field 0 and column field 2 give cell (1, 3).
    const int row = data.u16() + 1;
    const int column = data.u16() + 1;
    return std::pair{row, column};
}

} // namespace excel::biff
