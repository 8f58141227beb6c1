// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "health/HealthQueries.h"

#include "activity/GoalManager.h"
#include "activity/UnitManager.h"
#include "platform/calendar/Calendar.h"
#include "platform/clock/Clock.h"
#include "platform/concurrency/Continuation.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace dv {

namespace {

// Turns a record category and a period into a statistics query, waits for its buckets and shapes
// them into step records or a single total. Both stepRecords and total go through fetchRecords,
// which works out the window from the clock and hands it to fetchStatistics, where the store is
// asked and the calling thread blocks until the answer arrives. A type the store lacks travels up
// as none and ends as an empty list or 0. Goal and unit are read only after the buckets are in, so
// a change made during the wait still counts.
QString identifierOf(HealthKitFetchable::RecordCategory dataType) {
    switch (dataType) {
    case HealthKitFetchable::RecordCategory::distance:
        return QString::fromLatin1(HKQuantityTypeIdentifierDistanceWalkingRunning);
    case HealthKitFetchable::RecordCategory::calories:
        return QString::fromLatin1(HKQuantityTypeIdentifierActiveEnergyBurned);
    // Both categories leave the switch for the step count below, which also gives the function a
    // result for a value outside the enum.
    case HealthKitFetchable::RecordCategory::steps:
    case HealthKitFetchable::RecordCategory::time:
        break;
    }
    return QString::fromLatin1(HKQuantityTypeIdentifierStepCount);
}

using QueryWindow = HealthKitFetchable::StatisticsWindow;

// The span a category's query covers and how it is cut into buckets.
// Buckets are anchored at local midnight of today: a day bucket is the user's day, the newest
// month bucket starts today, and the month starts on the 1st at local midnight.
QueryWindow queryWindow(StepRecord::Category category, const QDateTime& now, const Calendar& calendar) {
    const QDateTime startOfToday = calendar.startOfDay(now);
    // An invalid date from the calendar falls back to now, which shrinks the window to its newest
    // bucket instead of giving the store an invalid start.
    const auto orNow = [&](const QDateTime& date) { return date.isValid() ? date : now; };
    // These defaults are what `today` keeps: one day bucket from local midnight until now. The
    // cases below change only what differs.
    QueryWindow window{startOfToday, now, startOfToday, DateComponents{.day = HealthKitFetchable::intervalValue}};
    switch (category) {
    case StepRecord::Category::hourly:
        // Still starts at midnight, so at 14:30 the window touches 15 hour buckets, 0:00 to 14:00.
        window.interval = DateComponents{.hour = HealthKitFetchable::intervalValue};
        break;
    case StepRecord::Category::weekly:
        // The same clock time six days ago; its bucket is the whole of that day.
        window.start = orNow(calendar.adding(CalendarUnit::Day, HealthKitFetchable::weeklyValue, now));
        break;
    case StepRecord::Category::monthly:
        // Buckets stay one day long: on the 15th the window covers 15 of them, the 1st to the
        // 15th.
        window.start = calendar.startOfMonth(now);
        break;
    case StepRecord::Category::yearly:
        // On 15 June the window starts on 15 July of the year before. Month buckets anchored at
        // today run from the 15th to the 15th, which makes twelve, the newest begun today.
        window.start = orNow(calendar.adding(CalendarUnit::Month, HealthKitFetchable::yearlyValue, now));
        window.interval = DateComponents{.month = HealthKitFetchable::intervalValue};
        break;
    case StepRecord::Category::today:
        break;
    }
    return window;
}

// The sum as a step count, truncated toward zero and kept within an int.
int truncatedStepCount(double sum) {
    // 1234.9 becomes 1234, -3 becomes 0 and 3e9 becomes INT_MAX. The clamp has to come before the
    // cast, since converting a double beyond the range of int is undefined.
    return static_cast<int>(std::clamp(std::trunc(sum), 0.0, static_cast<double>(INT_MAX)));
}

} // namespace

HealthQueries::HealthQueries(std::shared_ptr<HealthStore> healthStore, std::shared_ptr<UnitObserving> unitObserver,
                             std::shared_ptr<GoalObserving> goalObserver, std::shared_ptr<Clock> clock)
    : healthStore_(std::move(healthStore)), unitObserver_(std::move(unitObserver)),
      goalObserver_(std::move(goalObserver)), clock_(std::move(clock)) {}

std::optional<std::vector<Statistics>> HealthQueries::fetchRecords(RecordCategory dataType,
                                                                      StepRecord::Category stepRecordType,
                                                                      bool includesHealthAppData) const {
    // The clock is read once, so start, end and anchor belong to the same day even if midnight
    // passes during the call.
    return fetchStatistics(dataType,
                           queryWindow(stepRecordType, clock_->now(), Calendar::current()),
                           includesHealthAppData);
}

std::optional<std::vector<Statistics>> HealthQueries::fetchStatistics(RecordCategory dataType,
                                                                         const StatisticsWindow& window,
                                                                         bool includesHealthAppData) const {
    const auto type = healthStore_->quantityType(identifierOf(dataType));
    if (!type)
        return std::nullopt;
    std::optional<SamplePredicate> predicate;
    // Despite the parameter's name, what is left out are the samples marked as entered by the
    // user; without a predicate the query reads them too.
    if (!includesHealthAppData)
        predicate = SamplePredicate::notPredicate(
            SamplePredicate::forMetadata(QString::fromLatin1(HKMetadataKeyWasUserEntered), true));

    CheckedContinuation<std::vector<Statistics>> continuation(
        "fetchStatistics(dataType:window:includesHealthAppData:)", {});
    auto query = std::make_shared<StatisticsCollectionQuery>(*type, std::move(predicate),
                                                             StatisticsOptions::cumulativeSum, window.anchor,
                                                             window.interval);
    // The handler answers on every path, with an empty list after an error or without a
    // collection, since the caller is blocked until then.
    query->setInitialResultsHandler(
        [resume = continuation.resumer(), window](const StatisticsCollectionQuery&,
                                                  std::shared_ptr<const StatisticsCollection> collection,
                                                  std::optional<HealthError> error) {
            std::vector<Statistics> buckets;
            if (collection && !error) {
                const auto failed = collection->enumerateStatistics(
                    window.start, window.end, [&](const Statistics& statistics) { buckets.push_back(statistics); });
                // Buckets gathered before the failure are dropped, so a partial period is not
                // mistaken for a complete one.
                if (failed)
                    buckets.clear();
            }
            resume(std::move(buckets));
        });
    healthStore_->execute(query);
    // Only the store holds the query now: should it drop it unanswered, the wait ends with no buckets.
    query.reset();
    return continuation.wait();
}

QList<StepRecord> HealthQueries::stepRecords(StepRecord::Category category, bool includesHealthAppData) const {
    const auto statistics = fetchRecords(RecordCategory::steps, category, includesHealthAppData);
    QList<StepRecord> records;
    if (!statistics)
        return records;
    // Read once before the loop, so all records of one load carry the same goal.
    const double goal = recordGoal(goalObserver_->currentGoal(), category);
    for (const Statistics& bucket : *statistics) {
        // A bucket without a sum gives no record: a week with two such days yields five records,
        // not seven. Callers must go by the record's date, not its position.
        if (const auto sum = bucket.sumQuantity())
            records.push_back(StepRecord::make(truncatedStepCount(sum->doubleValue(HealthUnit::count())), category,
                                               goal, bucket.startDate()));
    }
    return records;
}

// Meant for distance and energy only: anything but distance is converted to kilocalories, a unit
// that does not fit a step count. A result of 0 can mean no samples, a failed query or a missing
// type.
double HealthQueries::total(RecordCategory dataType, StepRecord::Category category,
                               bool includesHealthAppData) const {
    const auto statistics = fetchRecords(dataType, category, includesHealthAppData);
    if (!statistics)
        return 0;
    HealthUnit unit = HealthUnit::kilocalorie();
    // The unit setting is a body-length one; centimetres stand for the metric choice and so select
    // kilometres.
    if (dataType == RecordCategory::distance)
        unit = unitObserver_->currentUnit() == Unit::cm ? HealthUnit::meterWithKiloPrefix() : HealthUnit::mile();
    double sum = 0;
    for (const Statistics& bucket : *statistics) {
        if (const auto quantity = bucket.sumQuantity())
            sum += quantity->doubleValue(unit);
    }
    return sum;
}

} // namespace dv
