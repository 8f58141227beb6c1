// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Statistics queries on profiles of per-minute phone and watch samples: the merged 12-month query
// against a naive SUM … GROUP BY over the same window, and the 7-day and one-day (hourly) queries on
// 1, 5 and 10 years.
#include "BenchRatios.h"
#include "HealthDataGenerator.h"

#include "platform/calendar/Calendar.h"
#include "platform/clock/Clock.h"
#include "platform/sqlite/Sqlite.h"
#include "platform/healthstore/SqliteHealthStore.h"

#include <QCoreApplication>

#include <cstdio>
#include <future>
#include <map>

namespace {

using namespace dv;

// Times statistics queries through the health store and, for comparison, one plain SQL query on
// the same database file. The profiles end at a fixed instant, which also serves as the store's
// clock and the end of the query windows, so the expected bucket counts can be constants. The BM_
// functions for merged queries choose a window and an interval; measureMergedQuery runs them
// through mergedQuery and checks the count. main sets the time zone, has the profiles made, and
// afterwards looks the recorded times up by name to print ratios.
QDateTime now() { return QDateTime::fromString(bench::profileNow(), Qt::ISODate); }

SqliteHealthStore& store(int years) {
    // Stores stay open for the whole run, one per profile length. The benchmarks ask for theirs
    // before the timed loop, so opening is not measured.
    static std::map<int, std::unique_ptr<SqliteHealthStore>> stores;
    auto& slot = stores[years];
    if (!slot) {
        slot = std::make_unique<SqliteHealthStore>(
            bench::profileDatabase(years), std::make_shared<FixedClock>(now()),
            std::make_shared<ScriptedAuthorizationPrompter>(ScriptedAuthorizationPrompter::Decision::dismiss));
    }
    return *slot;
}

// What the app's health manager does: one query, the handler on a store thread enumerates.
int mergedQuery(SqliteHealthStore& healthStore, DateComponents interval, const QDateTime& from) {
    const QDateTime anchor(now().date(), QTime(0, 0), Qt::UTC);
    auto query = std::make_shared<StatisticsCollectionQuery>(QuantityType(QuantityType::Kind::stepCount),
                                                             std::nullopt, StatisticsOptions::cumulativeSum,
                                                             anchor, interval);
    std::promise<int> done;
    // The handler captures locals by reference. That holds only because this function does not
    // return until the handler has set the promise. It must set it exactly once: a second
    // set_value would throw.
    query->setInitialResultsHandler(
        [&](const StatisticsCollectionQuery&, std::shared_ptr<const StatisticsCollection> collection,
            std::optional<HealthError> error) {
            int withSum = 0;
            if (!error && collection) {
                // An enumeration error lands in the same variable as a query error, so either ends
                // as -1 below.
                error = collection->enumerateStatistics(from, now(), [&](const Statistics& statistics) {
                    // Buckets without a sum are visited but not counted.
                    withSum += statistics.sumQuantity() ? 1 : 0;
                });
            }
            // No benchmark expects -1, so a failed query shows up as a wrong count.
            done.set_value(error ? -1 : withSum);
        });
    healthStore.execute(query);
    // Waiting here makes the measured time include the work on the store's thread.
    return done.get_future().get();
}

// Measures the merged query from `from` to now; it must find `expected` buckets with steps.
void measureMergedQuery(benchmark::State& state, int years, DateComponents interval, const QDateTime& from,
                        int expected) {
    SqliteHealthStore& profile = store(years);
    int buckets = 0;
    for (auto _ : state)
        buckets = mergedQuery(profile, interval, from);
    // Only the last run's count is checked, after the loop, so the check costs no measured time.
    if (buckets != expected) {
        // Static, so the text outlives this call.
        static std::string error;
        error = "found " + std::to_string(buckets) + " buckets with steps, expected " + std::to_string(expected);
        state.SkipWithError(error.c_str());
    }
}

// The same from `back` units before now.
void measureMergedQuery(benchmark::State& state, int years, DateComponents interval, CalendarUnit unit, int back,
                        int expected) {
    measureMergedQuery(state, years, interval, Calendar::current().adding(unit, -back, now()), expected);
}

void BM_MergedYearByMonth(benchmark::State& state) {
    // Eleven months back plus the current, unfinished month make twelve buckets.
    measureMergedQuery(state, 5, DateComponents{1, 0, 0}, CalendarUnit::Month, 11, 12);
}

void BM_NaiveSumGroupBy(benchmark::State& state) {
    sqlite::Connection connection(bench::profileDatabase(5));
    const QDateTime from = Calendar::current().adding(CalendarUnit::Month, -11, now());
    int months = 0;
    for (auto _ : state) {
        // Adds up the phone and watch rows as they are, without merging overlaps, and cuts months
        // in UTC. Its sums may thus differ from the merged query's; the comparison is about time.
        // The window includes its start and excludes now.
        sqlite::Statement statement = connection.prepare(
            "SELECT strftime('%Y-%m', start_ms / 1000, 'unixepoch') AS month, SUM(value) FROM samples "
            "WHERE type = ?1 AND start_ms >= ?2 AND start_ms < ?3 GROUP BY month");
        statement.bind(1, 0).bind(2, toMsecs(from)).bind(3, toMsecs(now()));
        months = 0;
        while (statement.step()) {
            // Keeps the compiler from dropping the read of a sum that nothing uses.
            benchmark::DoNotOptimize(statement.real(1));
            ++months;
        }
    }
    if (months < 12)
        state.SkipWithError("expected 12 months with steps");
}

void BM_WeekByDays(benchmark::State& state) {
    // Six days back plus today make seven buckets, whatever the profile's length.
    measureMergedQuery(state, static_cast<int>(state.range(0)), DateComponents{0, 1, 0}, CalendarUnit::Day, 6, 7);
}

// Today by hours, as the home screen's first period: the profile ends at 14:00 in Berlin.
constexpr int hoursWithStepsToday = 4;

void BM_DayByHours(benchmark::State& state) {
    // The window runs from midnight to 14:00, so it has more hours than the expected count: the
    // hours without steps are not counted.
    measureMergedQuery(state, static_cast<int>(state.range(0)), DateComponents{0, 0, 1},
                       Calendar::current().startOfDay(now()), hoursWithStepsToday);
}

// Wall time: the merged query's work happens on a store thread.
BENCHMARK(BM_MergedYearByMonth)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_NaiveSumGroupBy)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_WeekByDays)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DayByHours)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Must come before the benchmarks run: the start of the day, and with it the expected hour
    // count, depends on this zone.
    Calendar::setCurrentZone("Europe/Berlin");
    benchmark::Initialize(&argc, argv);
    bench::profileDatabase(1);
    bench::profileDatabase(5);
    bench::profileDatabase(10);
    bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registrations: UseRealTime adds the suffix, and setting a fixed
    // iteration count there would add another part.
    const double merged = reporter.times("BM_MergedYearByMonth/real_time").real;
    const double naive = reporter.times("BM_NaiveSumGroupBy/real_time").real;
    const double week1 = reporter.times("BM_WeekByDays/1/real_time").real;
    const double week5 = reporter.times("BM_WeekByDays/5/real_time").real;
    // Both times must be present, which also avoids dividing by zero.
    if (merged > 0 && naive > 0)
        std::printf("\n12-month query, 5-year profile: naive SUM GROUP BY / merged = %.1fx faster (floor 10x)\n",
                    naive / merged);
    if (week1 > 0 && week5 > 0)
        std::printf("7-day query: 5-year / 1-year profile = %.2f (same cost: about 1)\n", week5 / week1);
    std::printf("One-day query by hours:");
    for (int years : {1, 5, 10})
        std::printf(" %d years %.0f us;", years, reporter.times("BM_DayByHours/" + std::to_string(years) + "/real_time").real * 1e6);
    std::printf(" (flat in the profile's length is the goal)\n");
    benchmark::Shutdown();
    return 0;
}
