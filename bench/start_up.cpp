// Start-up: from the start of a new process to the main window and the spreadsheet window painted, beside
// a Qt Widgets hello-world with one label built and started the same way, and beside the same two windows
// with their menu bars and no controls, taking turns; the peak resident memory of each at that moment.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>
#include <vector>

namespace {

// How long a probe took from its start to its report, and its peak resident memory then.
struct Start {
    double ms;
    double peakMb;
};

// Runs the probe program `name` from the benchmark's folder with its own empty home folder.
std::optional<Start> start(const QString& name) {
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(30000))
            return std::nullopt;
    }
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const double peakKb = process.readLine().trimmed().toDouble();
    process.waitForFinished();
    return Start{ms, peakKb / 1024};
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void BM_StartUp(benchmark::State& state) {
    std::vector<double> program, hello, windows, programPeak, helloPeak;
    for (auto _ : state) {
        const std::optional<Start> yardstick = start(QStringLiteral("hello_probe"));
        const std::optional<Start> tonarka = start(QStringLiteral("start_up_probe"));
        const std::optional<Start> floor = start(QStringLiteral("window_floor_probe"));
        if (!yardstick || !tonarka || !floor) {
            state.SkipWithError("a start-up probe did not report");
            return;
        }
        hello.push_back(yardstick->ms);
        helloPeak.push_back(yardstick->peakMb);
        program.push_back(tonarka->ms);
        programPeak.push_back(tonarka->peakMb);
        windows.push_back(floor->ms);
    }
    state.counters["program_ms"] = median(program);
    state.counters["hello_ms"] = median(hello);
    state.counters["windows_ms"] = median(windows);
    state.counters["ratio"] = median(program) / median(hello);
    state.counters["windows_ratio"] = median(windows) / median(hello);
    state.counters["program_peak_MB"] = *std::ranges::max_element(programPeak);
    state.counters["hello_peak_MB"] = *std::ranges::max_element(helloPeak);
}
BENCHMARK(BM_StartUp)->Iterations(11)->Unit(benchmark::kMillisecond);

} // namespace
