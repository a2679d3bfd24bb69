#include "excel/format/xls_file.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace excel;

namespace {

// A song of 500 grips as the program writes them: syllable, tones, direction, basses, fingering and key.
std::unique_ptr<Book> song(int sheets) {
    static const QStringList tones{QStringLiteral("c1,"),   QStringLiteral("e1,"), QStringLiteral("g1,"),
                                   QStringLiteral("fis1,"), QStringLiteral("b2,"), QStringLiteral("d2,")};
    auto book = std::make_unique<Book>(QStringLiteral("píseň.xls"));
    for (int s = 0; s < sheets; ++s) {
        Sheet& sheet = book->insertSheet(s, QStringLiteral("Ladění %1").arg(s + 1));
        for (int row = 1; row <= 500; ++row) {
            if (row % 2)
                sheet.setValue(row, 1, QStringLiteral("slabika%1").arg(row % 40));
            for (int tone = 0; tone < 2 + row % 3; ++tone)
                sheet.setValue(row, 2 + tone, tones[(row + tone) % tones.size()]);
            sheet.setValue(row, 9, row % 3 ? QStringLiteral("Tlak") : QStringLiteral("Tah"));
            sheet.setValue(row, 13, QStringLiteral("C"));
            sheet.setValue(row, 14, QStringLiteral("Cdur"));
            if (row % 5 == 0)
                sheet.setValue(row, 22, QStringLiteral("l%1;2\\").arg(row % 49 + 1));
            sheet.setValue(row, 23, QStringLiteral("C dur"));
        }
    }
    return book;
}

// Reads a saved song file into a workbook in memory.
void openSong(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("píseň.xls"));
    xls::save(*song(static_cast<int>(state.range(0))), path);
    for (auto _ : state)
        benchmark::DoNotOptimize(xls::load(path));
}

// Encodes a song into the bytes of its file, everything of a save before the write to disk.
void encodeSong(benchmark::State& state) {
    const auto book = song(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(xls::encode(*book));
}

// A whole save: encoding, the temporary file, its flush to disk and the rename.
void saveSong(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("píseň.xls"));
    const auto book = song(1);
    for (auto _ : state)
        xls::save(*book, path);
}

} // namespace

BENCHMARK(openSong)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(encodeSong)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(saveSong)->Unit(benchmark::kMillisecond);
