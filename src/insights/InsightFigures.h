// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/calendar/Calendar.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace dv {

// One day of the user's calendar and its merged total (steps, or distance in the user's unit).
struct DayTotal {
    QDateTime start;  // local midnight
    double value = 0;
};

// What the insights are computed from: daily totals, oldest first, one per day without gaps,
// the last one being today. Days without samples are 0.
struct InsightInput {
    QDateTime now;
    Calendar calendar = Calendar::current();
    int goal = 0;                     // daily steps
    int firstDayOfWeek = 1;           // 1 Sunday … 7 Saturday, as Calendar's weekday
    std::vector<DayTotal> steps;      // reaches back at least to the start of last week and 12 months
    std::vector<DayTotal> distance;   // from the start of last week
};

struct DayFigure {
    QDateTime day;
    int steps = 0;
};

// This week so far against the same days of last week and the goal.
struct WeekFigures {
    QDateTime start;          // first day of this week
    int daysElapsed = 0;      // today included
    int daysCounted = 0;      // the days elapsed since the history began: what the goal is for
    int steps = 0;
    int lastWeekSameDays = 0; // last week, as many days as this week has had
    int lastWeekSteps = 0;    // all of last week
    int goalSoFar = 0;        // the goal for each day counted
    int daysAtGoal = 0;
    double distance = 0;      // this week, in the user's unit
    double lastWeekDistance = 0;  // the same days of last week
    std::vector<DayFigure> thisWeek;  // the days elapsed
    std::vector<DayFigure> lastWeek;  // all seven days
};

// Consecutive days at or above the goal up to yesterday, and today once it has reached it:
// a day below the goal ends the streak, today only adds to it.
struct StreakFigures {
    int days = 0;
    bool includesToday = false;
    std::optional<QDateTime> since;  // first day of the streak
    int longest = 0;                 // the longest streak in the history
    std::vector<DayFigure> recent;   // the last 14 days, today last
};

struct BestDayFigures {
    std::optional<DayFigure> month;
    std::optional<DayFigure> year;
    std::optional<DayFigure> ever;
};

// Days that reached the goal among the days so far: the past days of the period since the history
// began (its first day with steps) and today once reached (as the streak counts it).
struct GoalReachedFigures {
    int monthReached = 0;
    int monthDays = 0;
    int yearReached = 0;
    int yearDays = 0;
    std::vector<DayFigure> perMonth;  // the months of this year so far: days reached (in `steps`)
};

// Steps per day over the full days before today: the last 7, the last 30, and the 12 months
// back to the same date; days without steps (the device was not carried) are left out.
struct AverageFigures {
    std::optional<double> week;
    std::optional<double> month;
    std::optional<double> year;
    std::vector<DayFigure> perMonth;  // the last 12 months, this one last: its average (in `steps`)
};

struct InsightFigures {
    int goal = 0;
    WeekFigures week;
    StreakFigures streak;
    BestDayFigures bestDay;
    GoalReachedFigures goalReached;
    AverageFigures average;
    bool hasSteps = false;  // any day of the history has steps
};

InsightFigures computeInsights(const InsightInput& input);

// The first day of the week holding `date`.
QDateTime startOfWeek(const QDateTime& date, int firstDayOfWeek, const Calendar& calendar);

} // namespace dv
