// Building the main window with its start-up and showing it painted: the first window of a process, and
// windows built again once fonts and styles are warm.
#include "forms/design_font.h"
#include "song/form1.h"

#include <QApplication>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void buildAndShow() {
    Form1 window;
    window.startUp.PripravOkno();
    window.show();
    window.repaint();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.isVisible());
}

void BM_FirstMainWindow(benchmark::State& state) {
    for (auto _ : state)
        buildAndShow();
}
BENCHMARK(BM_FirstMainWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MainWindow(benchmark::State& state) {
    for (auto _ : state)
        buildAndShow();
}
BENCHMARK(BM_MainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(designFont());
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
