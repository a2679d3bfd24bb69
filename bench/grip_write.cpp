// Writing one grip from the buttons: three tones and two basses with varimon.xml loaded, the cursor moved on
// and the grip recorded in the next row previewed, the window not painted. Timed write by write.
#include "excel/application.h"
#include "excel/workbook.h"
#include "song/form1.h"
#include "song/module1.h"
#include "support/silent_ui.h"

#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int writesPerIteration = 200;

// A song whose row 2 holds a push grip, open as the current song.
void openSong(Form1& f) {
    if (!Module1::AplikaceExcel)
        Module1::AplikaceExcel = excel::createApplication();
    const excel::Application& app = aplikaceExcel();
    const excel::Workbook book = app.workbooks().add();
    const char* const cells[][2] = {{"B2", "d1,"}, {"C2", "fis1,"}, {"D2", "a1,"},  {"I2", "Tlak"},
                                    {"M2", "D"},   {"N2", "D dur"}, {"W2", "D dur"}};
    for (const auto& [address, value] : cells)
        app.range(QString::fromLatin1(address)).setValue(QString::fromUtf8(value));
    app.range(QStringLiteral("B1")).select();
    Module1::NazevSkladby = book.name();
    f.songLifecycle.PovolOvladaniPisne();
}

void BM_WriteGripFromButtons(benchmark::State& state) {
    SilentUi silent;
    UiServices* previous = setUi(&silent);
    Form1 f;
    f.startUp.PripravOkno();
    f.cmdStupnice.setCaption(QStringLiteral("D dur"));
    openSong(f);
    std::vector<double> writes;
    for (auto _ : state) {
        for (int w = 0; w < writesPerIteration; ++w) {
            state.PauseTiming();
            aplikaceExcel().range(QStringLiteral("B1")).select();
            for (const int n : {11, 15, 18})
                f.lbl(n).setTag(QStringLiteral("1"));
            for (const int j : {32, 52})
                f.ImgBas(j).setTag(QStringLiteral("1"));
            state.ResumeTiming();
            QElapsedTimer clock;
            clock.start();
            f.gripCommands.cmdTlak_Click();
            writes.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
    }
    std::ranges::sort(writes);
    state.counters["median_ms"] = writes[writes.size() / 2];
    state.counters["p90_ms"] = writes[writes.size() * 9 / 10];
    state.counters["max_ms"] = writes.back();
    state.counters["messages"] = silent.shown;
    aplikaceExcel().activeWorkbook().close();
    Module1::NazevSkladby.clear();
    setUi(previous);
}
BENCHMARK(BM_WriteGripFromButtons)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
