// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Unit.h"
#include "insights/InsightFigures.h"

namespace dv {

class HealthKitFetchable;

// What the insights read: the user's goal, unit, week start and now, fixed on the caller's thread.
struct InsightSettings {
    QDateTime now;
    int goal = 0;
    Unit unit = Unit::cm;
    int firstDayOfWeek = 1;  // 1 Sunday … 7 Saturday
    bool readingEnabled = true;  // "Sync health data"

    // The current goal, unit, switch, clock and the app language's first day of the week. Main thread.
    static InsightSettings current();
};

// Reads the daily totals the insights need through the health-kit manager, under the reading
// switch as the home screen reads (without the user's own entries while it is off), and computes
// the figures. Nothing leaves the machine. Waits for the store: call it from a task.
InsightFigures loadInsights(const HealthKitFetchable& manager, const InsightSettings& settings);

} // namespace dv
