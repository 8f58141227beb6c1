// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Importing a health-app export against a bare parse of the same file with the same XML library.
#include "BenchRatios.h"
#include "HealthDataGenerator.h"
#include "ImportTiming.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <expat.h>

#include <cstdio>

namespace {

using namespace dv;

constexpr int smallExport = 25;
constexpr int largeExport = 100;

double peakOf(const bench::Times& times) {
    const auto peak = times.counters.find("peak_MB");
    return peak == times.counters.end() ? 0 : peak->second;
}

// Reads the whole file once, so both sides start from it in the page cache.
void warm(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    while (!file.read(1 << 20).isEmpty()) {
    }
}

// The same chunked reading as the importer, with a handler that only counts elements.
void BM_BareExpatParse(benchmark::State& state) {
    const QString path = bench::exportFile(static_cast<int>(state.range(0)));
    warm(path);
    qint64 elements = 0;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetUserData(parser, &elements);
        XML_SetStartElementHandler(parser, [](void* count, const XML_Char*, const XML_Char**) {
            ++*static_cast<qint64*>(count);
        });
        for (;;) {
            void* buffer = XML_GetBuffer(parser, 1 << 20);
            const qint64 count = file.read(static_cast<char*>(buffer), 1 << 20);
            if (XML_ParseBuffer(parser, static_cast<int>(count), count == 0) == XML_STATUS_ERROR) {
                state.SkipWithError("the export does not parse");
                break;
            }
            if (count == 0)
                break;
        }
        XML_ParserFree(parser);
    }
    benchmark::DoNotOptimize(elements);
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

// A whole import into an empty store: parse, store, merge totals, commit.
void BM_ImportExport(benchmark::State& state) {
    const QString path = bench::exportFile(static_cast<int>(state.range(0)));
    warm(path);
    bench::timeImports(state, path, bench::benchDataDirectory() + "/import-target.sqlite");
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

// Rates are per second of wall time; the CPU column counts every thread of the process (the import
// stores on a second thread while it parses).
BENCHMARK(BM_BareExpatParse)
    ->Arg(smallExport)
    ->Arg(largeExport)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_ImportExport)
    ->Arg(smallExport)
    ->Arg(largeExport)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::exportFile(smallExport);
    bench::exportFile(largeExport);
    bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double megabytes = static_cast<double>(QFileInfo(bench::exportFile(largeExport)).size()) / 1048576.0;
    const auto name = [](const char* benchmark, int megabytesOfExport, int iterations) {
        return QStringLiteral("%1/%2/iterations:%3/process_time/real_time")
            .arg(QLatin1String(benchmark))
            .arg(megabytesOfExport)
            .arg(iterations)
            .toStdString();
    };
    const auto parse = reporter.times(name("BM_BareExpatParse", largeExport, 3));
    const auto import = reporter.times(name("BM_ImportExport", largeExport, 2));
    if (parse.real > 0 && import.real > 0) {
        std::printf("\n%d MB export: import %.1f MB/s, bare expat parse %.1f MB/s (wall time); "
                    "import / bare parse = %.2f (goal at least 0.80)\n",
                    largeExport, megabytes / import.real, megabytes / parse.real, parse.real / import.real);
        std::printf("CPU time of all threads: import %.0f ms, bare parse %.0f ms (ratio %.2f)\n", import.cpu * 1000,
                    parse.cpu * 1000, parse.cpu / import.cpu);
    }
    const double smallPeak = peakOf(reporter.times(name("BM_ImportExport", smallExport, 2)));
    const double largePeak = peakOf(import);
    if (smallPeak > 0 && largePeak > 0)
        std::printf("Peak memory: %.0f MB after the %d MB export, %.0f MB after the %d MB one (%.2fx for %dx the "
                    "file; flat is 1)\n",
                    smallPeak, smallExport, largePeak, largeExport, largePeak / smallPeak, largeExport / smallExport);
    benchmark::Shutdown();
    return 0;
}
