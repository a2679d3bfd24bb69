// Reading one grip as push: the treble display, the bass display with varimon.xml loaded again, and the
// window painted. Automatic reading at its fastest tempo shows a grip every 100 ms.
#include "excel/range.h"
#include "excel/workbook.h"
#include "song/form1.h"
#include "song/module1.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Opens a new workbook holding one grip of five tones, three basses and fingering marks in row 1.
void openSong() {
    Module1::AplikaceExcel = excel::createApplication();
    excel::Application& app = *Module1::AplikaceExcel;
    app.workbooks().add();
    const char* const cells[][2] = {{"A1", "la"},  {"B1", "c1,"}, {"C1", "es1,"},         {"D1", "fis1,"},
                                    {"E1", "b1,"}, {"F1", "d2,"}, {"I1", "Tlak"},         {"M1", "C"},
                                    {"N1", "Es"},  {"O1", "G7"},  {"V1", "l9;1\\l13;2\\"}};
    for (const auto& [address, value] : cells)
        app.range(QString::fromLatin1(address)).setValue(QString::fromUtf8(value));
    app.range(QStringLiteral("B1")).select();
    Module1::NazevSkladby = app.activeWorkbook().name();
}

void BM_ReadGripAsPush(benchmark::State& state) {
    openSong();
    Form1 window;
    window.startUp.PripravOkno();
    window.cmdStupnice.setCaption(QStringLiteral("D dur"));
    window.show();
    for (auto _ : state) {
        window.readCommands.cmdReadTlak_Click();
        window.repaint();
        QApplication::processEvents();
    }
    Module1::AplikaceExcel->quit();
    Module1::AplikaceExcel.reset();
}
BENCHMARK(BM_ReadGripAsPush)->Unit(benchmark::kMillisecond);

} // namespace
