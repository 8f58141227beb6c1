// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/import/HealthImport.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace dv::bench {

// Imports `path` once per iteration into a fresh store at `database` (made and closed outside the
// timing), as the command line would: recognise, parse, store, merge totals, commit. A failed
// import ends the benchmark with its error. Sets the counters "samples" (stored by the last
// import) and "peak_MB" (the process's peak so far: run the short history before the long one,
// and a flat figure means flat memory). Returns the last import's result.
ImportResult timeImports(benchmark::State& state, const QString& path, const QString& database);

} // namespace dv::bench
