// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "insights/InsightsLoader.h"

#include "activity/GoalManager.h"
#include "activity/UnitManager.h"
#include "health/HealthKitRoles.h"
#include "platform/clock/Clock.h"
#include "ui/LocalizationManager.h"

#include <QLocale>

namespace dv {

namespace {

using RecordCategory = HealthKitFetchable::RecordCategory;

// Reads daily step and distance totals from the health manager and has the insight figures
// computed from them. InsightSettings::current() first takes a snapshot of the goal, unit, clock,
// reading switch and week start; loadInsights() then works from that snapshot and the manager
// alone, so it can run on another thread. It picks a start date early enough for every figure,
// fetches one bucket per day and passes the result to computeInsights(). A failed fetch gives an
// empty list, which leaves the figures that depend on it at their defaults.
std::vector<DayTotal> dayTotals(const HealthKitFetchable& manager, RecordCategory category, const QDateTime& from,
                                const QDateTime& now, const QDateTime& today, HealthUnit unit, bool readingEnabled) {
    std::vector<DayTotal> days;
    const auto statistics = manager.fetchStatistics(
        category, {from, now, today, DateComponents{.day = 1}}, readingEnabled);
    if (!statistics)
        return days;
    days.reserve(statistics->size());
    // A bucket without a sum still becomes a day of 0, because the figures count days by index and
    // a skipped one would shift them.
    for (const Statistics& bucket : *statistics)
        days.push_back(DayTotal{bucket.startDate(), bucket.sumQuantity() ? bucket.sumQuantity()->doubleValue(unit) : 0});
    return days;
}

// The first day of the first year that has steps, or none.
std::optional<QDateTime> firstYearWithSteps(const HealthKitFetchable& manager, const Calendar& calendar,
                                            const QDateTime& now, bool readingEnabled) {
    const auto thisYear = calendar.date(calendar.parts(now).year, 1, 1);
    const auto epoch = calendar.date(1970, 1, 1);
    if (!thisYear || !epoch)
        return std::nullopt;
    // Twelve-month buckets anchored at the first of January line up with calendar years, so a long
    // history is searched without fetching each of its days.
    const auto years = manager.fetchStatistics(RecordCategory::steps, {*epoch, now, *thisYear, DateComponents{.month = 12}},
                                               readingEnabled);
    if (!years)
        return std::nullopt;
    for (const Statistics& year : *years) {
        if (const auto sum = year.sumQuantity(); sum && sum->doubleValue(HealthUnit::count()) > 0)
            return year.startDate();
    }
    return std::nullopt;
}

} // namespace

// The clock, goals, units and permission pointers are used unchecked and must all be set.
InsightSettings InsightSettings::current(const InsightSources& sources) {
    InsightSettings settings;
    settings.now = sources.clock->now();
    settings.goal = dailySteps(sources.goals->currentGoal());
    settings.unit = sources.units->currentUnit();
    settings.readingEnabled = sources.permission->isAppleHealthReadingEnabled();
    // Qt counts Monday as 1 and Sunday as 7; the calendar counts Sunday as 1.
    const QLocale locale(LocalizationManager::shared().languageCode());
    // Monday: 1 % 7 + 1 = 2. Sunday: 7 % 7 + 1 = 1. Saturday: 6 % 7 + 1 = 7.
    settings.firstDayOfWeek = static_cast<int>(locale.firstDayOfWeek()) % 7 + 1;
    return settings;
}

InsightFigures loadInsights(const HealthKitFetchable& manager, const InsightSettings& settings) {
    InsightInput input;
    input.now = settings.now;
    input.goal = settings.goal;
    input.firstDayOfWeek = settings.firstDayOfWeek;
    const Calendar& calendar = input.calendar;
    const QDateTime today = calendar.startOfDay(settings.now);
    // Uses the same startOfWeek() and the same now as the week figures, so the fetched range
    // begins exactly where they look for last week.
    const QDateTime lastWeek =
        calendar.adding(CalendarUnit::Day, -7, startOfWeek(settings.now, settings.firstDayOfWeek, calendar));
    // Last week, 30 days, 12 months and this year at least; all of the history for the best day.
    QDateTime from = std::min({lastWeek, calendar.adding(CalendarUnit::Day, -30, today),
                               calendar.adding(CalendarUnit::Month, -12, today),
                               calendar.date(calendar.parts(today).year, 1, 1).value_or(today)});
    // This can only move the start further back. If no year has steps or the lookup fails, the
    // range above still covers the fixed periods.
    if (const auto first = firstYearWithSteps(manager, calendar, settings.now, settings.readingEnabled))
        from = std::min(from, *first);
    // Anchoring at today's midnight makes each bucket start at the start of a day.
    input.steps = dayTotals(manager, RecordCategory::steps, from, settings.now, today, HealthUnit::count(),
                            settings.readingEnabled);
    const HealthUnit distanceUnit = settings.unit == Unit::cm ? HealthUnit::meterWithKiloPrefix() : HealthUnit::mile();
    // Distance is only compared between this week and last week, so it needs no longer range.
    input.distance = dayTotals(manager, RecordCategory::distance, lastWeek, settings.now, today, distanceUnit,
                               settings.readingEnabled);
    return computeInsights(input);
}

} // namespace dv
