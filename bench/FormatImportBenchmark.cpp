// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Importing five years of each wearable and phone-service export at its own granularity, against
// a bare parse of the same bytes (a raw FIT record walk, a JSON parse without a handler's work, a
// plain CSV split) and against that parse followed by a bare store of the samples the import
// stores. The data is written by scripts/make-import-fixtures --bench.
#include "BenchRatios.h"
#include "HealthDataGenerator.h"
#include "ImportTiming.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <rapidjson/filereadstream.h>
#include <rapidjson/reader.h>

namespace {

using namespace dv;

// Read only for its peak memory in the closing report; the time ratios all use longYears.
constexpr int shortYears = 1;
constexpr int longYears = 5;
// Only for memory: flat from one year to ten.
constexpr int tenYears = 10;
// Each name is both the subfolder of the generated export and the middle part of the benchmark
// names, so it has to match what the script writes.
const char* const formats[] = {"fit", "takeout", "samsung", "fitbit"};

// The generated export of that many years, made once.
QString dataFolder(int years) {
    // The year count is part of the folder name, so each size is generated and reused separately.
    const QString folder = bench::benchDataDirectory() + QStringLiteral("/formats-%1y").arg(years);
    if (!QFileInfo::exists(folder)) {
        // Generation goes into a ".part" folder that is renamed only after the script succeeds. An
        // interrupted run therefore leaves no folder that the check above would accept as
        // complete; its remains are removed before the next attempt.
        const QString partial = folder + ".part";
        QDir(partial).removeRecursively();
        const int status =
            QProcess::execute(QStringLiteral(DOREZVORN_SOURCE_DIR "/scripts/make-import-fixtures"),
                              {"--bench", partial, "--years", QString::number(years)});
        // An empty path reports the failure; main tests for it before any benchmark is registered.
        if (status != 0 || !QDir().rename(partial, folder))
            return {};
    }
    return folder;
}

std::vector<QString> filesUnder(const QString& folder) {
    std::vector<QString> files;
    QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext())
        files.push_back(entries.next());
    // QDirIterator promises no order, so sorting makes each run read the files in the same
    // sequence.
    std::sort(files.begin(), files.end());
    return files;
}

qint64 bytesOf(const std::vector<QString>& files) {
    qint64 bytes = 0;
    for (const QString& file : files)
        bytes += QFileInfo(file).size();
    return bytes;
}

// Walks the records of FIT files: definitions are read for their sizes, data messages skipped.
qint64 walkFitRecords(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    // Payload size in bytes for each of the 16 local message types, filled in by definition
    // records and looked up by the data records that follow.
    std::array<std::size_t, 16> sizes{};
    // Byte 0 holds the length of the file header, so the first record starts there.
    std::size_t at = data[0];
    // Bytes 4 to 7 hold the size of the record area, little-endian: 0x10 0x27 0 0 means 10000
    // bytes. The checksum after that area is left out. The top byte is widened before its shift so
    // that it cannot reach an int's sign bit.
    const std::size_t end = at + (data[4] | data[5] << 8 | data[6] << 16 | std::size_t(data[7]) << 24);
    qint64 records = 0;
    while (at < end) {
        const std::uint8_t header = data[at++];
        ++records;
        // A compressed-timestamp header has room for only two bits of local type (bits 5 and 6),
        // so it can refer to types 0 to 3.
        if (header & 0x80) {
            at += sizes[(header >> 5) & 3];
        } else if (header & 0x40) {
            // After the header byte come five fixed bytes, the last being the field count, then
            // three bytes per field with the size in the middle. Fields of 4, 1 and 2 bytes give a
            // payload of 7, and the definition itself takes 5 + 9 = 14 bytes.
            const std::uint8_t fields = data[at + 4];
            std::size_t size = 0;
            for (std::size_t i = 0; i < fields; ++i)
                size += data[at + 5 + i * 3 + 1];
            // A later definition of the same local type replaces the earlier one, as FIT allows,
            // so records must be walked in file order.
            sizes[header & 0xF] = size;
            at += 5 + fields * 3;
        } else {
            at += sizes[header & 0xF];
        }
    }
    return records;
}

qint64 parseJson(const QString& path) {
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    std::vector<char> buffer(1 << 16);
    rapidjson::FileReadStream stream(file, buffer.data(), buffer.size());
    // The base handler forwards every event to Default, keys and the ends of objects included:
    // {"a":1} counts as 4.
    struct Counter : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Counter> {
        qint64 values = 0;
        bool Default() {
            ++values;
            return true;
        }
    } counter;
    rapidjson::Reader reader;
    // Iterative parsing keeps deep nesting off the call stack, and leaving numbers as text spares
    // their conversion, which keeps this a lower bound.
    reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(stream, counter);
    std::fclose(file);
    return counter.values;
}

qint64 splitCsv(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    std::vector<char> buffer(1 << 16);
    qint64 fields = 0;
    // Kept outside the read loop because a quoted field may straddle two buffers. A doubled quote
    // flips it twice and so changes nothing: a,"b,c" and a newline count as 2 fields.
    bool quoted = false;
    for (qint64 count; (count = file.read(buffer.data(), static_cast<qint64>(buffer.size()))) > 0;) {
        for (qint64 i = 0; i < count; ++i) {
            const char c = buffer[static_cast<std::size_t>(i)];
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && (c == ',' || c == '\n'))
                ++fields;
        }
    }
    return fields;
}

qint64 bareParse(const std::vector<QString>& files) {
    // Adds up records, JSON events and CSV fields alike; the total only gives the parse a result
    // to hand back.
    qint64 units = 0;
    for (const QString& file : files) {
        if (file.endsWith(".fit"))
            units += walkFitRecords(file);
        else if (file.endsWith(".json"))
            units += parseJson(file);
        else
            units += splitCsv(file);
    }
    return units;
}

void BM_BareParse(benchmark::State& state, const char* format) {
    const std::vector<QString> files =
        filesUnder(dataFolder(static_cast<int>(state.range(0))) + '/' + format);
    qint64 units = 0;
    for (auto _ : state)
        units += bareParse(files);
    // Keeps the compiler from dropping the parse as unused work.
    benchmark::DoNotOptimize(units);
    state.SetBytesProcessed(state.iterations() * bytesOf(files));
}

// The bare parse, then the quarter samples the import stores, each with a plain prepared INSERT
// into an empty store, in one transaction: what any store of them costs at least.
void BM_BareStore(benchmark::State& state, const char* format) {
    const QString folder = dataFolder(static_cast<int>(state.range(0))) + '/' + format;
    const std::vector<QString> files = filesUnder(folder);
    const auto rows = bench::importedSamples(folder, bench::benchDataDirectory() + "/format-import-scratch.sqlite");
    bench::timeBareStores(
        state, [&] { benchmark::DoNotOptimize(bareParse(files)); }, rows,
        bench::benchDataDirectory() + "/format-bare-store.sqlite");
}

// A whole import of the folder into an empty store: recognise, parse, store, merge totals, commit.
void BM_Import(benchmark::State& state, const char* format) {
    const QString folder = dataFolder(static_cast<int>(state.range(0))) + '/' + format;
    bench::timeImports(state, folder, bench::benchDataDirectory() + "/format-import-target.sqlite");
    state.SetBytesProcessed(state.iterations() * bytesOf(filesUnder(folder)));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int years : {shortYears, longYears, tenYears}) {
        if (dataFolder(years).isEmpty()) {
            std::fprintf(stderr, "the benchmark data could not be generated\n");
            return 1;
        }
    }
    // The fixed iteration count and real-time setting become part of each run's name, which the
    // report below looks up.
    const auto bareRuns = [](benchmark::internal::Benchmark* runs) {
        runs->Arg(longYears)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
    };
    for (const char* format : formats) {
        bareRuns(benchmark::RegisterBenchmark((std::string("BM_BareParse/") + format).c_str(), BM_BareParse, format));
        benchmark::RegisterBenchmark((std::string("BM_Import/") + format).c_str(), BM_Import, format)
            ->Arg(shortYears)
            ->Arg(longYears)
            ->Arg(tenYears)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    // After the imports, whose peak memory it would raise.
    for (const char* format : formats)
        bareRuns(benchmark::RegisterBenchmark((std::string("BM_BareStore/") + format).c_str(), BM_BareStore, format));
    bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const char* format : formats) {
        // Rebuilds the name the library gives a run, such as
        // BM_Import/fit/5/iterations:1/process_time/real_time. If the registration options change
        // without the suffixes here, the lookup returns zeros and the report line is skipped.
        const auto name = [&](const char* benchmark, int years, const char* suffix) {
            return QStringLiteral("%1/%2/%3/%4")
                .arg(QLatin1String(benchmark), QLatin1String(format))
                .arg(years)
                .arg(QLatin1String(suffix))
                .toStdString();
        };
        const auto parse = reporter.times(name("BM_BareParse", longYears, "iterations:3/real_time"));
        const auto bareStore = reporter.times(name("BM_BareStore", longYears, "iterations:3/real_time"));
        const auto import =
            reporter.times(name("BM_Import", longYears, "iterations:1/process_time/real_time"));
        const auto peakAfter = [&](int years) {
            const auto counters =
                reporter.times(name("BM_Import", years, "iterations:1/process_time/real_time")).counters;
            return counters.count("peak_MB") ? counters.at("peak_MB") : 0.0;
        };
        // Zero means the run was filtered out or failed. The ratio is parse time over import time,
        // so higher is better: 8 s against 10 s gives 0.80.
        if (parse.real > 0 && import.real > 0)
            std::printf("%-8s %d years: import %.0f ms, bare parse %.0f ms: import / bare parse = %.2f (goal "
                        "at least 0.80); the process's peak %.0f MB after %d year, %.0f MB after %d, %.0f MB "
                        "after %d\n",
                        format, longYears, import.real * 1000, parse.real * 1000, parse.real / import.real,
                        peakAfter(shortYears), shortYears, peakAfter(longYears), longYears,
                        peakAfter(tenYears), tenYears);
        // Checking bareStore.real first also matters for counters.at, which throws when the run
        // left no counters.
        if (bareStore.real > 0 && import.real > 0)
            std::printf("%-8s %d years: bare parse and bare store of the %.0f samples %.0f ms; import / (bare "
                        "store) = %.2f\n",
                        format, longYears, bareStore.counters.at("rows"), bareStore.real * 1000,
                        bareStore.real / import.real);
    }
    benchmark::Shutdown();
    return 0;
}
