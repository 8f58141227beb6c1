// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Goal.h"
#include "charts/StepsChartViewDataSourceable.h"
#include "health/PeriodRecords.h"
#include "platform/reactive/Cancellable.h"

#include <memory>
#include <optional>

namespace dv {

class Clock;
class GoalObserving;
class HealthKitManager;

// The history chart of the period picked on the home screen: one bar per record (or per hour of
// today), three value-axis labels and the empty state, drawn for the period the records were
// loaded for. Rebuilt from scratch on every new record list and every change of language, and
// published only when that shows something else; everything it publishes is written on the main
// thread.
class HistoryChartViewModel : public StepsChartViewDataSourceable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home view model")

public:
    // Follows the goal and the manager's records of the current period; the clock places today.
    HistoryChartViewModel(std::shared_ptr<GoalObserving> goalObserver, std::shared_ptr<HealthKitManager> healthKitManager,
                          std::shared_ptr<Clock> clock, QObject* parent = nullptr);

    const QList<BarChart::Item>& barChartItems() const override { return barChartItems_; }
    BarChart::SectionNames barChartSection() const override { return barChartSection_; }
    int goalSteps() const override;
    bool usesNumericLabels() const override;
    bool showsEmptyState() const override { return showsEmptyState_; }
    // The model is its own chart data source.
    HistoryChartViewDataSourceable* chartDataSource() override { return this; }
    Goal currentGoal() const { return currentGoal_; }

private:
    void rebuildChart();

    std::shared_ptr<GoalObserving> goalObserver_;
    std::shared_ptr<HealthKitManager> healthKitManager_;
    std::shared_ptr<Clock> clock_;
    Goal currentGoal_ = Goal::recommended;
    QList<BarChart::Item> barChartItems_;
    BarChart::SectionNames barChartSection_;
    bool showsEmptyState_ = false;
    std::optional<PeriodRecords> latestRecords_;
    std::optional<StepRecord::Category> drawnCategory_; // of the records the chart shows
    Cancellables cancellables_;
};

} // namespace dv
