#include "excel/format/xls_file.h"

#include <QCoreApplication>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

using namespace excel;

// Runs one step on a workbook file in a new process and prints the process's peak memory in bytes:
//   make <out> <formats>  the fixture of formatted blank rows with its first sheet made 65,536 rows of 256
//                         blank cells, of one format, or of two formats taking turns cell by cell
//   open <file>           opens the file
//   save <file> <out>     opens the file and saves it as <out>
//   start                 nothing: the process's own memory
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("make") && args.size() == 3) {
        const auto book = xls::load(QStringLiteral(TONARKA_FIXTURES_DIR "/formatted_blanks.xls"));
        // The fixture's bold and italic cell formats.
        const std::uint16_t formats[] = {21, 22};
        const bool turns = args[2] == QLatin1String("2");
        std::vector<Cell> blanks;
        for (int row = 1; row <= maxRows; ++row) {
            if (!turns)
                blanks.push_back(Cell::blank(row, 1, formats[0], maxColumns));
            for (int column = 1; turns && column <= maxColumns; ++column)
                blanks.push_back(Cell::blank(row, column, formats[column % 2]));
        }
        book->sheet(0).load(std::move(blanks));
        xls::save(*book, args[1]);
    } else if (args.value(0) == QLatin1String("open") && args.size() == 2) {
        xls::load(args[1]);
    } else if (args.value(0) == QLatin1String("save") && args.size() == 3) {
        xls::save(*xls::load(args[1]), args[2]);
    } else if (args.value(0) != QLatin1String("start")) {
        return 2;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld\n", static_cast<long long>(usage.ru_maxrss) * 1024);
    return 0;
}
