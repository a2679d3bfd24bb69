#include "excel/format/xls_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <freexl.h>
#include <malloc.h>
#include <map>

using namespace excel;

namespace {

// A song of `grips` grips on one sheet as the program writes them: syllable, tones, direction, basses,
// fingering and key.
std::unique_ptr<Book> song(int grips) {
    static const QStringList tones{QStringLiteral("c1,"),   QStringLiteral("e1,"), QStringLiteral("g1,"),
                                   QStringLiteral("fis1,"), QStringLiteral("b2,"), QStringLiteral("d2,")};
    auto book = std::make_unique<Book>(QStringLiteral("píseň.xls"));
    Sheet& sheet = book->insertSheet(0, QStringLiteral("Varimon XII"));
    for (int row = 1; row <= grips; ++row) {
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
    return book;
}

// The file of a song of `grips` grips, saved once per run.
QString songFile(int grips) {
    static QTemporaryDir dir;
    static std::map<int, QString> files;
    auto& path = files[grips];
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("píseň %1.xls").arg(grips));
        xls::save(*song(grips), path);
    }
    return path;
}

// The heap in use, in bytes, with the blocks that malloc maps by themselves.
double heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Reads a saved song file into a workbook in memory; counts the heap that the open workbook holds.
void openSong(benchmark::State& state) {
    const QString path = songFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(xls::load(path));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    const double before = heapInUse();
    const auto book = xls::load(path);
    state.counters["held_bytes"] = heapInUse() - before;
}

// The yardstick: libfreexl opens the same file, reading its strings and cells into memory.
void openSongWithFreexl(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(songFile(static_cast<int>(state.range(0))));
    const auto open = [&] {
        const void* handle = nullptr;
        if (freexl_open(path.constData(), &handle) == FREEXL_OK)
            return handle;
        state.SkipWithError("libfreexl cannot open the song");
        return static_cast<const void*>(nullptr);
    };
    for (auto _ : state) {
        const void* handle = open();
        if (!handle)
            break;
        freexl_close(handle);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    const double before = heapInUse();
    if (const void* handle = open()) {
        state.counters["held_bytes"] = heapInUse() - before;
        freexl_close(handle);
    }
}

// The first open of a song in a new process, as a user meets it after starting the program: each
// repetition runs a fresh process that opens the file once and reports how long the open took.
void firstOpenSong(benchmark::State& state) {
    const QString path = songFile(static_cast<int>(state.range(0)));
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/xls_first_open");
    for (auto _ : state) {
        QProcess process;
        process.start(probe, {path});
        if (!process.waitForFinished() || process.exitCode() != 0) {
            state.SkipWithError("the first-open probe failed");
            break;
        }
        state.SetIterationTime(process.readAllStandardOutput().trimmed().toDouble() / 1e9);
    }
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
    const auto book = song(500);
    for (auto _ : state)
        xls::save(*book, path);
}

} // namespace

BENCHMARK(openSong)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(openSongWithFreexl)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(firstOpenSong)
    ->Arg(500)
    ->Iterations(1)
    ->Repetitions(25)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(encodeSong)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(saveSong)->Unit(benchmark::kMillisecond);
