// Loading varimon.xml for a bass display: through the XML reader, which parses a file again only when its
// bytes changed, beside parsing the file anew each time.
#include "platform/xml_reader.h"

#include "platform/data_folder.h"

#include <QDomDocument>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

void BM_LoadVarimonUnchanged(benchmark::State& state) {
    const QString path = dataFile(QStringLiteral("varimon.xml"));
    for (auto _ : state) {
        XmlDocument varimon;
        varimon.load(path);
        benchmark::DoNotOptimize(varimon.selectNodes(QStringLiteral("//knoflik")).length());
    }
}
BENCHMARK(BM_LoadVarimonUnchanged)->Unit(benchmark::kMicrosecond);

void BM_ParseVarimonAnew(benchmark::State& state) {
    const QString path = dataFile(QStringLiteral("varimon.xml"));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QDomDocument varimon;
        varimon.setContent(&file);
        benchmark::DoNotOptimize(varimon.elementsByTagName(QStringLiteral("knoflik")).length());
    }
}
BENCHMARK(BM_ParseVarimonAnew)->Unit(benchmark::kMicrosecond);

} // namespace
