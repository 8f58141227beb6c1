// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Importing a wearable companion app's database and Android's health data export, each against a
// bare SQLite SELECT of the same rows from the same file and against that SELECT followed by a bare
// store of the samples the import stores, on per-minute data of two devices.
#include "BenchRatios.h"
#include "HealthDataGenerator.h"
#include "ImportTiming.h"
#include "platform/sqlite/Sqlite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

using namespace dv;

// Compares the importer with plain SELECTs on two generated source databases. stepsAt gives both
// generators the same reproducible walking pattern, and each file is built once per number of
// years and then reused. A format number, 0 or 1, picks the generator, the bare query and the
// printed name, so makers, bareQueries and names must keep the same order. main builds the files
// first, runs the benchmarks and then finds their results by full name to print speed, size and
// memory ratios.
constexpr qint64 firstMinute = 1'420'070'400 / 60; // 2015-01-01T00:00Z
// 525,600 minutes. Leap days are not counted, so ten years from 2015 end three days short of 2025.
constexpr qint64 minutesPerYear = 365 * 1440;

// Steps of a device in a minute: walks in the daytime, about a quarter of its minutes.
qint64 stepsAt(qint64 minute, int device) {
    // The first minute falls on a UTC midnight, so the remainder is the minute of the UTC day.
    const qint64 ofDay = minute % 1440;
    // A hash instead of a random generator, so the same minute and device give the same steps in
    // every run. The second device's hash is 316 or 317 higher than the first's; 316 is a multiple
    // of 4, so the two often walk in the same minute, with different counts.
    const quint64 hash = static_cast<quint64>(minute * 2654435761LL + device * 40503LL) >> 7;
    if (ofDay < 7 * 60 || ofDay > 22 * 60 || hash % 4 != 0)
        return 0;
    // The hash is a multiple of 4 here, and so is its remainder by 100: the counts run from 20 to
    // 116 in steps of 4. A walking minute is thus never 0, which the callers can take as resting.
    return 20 + static_cast<qint64>(hash % 100);
}

// The companion app's database: a row a minute from two bands, resting minutes included.
QString wearableDatabase(int years) {
    const QString path = bench::benchDataDirectory() + QStringLiteral("/wearable-%1y.db").arg(years);
    if (QFileInfo::exists(path))
        return path;
    const QString partial = path + ".partial";
    // A partial file left by an interrupted run already has the tables, and CREATE TABLE would
    // fail on it.
    QFile::remove(partial);
    {
        // The inner scope closes the connection before the file is renamed.
        sqlite::Connection database(partial);
        // Without a journal SQLite cannot roll back, which is acceptable for a file that is thrown
        // away unless completed. The one transaction around the inserts spares a commit for each
        // row.
        database.exec(R"(
PRAGMA journal_mode = OFF;
CREATE TABLE DEVICE (_id INTEGER PRIMARY KEY, NAME TEXT NOT NULL, MANUFACTURER TEXT NOT NULL,
    IDENTIFIER TEXT NOT NULL UNIQUE, TYPE INTEGER NOT NULL, MODEL TEXT, ALIAS TEXT);
INSERT INTO DEVICE VALUES (1, 'Band', 'Maker', 'AA:00', 0, NULL, NULL), (2, 'Band', 'Maker', 'BB:00', 0, NULL, NULL);
CREATE TABLE MI_BAND_ACTIVITY_SAMPLE (TIMESTAMP INTEGER NOT NULL, DEVICE_ID INTEGER NOT NULL, USER_ID INTEGER NOT NULL,
    RAW_INTENSITY INTEGER NOT NULL, STEPS INTEGER NOT NULL, RAW_KIND INTEGER NOT NULL, HEART_RATE INTEGER NOT NULL,
    PRIMARY KEY (TIMESTAMP, DEVICE_ID)) WITHOUT ROWID;
BEGIN;)");
        // A statement is reset as its handle goes, so each row takes the cached one again.
        const char* insert = "INSERT INTO MI_BAND_ACTIVITY_SAMPLE VALUES (?1, ?2, 1, ?3, ?4, 1, 70)";
        // Rows go in by time and then device, the order of the primary key. The table has no rowid
        // and is stored by that key, so each insert appends. One year makes 1,051,200 rows.
        for (qint64 minute = firstMinute; minute < firstMinute + years * minutesPerYear; ++minute) {
            for (int device = 1; device <= 2; ++device) {
                const qint64 steps = stepsAt(minute, device);
                // This format keeps time in seconds; the other one below uses milliseconds.
                database.prepare(insert)
                    .bind(1, minute * 60)
                    .bind(2, device)
                    .bind(3, steps / 2)
                    .bind(4, steps)
                    .run();
            }
        }
        // Ends the transaction opened with the tables. Without it the rows would be lost when the
        // connection closes.
        database.exec("COMMIT;");
    }
    // Only a complete database gets the name that the check at the top looks for.
    QFile::rename(partial, path);
    return path;
}

// The health data store's database: a record a walking minute from a watch app and a phone app.
QString healthStoreDatabase(int years) {
    const QString path = bench::benchDataDirectory() + QStringLiteral("/health-connect-%1y.db").arg(years);
    if (QFileInfo::exists(path))
        return path;
    const QString partial = path + ".partial";
    // Same scheme as above: drop a leftover, fill, commit, close, rename.
    QFile::remove(partial);
    {
        sqlite::Connection database(partial);
        database.exec(R"(
PRAGMA journal_mode = OFF;
CREATE TABLE application_info_table (row_id INTEGER PRIMARY KEY, package_name TEXT NOT NULL UNIQUE, app_name TEXT);
INSERT INTO application_info_table VALUES (1, 'org.example.watch', 'Watch app'), (2, 'org.example.phone', 'Phone app');
CREATE TABLE device_info_table (row_id INTEGER PRIMARY KEY, manufacturer TEXT, model TEXT, device_type INTEGER);
INSERT INTO device_info_table VALUES (1, 'Maker', 'Watch', 1), (2, 'Maker', 'Phone', 2);
CREATE TABLE steps_record_table (row_id INTEGER PRIMARY KEY AUTOINCREMENT, uuid BLOB NOT NULL UNIQUE,
    device_info_id INTEGER NOT NULL, app_info_id INTEGER NOT NULL, start_time INTEGER NOT NULL,
    start_zone_offset INTEGER, end_time INTEGER NOT NULL, end_zone_offset INTEGER, count INTEGER NOT NULL);
BEGIN;)");
        // ?1 fills both the device and the app, so row 1 of each table belongs to the watch and
        // row 2 to the phone. The random uuids are the one thing that differs when the file is
        // built again.
        const char* insert = "INSERT INTO steps_record_table (uuid, device_info_id, app_info_id, start_time, "
                             "start_zone_offset, end_time, end_zone_offset, count) "
                             "VALUES (randomblob(16), ?1, ?1, ?2, 3600, ?3, 3600, ?4)";
        for (qint64 minute = firstMinute; minute < firstMinute + years * minutesPerYear; ++minute) {
            for (int device = 1; device <= 2; ++device) {
                // Resting minutes get no row, unlike in the other format. About a quarter of the
                // 901 daytime minutes remain, some 225 rows a day per device, so this file has far
                // fewer rows for the same years.
                if (const qint64 steps = stepsAt(minute, device))
                    database.prepare(insert)
                        .bind(1, device)
                        .bind(2, minute * 60'000)
                        .bind(3, minute * 60'000 + 60'000)
                        .bind(4, steps)
                        .run();
            }
        }
        database.exec("COMMIT;");
    }
    QFile::rename(partial, path);
    return path;
}

using Maker = QString (*)(int years);
// Indexed by the benchmarks' first argument.
constexpr Maker makers[] = {wearableDatabase, healthStoreDatabase};
// The rows the importer reads, as it reads them.
constexpr const char* bareQueries[] = {
    "SELECT TIMESTAMP, DEVICE_ID, STEPS FROM MI_BAND_ACTIVITY_SAMPLE ORDER BY TIMESTAMP, DEVICE_ID",
    "SELECT row_id, start_time, end_time, count, app_info_id, device_info_id FROM steps_record_table",
};

// Reads the rows with a plain SELECT and adds up their steps; returns the number of rows.
qint64 bareSelect(std::size_t format, const QString& path) {
    sqlite::Connection database(path, sqlite::Connection::ForeignFile{});
    auto select = database.prepare(bareQueries[format]);
    qint64 steps = 0;
    qint64 rows = 0;
    while (select.step()) {
        steps += select.int64(format == 0 ? 2 : 3) + select.int64(1);
        ++rows;
    }
    benchmark::DoNotOptimize(steps);
    return rows;
}

void BM_BareSelect(benchmark::State& state) {
    const auto format = static_cast<std::size_t>(state.range(0));
    const QString path = makers[format](static_cast<int>(state.range(1)));
    qint64 rows = 0;
    for (auto _ : state)
        rows = bareSelect(format, path);
    state.counters["rows"] = static_cast<double>(rows);
}

// The bare SELECT, then the quarter samples the import stores, each with a plain prepared INSERT
// into an empty store, in one transaction: what any store of them costs at least.
void BM_BareStore(benchmark::State& state) {
    const auto format = static_cast<std::size_t>(state.range(0));
    const QString path = makers[format](static_cast<int>(state.range(1)));
    const auto rows = bench::importedSamples(path, bench::benchDataDirectory() + "/source-import-scratch.sqlite");
    bench::timeBareStores(
        state, [&] { bareSelect(format, path); }, rows, bench::benchDataDirectory() + "/source-bare-store.sqlite");
}

// A whole import into an empty store: read, store, merge totals, commit.
void BM_Import(benchmark::State& state) {
    const QString path = makers[state.range(0)](static_cast<int>(state.range(1)));
    const QString database = bench::benchDataDirectory() + "/source-import-target.sqlite";
    bench::timeImports(state, path, database);
    state.counters["source_MB"] = static_cast<double>(QFileInfo(path).size()) / 1048576.0;
    state.counters["store_MB"] = static_cast<double>(QFileInfo(database).size()) / 1048576.0;
}

// Arguments: the format (0 the companion app's database, 1 the health data export), years.
// The bare runs take five years of each.
void bareRuns(benchmark::internal::Benchmark* runs) {
    runs->Args({0, 5})
        ->Args({1, 5})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
}
BENCHMARK(BM_BareSelect)->Apply(bareRuns);
BENCHMARK(BM_Import)
    ->Args({0, 1})
    ->Args({0, 5})
    ->Args({0, 10})
    ->Args({1, 1})
    ->Args({1, 5})
    ->Args({1, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
// After the imports, whose peak memory it would raise.
BENCHMARK(BM_BareStore)->Apply(bareRuns);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const Maker make : makers) {
        for (const int years : {1, 5, 10})
            make(years);
    }
    bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* names[] = {"wearable database", "health data export"};
    for (int format = 0; format < 2; ++format) {
        const auto name = [format](const char* benchmark, int years, int iterations) {
            return QStringLiteral("%1/%2/%3/iterations:%4/process_time/real_time")
                .arg(QLatin1String(benchmark))
                .arg(format)
                .arg(years)
                .arg(iterations)
                .toStdString();
        };
        const auto bare = reporter.times(name("BM_BareSelect", 5, 3));
        const auto bareStore = reporter.times(name("BM_BareStore", 5, 3));
        const auto import = reporter.times(name("BM_Import", 5, 1));
        if (bare.real > 0 && import.real > 0)
            std::printf(
                "\n%s, 5 years: import %.0f ms, bare SELECT %.0f ms (wall time); import / bare = %.2f "
                "(goal at least 0.80); the store %.0f MB for a source of %.0f MB\n",
                names[format], import.real * 1000, bare.real * 1000, bare.real / import.real,
                import.counters.at("store_MB"), import.counters.at("source_MB"));
        if (bareStore.real > 0 && import.real > 0)
            std::printf("%s, 5 years: bare SELECT and bare store of the %.0f samples %.0f ms; import / (bare "
                        "store) = %.2f\n",
                        names[format], bareStore.counters.at("rows"), bareStore.real * 1000,
                        bareStore.real / import.real);
        const double onePeak = reporter.times(name("BM_Import", 1, 1)).counters["peak_MB"];
        const double tenPeak = reporter.times(name("BM_Import", 10, 1)).counters["peak_MB"];
        if (onePeak > 0 && tenPeak > 0)
            std::printf("%s: peak memory %.0f MB after one year, %.0f MB after ten (flat is 1: %.2fx)\n",
                        names[format], onePeak, tenPeak, tenPeak / onePeak);
    }
    benchmark::Shutdown();
    return 0;
}
