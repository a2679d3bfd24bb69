#include "excel/format/xls_file.h"

#include <cstddef>
#include <cstdint>

// Opens the bytes as an .xls file: a workbook or failure 1004, never a crash, hang or leak.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        excel::xls::decode(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                           QStringLiteral("fuzz.xls"));
    } catch (const Failure&) {
    }
    return 0;
}
