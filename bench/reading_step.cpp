// Reading a song of 500 grips: the "?" step (next grip in its recorded direction, basses included) timed
// grip by grip, hidden and painted, and automatic reading at the fastest tempo with the gaps between its
// ticks.
#include "excel/application.h"
#include "excel/workbook.h"
#include "song/form1.h"
#include "song/module1.h"
#include "support/silent_ui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int songLength = 500;

// A song of 500 grips as the program writes them, open as the current song with the cursor on B1 and its
// first page drawn.
void openSong(Form1& f) {
    static const QStringList tones{QStringLiteral("c1,"),   QStringLiteral("e1,"), QStringLiteral("g1,"),
                                   QStringLiteral("fis1,"), QStringLiteral("b2,"), QStringLiteral("d2,")};
    static const QStringList basses{QStringLiteral("C"), QStringLiteral("C dur"), QStringLiteral("G"),
                                    QStringLiteral("G7")};
    if (!Module1::AplikaceExcel)
        Module1::AplikaceExcel = excel::createApplication();
    const excel::Application& app = aplikaceExcel();
    const excel::Workbook book = app.workbooks().add();
    const auto cell = [&](const char* column, int row, const QString& value) {
        app.range(QLatin1String(column) + QString::number(row)).setValue(value);
    };
    for (int row = 1; row <= songLength; ++row) {
        if (row % 2)
            cell("A", row, QStringLiteral("sla%1").arg(row % 40));
        static const char* const toneColumns[] = {"B", "C", "D", "E"};
        for (int t = 0; t < 2 + row % 3; ++t)
            cell(toneColumns[t], row, tones[(row + t) % tones.size()]);
        cell("I", row, row % 3 ? QStringLiteral("Tlak") : QStringLiteral("Tah"));
        cell("M", row, basses[row % basses.size()]);
        cell("N", row, basses[(row + 1) % basses.size()]);
        if (row % 5 == 0)
            cell("V", row, QStringLiteral("l%1;2\\").arg(row % 49 + 1));
        cell("W", row, QStringLiteral("C dur"));
    }
    Module1::NazevSkladby = book.name();
    f.songLifecycle.PovolOvladaniPisne();
    f.navigation.cmdPrvni_Click();
}

// Steps with "?" through the whole song and reports the time of each step.
void stepThroughSong(benchmark::State& state, bool painted) {
    SilentUi silent;
    UiServices* previous = setUi(&silent);
    Form1 f;
    f.startUp.PripravOkno();
    if (painted) {
        f.show();
        QApplication::processEvents();
    }
    openSong(f);
    std::vector<double> steps;
    for (auto _ : state) {
        for (int row = 2; row <= songLength; ++row) {
            QElapsedTimer clock;
            clock.start();
            f.navigation.cmdJakDal_Click();
            if (painted) {
                f.repaint();
                QApplication::processEvents();
            }
            steps.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        state.PauseTiming();
        f.navigation.cmdPrvni_Click();
        state.ResumeTiming();
    }
    std::ranges::sort(steps);
    state.counters["median_ms"] = steps[steps.size() / 2];
    state.counters["p90_ms"] = steps[steps.size() * 9 / 10];
    state.counters["max_ms"] = steps.back();
    state.counters["messages"] = silent.shown;
    aplikaceExcel().activeWorkbook().close();
    Module1::NazevSkladby.clear();
    setUi(previous);
}

void BM_JakDalStep(benchmark::State& state) {
    stepThroughSong(state, false);
}
BENCHMARK(BM_JakDalStep)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_JakDalStepPainted(benchmark::State& state) {
    stepThroughSong(state, true);
}
BENCHMARK(BM_JakDalStepPainted)->Unit(benchmark::kMillisecond)->Iterations(1);

// Automatic reading at the fastest tempo over the whole song, the window shown and painted; a tick counts
// as late when it comes more than 10 ms after its 100 ms.
void BM_AutomaticReading(benchmark::State& state) {
    SilentUi silent;
    UiServices* previous = setUi(&silent);
    Form1 f;
    f.startUp.PripravOkno();
    f.show();
    QApplication::processEvents();
    openSong(f);
    f.Slider1.setValue(5);
    std::vector<double> gaps;
    for (auto _ : state) {
        QEventLoop loop;
        QElapsedTimer clock;
        f.Timer1.onTimer = [&] {
            if (clock.isValid())
                gaps.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            clock.start();
            f.navigation.Timer1_Timer();
            if (aplikaceExcel().activeCell().row() == songLength || !f.Timer1.enabled()) {
                f.Timer1.setEnabled(false);
                loop.quit();
            }
        };
        f.cmdTimer.click();
        loop.exec();
    }
    std::ranges::sort(gaps);
    state.counters["ticks"] = static_cast<double>(gaps.size() + 1);
    state.counters["late_ticks"] =
        static_cast<double>(std::ranges::count_if(gaps, [](double gap) { return gap > 110; }));
    state.counters["median_gap_ms"] = gaps[gaps.size() / 2];
    state.counters["max_gap_ms"] = gaps.back();
    state.counters["messages"] = silent.shown;
    aplikaceExcel().activeWorkbook().close();
    Module1::NazevSkladby.clear();
    setUi(previous);
}
BENCHMARK(BM_AutomaticReading)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
