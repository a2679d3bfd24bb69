#include "excel/format/xls_file.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

// Opens the song file named by the first argument once and prints how many nanoseconds the open took: the
// first open in a new process, before anything of the file format has run.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const auto start = std::chrono::steady_clock::now();
    const auto book = excel::xls::load(path);
    const auto took = std::chrono::steady_clock::now() - start;
    std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(took).count()));
    return book->sheetCount() > 0 ? 0 : 1;
}
