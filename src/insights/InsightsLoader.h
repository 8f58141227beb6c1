// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Unit.h"
#include "insights/InsightFigures.h"

#include <memory>

namespace dv {

class Clock;
class GoalObserving;
class HealthKitFetchable;
class HealthKitPermissioning;
class UnitObserving;

// Where the insights read their settings and the daily totals.
struct InsightSources {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<GoalObserving> goals;
    std::shared_ptr<UnitObserving> units;
    std::shared_ptr<HealthKitPermissioning> permission;  // the reading switch
    std::shared_ptr<HealthKitFetchable> health;
};

// What the insights read: the user's goal, unit, week start and now, fixed on the caller's thread.
struct InsightSettings {
    QDateTime now;
    int goal = 0;
    Unit unit = Unit::cm;
    int firstDayOfWeek = 1;  // 1 Sunday … 7 Saturday
    bool readingEnabled = true;  // "Sync health data"

    // The current goal, unit, switch, clock and the app language's first day of the week. Main thread.
    static InsightSettings current(const InsightSources& sources);
};

// Reads the daily totals the insights need through the health-kit manager, under the reading
// switch as the home screen reads (without the user's own entries while it is off), and computes
// the figures. Nothing leaves the machine. Waits for the store: call it from a task.
InsightFigures loadInsights(const HealthKitFetchable& manager, const InsightSettings& settings);

} // namespace dv
