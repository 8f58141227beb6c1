// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "insights/InsightFigures.h"

#include <algorithm>
#include <cmath>

namespace dv {

namespace {

// Turns a gap-free run of daily totals into the week, streak, best day, goal and average figures.
// computeInsights() wraps the steps in a History, finds where the history begins and fills each
// group through a helper; the helpers keep no state of their own. Days are looked up by date and
// walked by index, and the last index stands for today, so the totals must be sorted oldest first
// and end with today. Step counts are cut to whole, non-negative numbers before they are compared
// with the goal: 9999.9 counts as 9999 and misses a goal of 10000.
int stepsOf(const DayTotal& day) { return static_cast<int>(std::max(0.0, std::trunc(day.value))); }

// The days of the history; each index is one day of the user's calendar.
class History {
public:
    explicit History(const std::vector<DayTotal>& days) : days_(days) {}

    // The first day starting at or after `date`.
    std::size_t from(const QDateTime& date) const {
        // The binary search relies on ascending day starts. A date later than the last day gives
        // size(), so a loop starting there runs zero times.
        return static_cast<std::size_t>(
            std::lower_bound(days_.begin(), days_.end(), date,
                             [](const DayTotal& day, const QDateTime& value) { return day.start < value; }) -
            days_.begin());
    }
    const DayTotal& at(std::size_t index) const { return days_[index]; }
    std::size_t size() const { return days_.size(); }
    // With no days the subtraction would wrap round to a huge index, so computeInsights() returns
    // before asking an empty history for today.
    std::size_t today() const { return days_.size() - 1; }

    // Adds the days in [first, last) and stops at the end of the history. The values are added as
    // they are, which keeps the fractions of a distance.
    double sum(std::size_t first, std::size_t last) const {
        double total = 0;
        for (std::size_t i = first; i < last && i < days_.size(); ++i)
            total += days_[i].value;
        return total;
    }

private:
    // Only a reference: the vector must outlive this object.
    const std::vector<DayTotal>& days_;
};

DayFigure figure(const DayTotal& day) { return DayFigure{day.start, stepsOf(day)}; }

WeekFigures weekFigures(const InsightInput& input, const History& steps, const QDateTime& historyStart) {
    WeekFigures week;
    week.start = startOfWeek(input.now, input.firstDayOfWeek, input.calendar);
    const QDateTime lastWeekStart = input.calendar.adding(CalendarUnit::Day, -7, week.start);
    const std::size_t first = steps.from(week.start);
    const std::size_t lastFirst = steps.from(lastWeekStart);
    // With a week starting on Sunday and today a Wednesday, four days have elapsed. If the first
    // steps ever were on Tuesday, two days are counted, and a goal of 10000 gives a goalSoFar of
    // 20000.
    week.daysElapsed = static_cast<int>(steps.size() - first);
    week.daysCounted = static_cast<int>(steps.size() - steps.from(std::max(week.start, historyStart)));
    week.goalSoFar = input.goal * week.daysCounted;
    for (std::size_t i = first; i < steps.size(); ++i) {
        week.thisWeek.push_back(figure(steps.at(i)));
        week.steps += stepsOf(steps.at(i));
        week.daysAtGoal += stepsOf(steps.at(i)) >= input.goal ? 1 : 0;
    }
    for (std::size_t i = lastFirst; i < first; ++i) {
        week.lastWeek.push_back(figure(steps.at(i)));
        week.lastWeekSteps += stepsOf(steps.at(i));
        // On the fourth day of this week only offsets 0 to 3 of last week are added, so a part
        // week is compared with an equal part.
        if (i - lastFirst < static_cast<std::size_t>(week.daysElapsed))
            week.lastWeekSameDays += stepsOf(steps.at(i));
    }
    const History distance(input.distance);
    // Without distance data both distances stay 0.
    if (distance.size() > 0) {
        const std::size_t distanceFirst = distance.from(week.start);
        const std::size_t distanceLastFirst = distance.from(lastWeekStart);
        week.distance = distance.sum(distanceFirst, distance.size());
        // The upper bound never passes the first day of this week, so no day is added to both
        // weeks.
        week.lastWeekDistance =
            distance.sum(distanceLastFirst, std::min(distanceFirst, distanceLastFirst + week.daysElapsed));
    }
    return week;
}

StreakFigures streakFigures(const InsightInput& input, const History& steps) {
    StreakFigures streak;
    const auto reached = [&](std::size_t i) { return stepsOf(steps.at(i)) >= input.goal; };
    streak.includesToday = reached(steps.today());
    // Walks back from today while the day before reached the goal. Today itself is not tested
    // here: after three good days first is today - 3, giving 3 days, or 4 once today has reached
    // the goal too.
    std::size_t first = steps.today();
    while (first > 0 && reached(first - 1))
        --first;
    streak.days = static_cast<int>(steps.today() - first) + (streak.includesToday ? 1 : 0);
    if (streak.days > 0)
        streak.since = steps.at(first).start;
    int run = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        run = reached(i) ? run + 1 : 0;
        streak.longest = std::max(streak.longest, run);
    }
    // The size is compared before subtracting because it is unsigned; a shorter history is shown
    // whole.
    for (std::size_t i = steps.size() > 14 ? steps.size() - 14 : 0; i < steps.size(); ++i)
        streak.recent.push_back(figure(steps.at(i)));
    return streak;
}

std::optional<DayFigure> bestDaySince(const History& steps, const QDateTime& start) {
    std::optional<DayFigure> best;
    for (std::size_t i = steps.from(start); i < steps.size(); ++i) {
        const int count = stepsOf(steps.at(i));
        // Days with no steps never win, and the strict comparison keeps the earliest of equal
        // days.
        if (count > 0 && (!best || count > best->steps))
            best = figure(steps.at(i));
    }
    return best;
}

// Falls back to the start of the month if the calendar can't build the first of January.
QDateTime startOfYear(const QDateTime& date, const Calendar& calendar) {
    return calendar.date(calendar.parts(date).year, 1, 1).value_or(calendar.startOfMonth(date));
}

GoalReachedFigures goalReachedFigures(const InsightInput& input, const History& steps,
                                      const QDateTime& historyStart) {
    GoalReachedFigures figures;
    // The past days of [first, next) since the history began, and today once it has reached the goal.
    const auto count = [&](const QDateTime& from, const QDateTime& to, int& reached, int& days) {
        for (std::size_t i = steps.from(std::max(from, historyStart));
             i < steps.size() && steps.at(i).start < to; ++i) {
            const bool atGoal = stepsOf(steps.at(i)) >= input.goal;
            // Today is still running, so it is left out until it reaches the goal. With 5 of 9
            // past days reached, the result stays 5 of 9 and then becomes 6 of 10.
            if (i == steps.today() && !atGoal)
                continue;
            ++days;
            reached += atGoal ? 1 : 0;
        }
    };
    // The exclusive end is the start of tomorrow, so that today is inside the range. On the last
    // day of December it is the first of January, and the month loop below stops after December.
    const QDateTime end = input.calendar.adding(CalendarUnit::Day, 1, steps.at(steps.today()).start);
    count(input.calendar.startOfMonth(input.now), end, figures.monthReached, figures.monthDays);
    const QDateTime yearStart = startOfYear(input.now, input.calendar);
    count(yearStart, end, figures.yearReached, figures.yearDays);
    for (QDateTime month = yearStart; month < end; month = input.calendar.adding(CalendarUnit::Month, 1, month)) {
        int reached = 0;
        int days = 0;
        count(month, std::min(end, input.calendar.adding(CalendarUnit::Month, 1, month)), reached, days);
        figures.perMonth.push_back(DayFigure{month, reached});
    }
    return figures;
}

AverageFigures averageFigures(const InsightInput& input, const History& steps) {
    const QDateTime today = steps.at(steps.today()).start;
    // Steps per day with steps in [from, to), before today.
    const auto average = [&](const QDateTime& from, const QDateTime& to) -> std::optional<double> {
        double total = 0;
        int days = 0;
        // Stopping before today keeps a half-finished day from pulling the average down.
        for (std::size_t i = steps.from(from); i < steps.today() && steps.at(i).start < to; ++i) {
            // Days of 4000, 0 and 8000 steps average 6000, not 4000.
            if (stepsOf(steps.at(i)) > 0) {
                total += stepsOf(steps.at(i));
                ++days;
            }
        }
        if (days == 0)
            return std::nullopt;
        return total / days;
    };
    AverageFigures figures;
    figures.week = average(input.calendar.adding(CalendarUnit::Day, -7, today), today);
    figures.month = average(input.calendar.adding(CalendarUnit::Day, -30, today), today);
    figures.year = average(input.calendar.adding(CalendarUnit::Month, -12, today), today);
    const QDateTime thisMonth = input.calendar.startOfMonth(input.now);
    // Counts down from 11 so that the oldest month comes first and there are always twelve
    // entries. A month without a day to average is entered as 0.
    for (int back = 11; back >= 0; --back) {
        const QDateTime month = input.calendar.adding(CalendarUnit::Month, -back, thisMonth);
        const auto value = average(month, input.calendar.adding(CalendarUnit::Month, 1, month));
        figures.perMonth.push_back(DayFigure{month, static_cast<int>(std::lround(value.value_or(0)))});
    }
    return figures;
}

} // namespace

QDateTime startOfWeek(const QDateTime& date, int firstDayOfWeek, const Calendar& calendar) {
    const int weekday = calendar.parts(date).weekday;
    // Adding 7 keeps the remainder from going negative: for a Sunday (1) in a week starting on
    // Monday (2), (1 - 2 + 7) % 7 goes back 6 days.
    const int back = (weekday - firstDayOfWeek + 7) % 7;
    return calendar.adding(CalendarUnit::Day, -back, calendar.startOfDay(date));
}

InsightFigures computeInsights(const InsightInput& input) {
    InsightFigures figures;
    figures.goal = input.goal;
    if (input.steps.empty())
        return figures;
    const History steps(input.steps);
    const QDateTime today = steps.at(steps.today()).start;
    // Days before the first one with steps are before the history began, not days that missed.
    const auto firstWithSteps = std::find_if(input.steps.begin(), input.steps.end(),
                                             [](const DayTotal& day) { return stepsOf(day) > 0; });
    figures.hasSteps = firstWithSteps != input.steps.end();
    // With no steps at all the history begins today, so earlier days don't count as missed.
    const QDateTime historyStart = figures.hasSteps ? firstWithSteps->start : today;
    figures.week = weekFigures(input, steps, historyStart);
    figures.streak = streakFigures(input, steps);
    figures.bestDay = BestDayFigures{bestDaySince(steps, input.calendar.startOfMonth(today)),
                                     bestDaySince(steps, startOfYear(today, input.calendar)),
                                     bestDaySince(steps, input.steps.front().start)};
    figures.goalReached = goalReachedFigures(input, steps, historyStart);
    figures.average = averageFigures(input, steps);
    return figures;
}

} // namespace dv
