// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Goal.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace dv {

// One bucket of steps.
struct StepRecord {
    // The kind of query that produced a record; the raw value is stable.
    enum class Category { hourly = 0, weekly = 1, monthly = 2, yearly = 3, today = 4 };

    QString id;  // a fresh random UUID, never derived from the data
    int stepCount = 0;
    Category recordType = Category::today;
    double goal = 0;  // the step goal for the bucket's length, fixed at creation
    QDateTime date;   // start of the bucket

    // A record with a fresh id.
    static StepRecord make(int stepCount, Category recordType, double goal, const QDateTime& date);

    friend bool operator==(const StepRecord&, const StepRecord&) = default;
};

inline constexpr StepRecord::Category allCategories[] = {
    StepRecord::Category::hourly, StepRecord::Category::weekly, StepRecord::Category::monthly,
    StepRecord::Category::yearly, StepRecord::Category::today};

// The goal of a record: the daily steps of the goal, or 30 times that for a `yearly` record,
// whose bucket is a month.
constexpr double recordGoal(Goal goal, StepRecord::Category category) {
    return dailySteps(goal) * (category == StepRecord::Category::yearly ? 30.0 : 1.0);
}

// Accepts 0–4 only.
std::optional<StepRecord::Category> categoryFromRawValue(int raw);

} // namespace dv
