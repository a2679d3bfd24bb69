// Building the main window with its start-up and showing it painted: the first window of a process, and
// windows built again once fonts and styles are warm.
#include "song/form1.h"

#include <QApplication>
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
