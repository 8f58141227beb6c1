// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace dv::bench {

// Seconds per iteration, and the run's user counters.
struct Times {
    double real = 0;
    double cpu = 0;
    std::map<std::string, double> counters;
};

// The console reporter that also keeps each benchmark's times, so that a program can print ratios
// between benchmarks of the same run. With repetitions (--benchmark_repetitions=N) it keeps their
// median, else the one run's mean over its iterations.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred)
                continue;
            // Iterations come before their aggregates, so the median replaces the repetitions.
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            Times& times = times_[run.run_name.str()];
            times = {run.GetAdjustedRealTime() / unit, run.GetAdjustedCPUTime() / unit, {}};
            for (const auto& [name, counter] : run.counters)
                times.counters[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The times of the named benchmark (as the console names its runs, without an aggregate's
    // suffix); zeros when it did not run.
    Times times(const std::string& name) const {
        const auto found = times_.find(name);
        return found == times_.end() ? Times{} : found->second;
    }

private:
    std::map<std::string, Times> times_;
};

} // namespace dv::bench
