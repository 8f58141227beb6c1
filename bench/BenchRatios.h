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
// between benchmarks of the same run.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            Times& times = times_[run.benchmark_name()];
            times = {run.GetAdjustedRealTime() / unit, run.GetAdjustedCPUTime() / unit, {}};
            for (const auto& [name, counter] : run.counters)
                times.counters[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The times of the named benchmark; zeros when it did not run.
    Times times(const std::string& name) const {
        const auto found = times_.find(name);
        return found == times_.end() ? Times{} : found->second;
    }

private:
    std::map<std::string, Times> times_;
};

} // namespace dv::bench
