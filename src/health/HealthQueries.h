// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "health/HealthKitRoles.h"
#include "platform/healthstore/HealthStore.h"

#include <QList>

#include <memory>

namespace dv {

class Clock;
class GoalObserving;
class UnitObserving;

// The statistics queries of a period and what the screens make of them: step records with the
// current goal, and distance and energy totals. Every call waits for the store: call them from a
// task, never on the main thread.
class HealthQueries final : public HealthKitFetchable {
public:
    HealthQueries(std::shared_ptr<HealthStore> healthStore, std::shared_ptr<UnitObserving> unitObserver,
                  std::shared_ptr<GoalObserving> goalObserver, std::shared_ptr<Clock> clock);

    HealthStore& healthStore() const { return *healthStore_; }

    std::optional<std::vector<Statistics>> fetchRecords(RecordCategory dataType, StepRecord::Category stepRecordType,
                                                        bool includesHealthAppData) const override;
    std::optional<std::vector<Statistics>> fetchStatistics(RecordCategory dataType, const StatisticsWindow& window,
                                                           bool includesHealthAppData) const override;

    // One record per bucket with steps, oldest first, each with the goal of the category.
    QList<StepRecord> stepRecords(StepRecord::Category category, bool includesHealthAppData) const;
    // The category's distance (kilometres or miles by the current unit) or energy (kilocalories);
    // 0 without buckets.
    double total(RecordCategory dataType, StepRecord::Category category, bool includesHealthAppData) const;

private:
    std::shared_ptr<HealthStore> healthStore_;
    std::shared_ptr<UnitObserving> unitObserver_;
    std::shared_ptr<GoalObserving> goalObserver_;
    std::shared_ptr<Clock> clock_;
};

} // namespace dv
