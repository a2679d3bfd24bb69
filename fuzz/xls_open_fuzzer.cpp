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

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(printCounts);
    return 0;
}

// Opens the bytes as an .xls file: a workbook or failure 1004, never a crash, hang or leak. A workbook that
// opens is saved again, and what is saved must open.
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
    QByteArray saved;
    try {
        saved = excel::xls::encode(*book);
    } catch (const Failure&) {
        return 0;
    }
    try {
        excel::xls::decode(saved, QStringLiteral("fuzz.xls"));
    } catch (const Failure& failure) {
        std::fprintf(stderr, "a saved workbook does not open: %s\n", qPrintable(failure.description()));
        std::abort();
    }
    return 0;
}
