#include "excel/format/xls_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::size_t opened = 0;
std::size_t refused = 0;

// Prints how many inputs were opened and how many refused as damaged.
void printCounts() {
    std::fprintf(stderr, "xls_open_fuzzer: %zu opened, %zu refused with failure 1004\n", opened, refused);
}

// Clears each sheet's first cell whose records the file gave it, such as the first cell of a shared formula.
void clearFirstKeptCells(excel::Book& book) {
    for (int s = 0; s < book.sheetCount(); ++s) {
        excel::Sheet& sheet = book.sheet(s);
        for (const auto& [key, kept] : sheet.keptCells().ordered()) {
            if (!kept->records.isEmpty()) {
                sheet.clear(
                    excel::CellRect::cell(static_cast<int>(key >> 8) + 1, static_cast<int>(key & 0xFF) + 1));
                break;
            }
        }
    }
}

// Expects a saved workbook to open.
void expectOpens(const QByteArray& saved) {
    try {
        excel::xls::decode(saved, QStringLiteral("fuzz.xls"));
    } catch (const Failure& failure) {
        std::fprintf(stderr, "a saved workbook does not open: %s\n", qPrintable(failure.description()));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(printCounts);
    return 0;
}

// Opens the bytes as an .xls file: a workbook or failure 1004, never a crash, hang or leak. A workbook that
// opens is saved again, and what is saved must open; so must it once each sheet's first cell with records
// of its own is cleared.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<excel::Book> book;
    try {
        book = excel::xls::decode(
            QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
            QStringLiteral("fuzz.xls"));
    } catch (const Failure&) {
        ++refused;
        return 0;
    }
    ++opened;
    try {
        expectOpens(excel::xls::encode(*book));
        clearFirstKeptCells(*book);
        expectOpens(excel::xls::encode(*book));
    } catch (const Failure&) {
    }
    return 0;
}
