#include "excel/format/shared_formula.h"

#include "excel/format/biff_records.h"

#include <utility>
#include <vector>

namespace excel::biff {

namespace {

// Where the parts of the records' data start: a FORMULA's flags and parsed formula, a SHRFMLA's formula.
constexpr qsizetype flagsOffset = 14;
constexpr qsizetype formulaOffset = 20;
constexpr qsizetype sharedFormulaOffset = 8;
// The FORMULA flag that says the cell uses a shared formula.
constexpr std::uint16_t usesSharedFormula = 0x0008;
// The flags of a reference's column field that make its row and its column relative to the cell.
constexpr std::uint16_t rowRelative = 0x8000;
constexpr std::uint16_t columnRelative = 0x4000;
// The PtgAttr kind that a table of jump offsets follows.
constexpr std::uint8_t attrChoose = 0x04;

// Turns the row and column offsets of a reference relative to the cell at the 0-based (row, column) into
// the cell's rows and columns, wrapping at the sheet's edges; absolute parts and the flags stay.
void resolve(char* rowField, char* columnField, int row, int column) {
    const auto rowValue = qFromLittleEndian<std::uint16_t>(rowField);
    const auto columnValue = qFromLittleEndian<std::uint16_t>(columnField);
    if (columnValue & rowRelative)
        qToLittleEndian(static_cast<std::uint16_t>(row + rowValue), rowField);
    if (columnValue & columnRelative)
        qToLittleEndian(static_cast<std::uint16_t>((columnValue & (rowRelative | columnRelative)) |
                                                   ((column + columnValue) & 0xFF)),
                        columnField);
}

// Resolves the token at `at` of a shared formula's tokens for the cell at the 0-based (row, column); returns
// the offset past it. Throws BadData for a token a shared formula cannot hold, one that runs past the end,
// and a relative reference of a kind whose meaning in a shared formula readers disagree on.
qsizetype resolveToken(QByteArray& tokens, qsizetype at, int row, int column) {
    const auto id = static_cast<std::uint8_t>(tokens[at]);
    ByteReader data(QByteArrayView(tokens).sliced(at + 1));
    // The size of what follows the id, and where a reference starts in it: one cell (row, column) or an area
    // (rows, columns). Those of PtgRefN and PtgAreaN are relative to the cell; the others must be absolute.
    qsizetype size = 0;
    qsizetype cellAt = -1;
    qsizetype areaAt = -1;
    bool relativeToCell = false;
    if (id < 0x20) {
        switch (id) {
        case 0x17: { // PtgStr
            const std::uint8_t count = data.u8();
            size = 2 + count * ((data.u8() & 0x01) ? 2 : 1);
            break;
        }
        case 0x19: { // PtgAttr
            const bool choose = (data.u8() & attrChoose) != 0;
            size = 3 + (choose ? (data.u16() + 1) * 2 : 0);
            break;
        }
        case 0x1C: // PtgErr, PtgBool
        case 0x1D:
            size = 1;
            break;
        case 0x1E: // PtgInt
            size = 2;
            break;
        case 0x1F: // PtgNum
            size = 8;
            break;
        default:
            // The operators, PtgParen and PtgMissArg have no data.
            if (id < 0x03 || id > 0x16)
                throw BadData{};
            break;
        }
    } else {
        switch (id & 0x1F) {
        case 0x01: // PtgFunc, PtgMemFunc
        case 0x09:
            size = 2;
            break;
        case 0x02: // PtgFuncVar
            size = 3;
            break;
        case 0x03: // PtgName, PtgRefErr
        case 0x0A:
            size = 4;
            break;
        case 0x04: // PtgRef, PtgRefN
        case 0x0C:
            size = 4;
            cellAt = 0;
            relativeToCell = (id & 0x1F) == 0x0C;
            break;
        case 0x00: // PtgArray
            size = 7;
            break;
        case 0x0B: // PtgAreaErr
            size = 8;
            break;
        case 0x05: // PtgArea, PtgAreaN
        case 0x0D:
            size = 8;
            areaAt = 0;
            relativeToCell = (id & 0x1F) == 0x0D;
            break;
        case 0x06: // PtgMemArea, PtgMemErr, PtgMemNoMem, PtgNameX, PtgRefErr3d
        case 0x07:
        case 0x08:
        case 0x19:
        case 0x1C:
            size = 6;
            break;
        case 0x1A: // PtgRef3d
            size = 6;
            cellAt = 2;
            break;
        case 0x1B: // PtgArea3d
            size = 10;
            areaAt = 2;
            break;
        case 0x1D: // PtgAreaErr3d
            size = 10;
            break;
        default:
            throw BadData{};
        }
    }
    if (size > tokens.size() - at - 1)
        throw BadData{};
    // The (row, column) fields of the reference's corners.
    char* fields = tokens.data() + at + 1;
    std::vector<std::pair<char*, char*>> corners;
    if (cellAt >= 0)
        corners = {{fields + cellAt, fields + cellAt + 2}};
    if (areaAt >= 0)
        corners = {{fields + areaAt, fields + areaAt + 4}, {fields + areaAt + 2, fields + areaAt + 6}};
    for (const auto& [rowField, columnField] : corners) {
        if (relativeToCell)
            resolve(rowField, columnField, row, column);
        else if (qFromLittleEndian<std::uint16_t>(columnField) & (rowRelative | columnRelative))
            throw BadData{};
    }
    // PtgRefN and PtgAreaN become PtgRef and PtgArea of the same class.
    if (relativeToCell)
        tokens[at] = static_cast<char>(id - 0x08);
    return at + 1 + size;
}

} // namespace

std::optional<QByteArray> ownFormula(QByteArrayView formula, QByteArrayView sharedFormula) {
    try {
        ByteReader cell(formula);
        const int row = cell.u16();
        const int column = cell.u16();
        cell.skip(formulaOffset - 4);
        ByteReader shared(sharedFormula);
        const int firstRow = shared.u16();
        const int lastRow = shared.u16();
        const int firstColumn = shared.u8();
        const int lastColumn = shared.u8();
        if (row < firstRow || row > lastRow || column < firstColumn || column > lastColumn)
            return std::nullopt;
        shared.skip(sharedFormulaOffset - 6);
        const std::uint16_t length = shared.u16();
        QByteArray tokens = shared.bytes(length).toByteArray();
        for (qsizetype at = 0; at < tokens.size();)
            at = resolveToken(tokens, at, row, column);
        QByteArray own = formula.first(formulaOffset).toByteArray();
        const auto flags = qFromLittleEndian<std::uint16_t>(own.constData() + flagsOffset);
        qToLittleEndian(static_cast<std::uint16_t>(flags & ~usesSharedFormula), own.data() + flagsOffset);
        own.resize(formulaOffset + 2);
        qToLittleEndian(length, own.data() + formulaOffset);
        own += tokens;
        own += shared.bytes(shared.remaining());
        if (own.size() > maxRecordData)
            return std::nullopt;
        return own;
    } catch (const BadData&) {
        return std::nullopt;
    }
}

} // namespace excel::biff
