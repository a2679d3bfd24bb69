// Converting a song of 500, 2,000 and 5,000 grips of three tones from "C dur" to "G dur": from "Provést" to
// the "Hotovo" box answered, the dialog not shown.
#include "conversion/frm_konverze.h"
#include "excel/application.h"
#include "excel/default_path.h"
#include "excel/workbook.h"
#include "song/module1.h"
#include "support/silent_ui.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Writes a song of `grips` rows in C dur, three tones, a direction, two basses and a key each, saves it in
// `folder` and leaves it open as the current song on B1.
void writeSong(int grips, const QString& folder) {
    static const QStringList tones{QStringLiteral("c1,"), QStringLiteral("e1,"), QStringLiteral("g1,"),
                                   QStringLiteral("a1,"), QStringLiteral("d2,"), QStringLiteral("f2,")};
    const excel::Application& app = aplikaceExcel();
    const excel::Workbook book = app.workbooks().add();
    const auto cell = [&](const char* column, int row, const QString& value) {
        app.range(QLatin1String(column) + QString::number(row)).setValue(value);
    };
    for (int row = 1; row <= grips; ++row) {
        cell("B", row, tones[row % 3]);
        cell("C", row, tones[row % 3 + 1]);
        cell("D", row, tones[row % 3 + 3]);
        cell("I", row, row % 2 ? QStringLiteral("Tlak") : QStringLiteral("Tah"));
        cell("M", row, QStringLiteral("C"));
        cell("N", row, QStringLiteral("G7"));
        cell("W", row, QStringLiteral("C dur"));
    }
    book.saveAs(QDir(folder).filePath(QStringLiteral("Píseň.xls")));
    app.range(QStringLiteral("B1")).select();
    Module1::NazevSkladby = book.name();
}

void BM_ConvertSong(benchmark::State& state) {
    const int grips = static_cast<int>(state.range(0));
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    excel::defaults::setFilePath(home.path());
    if (Module1::AplikaceExcel)
        Module1::AplikaceExcel->quit();
    Module1::AplikaceExcel = excel::createApplication();
    SilentUi silent;
    UiServices* previous = setUi(&silent);
    std::vector<double> runs;
    for (auto _ : state) {
        writeSong(grips, home.path());
        Form mainWindow;
        frmKonverze dialog(mainWindow);
        dialog.Form_Load();
        dialog.optStupnice(1).setValue(true);
        QElapsedTimer clock;
        double took = 0;
        silent.onBox = [&](const QString& title) {
            if (title == QLatin1String("Hotovo"))
                took = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        };
        clock.start();
        dialog.cmdGo_Click();
        state.SetIterationTime(took);
        runs.push_back(took * 1e3);
        aplikaceExcel().activeWorkbook().close();
    }
    std::ranges::sort(runs);
    state.counters["median_ms"] = runs[runs.size() / 2];
    state.counters["messages"] = silent.shown;
    setUi(previous);
    Module1::NazevSkladby.clear();
    qputenv("HOME", previousHome);
}
BENCHMARK(BM_ConvertSong)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
