// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImportTiming.h"

#include "HealthDataGenerator.h"
#include "platform/clock/Clock.h"
#include "platform/healthstore/HealthStorage.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "platform/sqlite/Sqlite.h"

#include <QDateTime>
#include <QFile>
#include <sys/resource.h>

namespace dv::bench {

namespace {

// Removes the main file together with the write-ahead log and shared-memory file that SQLite keeps
// beside it, since a log left behind could be applied to a new database of the same name. A file
// that does not exist is no error, as the result of the removal is ignored.
void removeDatabase(const QString& database) {
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(database + suffix);
}

// Whatever had this path open must be closed first. The clock stands still at the profiles' "now",
// so runs do not depend on the day they are made.
std::unique_ptr<SqliteHealthStore> emptyStore(const QString& database) {
    removeDatabase(database);
    return std::make_unique<SqliteHealthStore>(
        database, std::make_shared<FixedClock>(QDateTime::fromString(profileNow(), Qt::ISODate)),
        std::make_shared<ScriptedAuthorizationPrompter>(ScriptedAuthorizationPrompter::Decision::dismiss));
}

} // namespace

ImportResult timeImports(benchmark::State& state, const QString& path, const QString& database) {
    ImportResult result;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = emptyStore(database);
        state.ResumeTiming();
        result = importHealthFile(*store, path);
        if (!result.ok()) {
            state.SkipWithError(qPrintable(result.error));
            // Google Benchmark allows leaving the loop early only after an error was reported. The
            // counters below are still set, from the failed result.
            break;
        }
        state.PauseTiming();
        // Closed by hand while the timer is paused; left to the end of the scope, the closing
        // would be timed.
        store.reset();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["samples"] = static_cast<double>(result.added);
    // Linux gives the peak in KiB, so 204800 becomes 200 MB.
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return result;
}

std::vector<StoredSample> importedSamples(const QString& path, const QString& scratchDatabase) {
    // The temporary store lives until the condition is evaluated, so it is closed before the file
    // is opened again below. A failed import gives no rows, just like an empty one.
    if (!importHealthFile(*emptyStore(scratchDatabase), path).ok())
        return {};
    std::vector<StoredSample> rows;
    {
        sqlite::Connection connection(scratchDatabase);
        // The columns follow the field order of StoredSample, which is filled by position.
        auto select = connection.prepare("SELECT type, start_ms, end_ms, source_id, value, user_entered, "
                                         "device_model FROM samples ORDER BY type, start_ms, end_ms, source_id, "
                                         "value, user_entered");
        while (select.step())
            rows.push_back({select.int64(0), select.int64(1), select.int64(2), select.int64(3), select.real(4),
                            select.int64(5), select.text(6).toStdString()});
    }
    removeDatabase(scratchDatabase);
    return rows;
}

void timeBareStores(benchmark::State& state, const std::function<void()>& bareRead,
                    const std::vector<StoredSample>& rows, const QString& database) {
    for (auto _ : state) {
        state.PauseTiming();
        removeDatabase(database);
        auto connection = std::make_unique<sqlite::Connection>(database);
        storage::prepareDatabase(*connection);
        // SQLite keeps this setting per connection, not in the file, so each iteration sets it
        // again.
        connection->exec("PRAGMA synchronous = NORMAL");
        state.ResumeTiming();
        bareRead();
        // Without a surrounding transaction every INSERT would commit on its own, and the commits
        // would dominate the time.
        sqlite::Transaction transaction(*connection, sqlite::Transaction::Kind::write);
        for (const StoredSample& row : rows) {
            connection
                ->prepare("INSERT INTO samples(type, start_ms, end_ms, source_id, value, user_entered, "
                          "device_model, inserted_ms) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, 0)")
                .bind(1, row.type)
                .bind(2, row.startMs)
                .bind(3, row.endMs)
                .bind(4, row.sourceId)
                .bind(5, row.value)
                .bind(6, row.userEntered)
                .bind(7, std::string_view(row.deviceModel))
                .run();
        }
        transaction.commit();
        state.PauseTiming();
        connection.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}

} // namespace dv::bench
