#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr double megabyte = 1024.0 * 1024.0;

// The peak memory of the memory probe running one step, in bytes; negative when the step failed.
double probePeak(const QStringList& arguments) {
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/xls_memory_probe"), arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    return process.readAllStandardOutput().trimmed().toDouble();
}

// A sheet of 65,536 rows of 256 formatted blank cells (MULBLANK records), each row of one format (1) or of
// two formats taking turns (2): the peak memory of a process that opens it, one that opens and saves it, and
// one that reopens the saved file, beside the yardstick of 10 times the file's size and 150 MB; sizes in MB.
void formattedBlankRows(benchmark::State& state) {
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("prázdné řádky.xls"));
    const QString saved = dir.filePath(QStringLiteral("uložené.xls"));
    if (probePeak({QStringLiteral("make"), original, QString::number(state.range(0))}) < 0) {
        state.SkipWithError("the file could not be made");
        return;
    }
    double open = 0;
    double openAndSave = 0;
    double reopen = 0;
    for (auto _ : state) {
        open = probePeak({QStringLiteral("open"), original});
        openAndSave = probePeak({QStringLiteral("save"), original, saved});
        reopen = probePeak({QStringLiteral("open"), saved});
    }
    const double size = static_cast<double>(QFileInfo(original).size());
    state.counters["file_MB"] = size / megabyte;
    state.counters["saved_MB"] = static_cast<double>(QFileInfo(saved).size()) / megabyte;
    state.counters["peak_open_MB"] = open / megabyte;
    state.counters["peak_open_save_MB"] = openAndSave / megabyte;
    state.counters["peak_reopen_MB"] = reopen / megabyte;
    state.counters["peak_start_MB"] = probePeak({QStringLiteral("start")}) / megabyte;
    state.counters["yardstick_MB"] = (10 * size + 150 * megabyte) / megabyte;
}

} // namespace

BENCHMARK(formattedBlankRows)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);
