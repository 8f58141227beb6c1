// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImportTiming.h"

#include "HealthDataGenerator.h"
#include "platform/clock/Clock.h"
#include "platform/healthstore/SqliteHealthStore.h"

#include <QDateTime>
#include <QFile>
#include <sys/resource.h>

namespace dv::bench {

ImportResult timeImports(benchmark::State& state, const QString& path, const QString& database) {
    const auto clock = std::make_shared<FixedClock>(QDateTime::fromString(profileNow(), Qt::ISODate));
    const auto prompter =
        std::make_shared<ScriptedAuthorizationPrompter>(ScriptedAuthorizationPrompter::Decision::dismiss);
    ImportResult result;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(database + suffix);
        auto store = std::make_unique<SqliteHealthStore>(database, clock, prompter);
        state.ResumeTiming();
        result = importHealthFile(*store, path);
        if (!result.ok()) {
            state.SkipWithError(qPrintable(result.error));
            break;
        }
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["samples"] = static_cast<double>(result.added);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return result;
}

} // namespace dv::bench
