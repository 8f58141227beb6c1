// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/import/HealthImport.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace dv::bench {

// Imports `path` once per iteration into a fresh store at `database` (made and closed outside the
// timing), as the command line would: recognise, parse, store, merge totals, commit. A failed
// import ends the benchmark with its error. Sets the counters "samples" (stored by the last
// import) and "peak_MB" (the process's peak so far: run the short history before the long one,
// and a flat figure means flat memory). Returns the last import's result.
ImportResult timeImports(benchmark::State& state, const QString& path, const QString& database);

// One row of the store's samples table.
struct StoredSample {
    qint64 type = 0;
    qint64 startMs = 0;
    qint64 endMs = 0;
    qint64 sourceId = 0;
    double value = 0;
    qint64 userEntered = 0;
    std::string deviceModel;
};

// The rows an import of `path` stores, in the samples table's key order (made by importing it
// into `scratchDatabase`, which is removed again).
std::vector<StoredSample> importedSamples(const QString& path, const QString& scratchDatabase);

// What any store of these samples costs at least: per iteration, `bareRead` of the source, then a
// plain prepared INSERT of each of `rows` into an empty database with the store's schema and
// indexes (made outside the timing, opened as the store opens its connections), in one
// transaction, and its commit.
void timeBareStores(benchmark::State& state, const std::function<void()>& bareRead,
                    const std::vector<StoredSample>& rows, const QString& database);

} // namespace dv::bench
