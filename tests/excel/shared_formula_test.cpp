#include "excel/format/biff_records.h"
#include "excel/format/shared_formula.h"

#include <gtest/gtest.h>

using namespace excel::biff;

namespace {

// The data of a FORMULA record at the 0-based (row, column) that uses the shared formula of A1, its cached
// result 7.5, calculated on open.
QByteArray formulaUsingA1(int row, int column) {
    QByteArray data;
    RecordWriter w(data);
    w.u16(static_cast<std::uint16_t>(row));
    w.u16(static_cast<std::uint16_t>(column));
    w.u16(15);
    w.f64(7.5);
    w.u16(0x0009);
    w.u32(0);
    w.u16(5);
    w.u8(0x01);
    w.u32(0);
    return data;
}

// The data of a SHRFMLA record over A1:J40 with the given tokens and the data that follows them.
QByteArray sharedFormula(const QByteArray& tokens, const QByteArray& extra = {}) {
    QByteArray data;
    RecordWriter w(data);
    w.u16(0);
    w.u16(39);
    w.u8(0);
    w.u8(9);
    w.u8(0);
    w.u8(40);
    w.u16(static_cast<std::uint16_t>(tokens.size()));
    return data + tokens + extra;
}

// The tokens of the FORMULA record data, or "none".
QByteArray tokensOf(const std::optional<QByteArray>& formula) {
    return formula ? formula->sliced(22).toHex() : QByteArray("none");
}

} // namespace

// The references of a shared formula relative to the cell that uses it (PtgRefN, PtgAreaN) become the cell's
// own rows and columns, wrapping at the sheet's edges; the relative flags and everything else stay. Relative
// references of the other kinds, which readers take in different ways, give no formula.
TEST(SharedFormula, ReferencesResolvedForTheCell) {
    struct Case {
        const char* what;
        int row;
        int column;
        QByteArray shared;
        QByteArray own;
    };
    // Tokens that hold no reference relative to the cell: PtgRef, PtgParen, PtgStr (wide and narrow), PtgAttr
    // choosing of two, PtgNum, PtgFuncVar, PtgErr, PtgBool, PtgInt, PtgName, PtgNameX, PtgArray, PtgMemArea,
    // PtgAdd and PtgMissArg.
    const QByteArray others = "240500030015"
                              "1702010d016100"
                              "1702006162"
                              "1904010002000400"
                              "1f000000000000f03f"
                              "22020400"
                              "1c07"
                              "1d01"
                              "1e0500"
                              "2301000000"
                              "39000001000000"
                              "2000000000000000"
                              "26000000000000"
                              "03"
                              "16";
    const Case cases[] = {
        {"a cell two columns left", 2, 6, "4c0000fec0", "44020004c0"},
        {"the row above in column C", 5, 3, "2cffff0280", "2404000280"},
        {"the row above the first", 0, 3, "2cffff0280", "24ffff0280"},
        {"the column left of the first", 2, 0, "6c0000ffc0", "640200ffc0"},
        {"from $E$2 to three columns left", 4, 7, "2d010000000400fdc0", "2501000400040004c0"},
        {"an absolute area of another sheet", 3, 1, "3b00000100020003000400", "3b00000100020003000400"},
        {"absolute references, texts, numbers, functions, names and jumps", 5, 5, others, others},
        {"a relative cell of another sheet", 3, 1, "3a0000010001c0", "none"},
        {"a relative area of another sheet", 3, 1, "5b0000ffff000000c00580", "none"},
        {"a relative cell in a cell's form", 3, 1, "2401000080", "none"},
        {"a relative area in a cell's form", 3, 1, "650100020003000440", "none"},
        {"an unknown token", 1, 1, "ff", "none"},
        {"a cell's own shared formula token", 1, 1, "0100000000", "none"},
        {"a text running past the end", 1, 1, "1705006162", "none"},
        {"a reference running past the end", 1, 1, "4c0000", "none"},
        {"jumps running past the end", 1, 1, "1904030000000000", "none"},
        {"a cell below the range", 40, 1, "1e0100", "none"},
        {"a cell right of the range", 1, 10, "1e0100", "none"},
    };
    for (const Case& c : cases) {
        const std::optional<QByteArray> own =
            ownFormula(formulaUsingA1(c.row, c.column), sharedFormula(QByteArray::fromHex(c.shared)));
        EXPECT_EQ(tokensOf(own), c.own) << c.what;
    }
}

// The cell keeps its position, format and cached result; it no longer says it uses a shared formula; the
// data after the shared formula's tokens (an array's values) follows its own.
TEST(SharedFormula, CellKeepsItsResultAndTakesTheTokensData) {
    const QByteArray array = QByteArray::fromHex("0100000101000000000000f03f");
    const std::optional<QByteArray> own = ownFormula(
        formulaUsingA1(3, 2), sharedFormula(QByteArray::fromHex("40000000000000004c0000ffc005"), array));
    ASSERT_TRUE(own);
    QByteArray expected = formulaUsingA1(3, 2).first(20);
    expected[14] = 0x01;
    expected += QByteArray::fromHex("0e00"
                                    "4000000000000000"
                                    "44030001c0"
                                    "05");
    EXPECT_EQ(own->toHex(), (expected + array).toHex());
}

// A formula that would not fit in one record, or a shared formula cut short, gives no formula.
TEST(SharedFormula, NoFormulaBeyondTheRecordOrTheData) {
    const QByteArray parentheses(maxRecordData - 21, char(0x15));
    EXPECT_TRUE(ownFormula(formulaUsingA1(1, 1), sharedFormula(parentheses.first(maxRecordData - 22))));
    EXPECT_FALSE(ownFormula(formulaUsingA1(1, 1), sharedFormula(parentheses)));
    const QByteArray shared = sharedFormula(QByteArray::fromHex("1e01001e020003"));
    EXPECT_TRUE(ownFormula(formulaUsingA1(1, 1), shared));
    for (qsizetype size = 0; size < shared.size(); ++size)
        EXPECT_FALSE(ownFormula(formulaUsingA1(1, 1), shared.first(size))) << size;
    EXPECT_FALSE(ownFormula(formulaUsingA1(1, 1).first(19), shared));
}
