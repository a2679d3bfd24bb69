#include "forms/design_font.h"
#include "song/module1.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Every benchmark runs in one Qt application dressed as the program, with settings in a temporary folder.
int main(int argc, char** argv) {
    // Made before the application and so removed after it: the application's end still writes settings.
    const QTemporaryDir settingsDir(QDir::tempPath() + QStringLiteral("/tonarka-bench-XXXXXX"));
    QApplication app(argc, argv);
    applyDesignLook();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (Module1::AplikaceExcel)
        Module1::AplikaceExcel->quit();
    Module1::AplikaceExcel.reset();
    return 0;
}
