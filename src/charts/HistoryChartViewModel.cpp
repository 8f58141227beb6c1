// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/HistoryChartViewModel.h"

#include "activity/GoalManager.h"
#include "charts/ChartContent.h"
#include "health/HealthKitManager.h"
#include "platform/clock/Clock.h"
#include "ui/LocalizationManager.h"

namespace dv {

HistoryChartViewModel::HistoryChartViewModel(std::shared_ptr<GoalObserving> goalObserver,
                                             std::shared_ptr<HealthKitManager> healthKitManager,
                                             std::shared_ptr<Clock> clock, QObject* parent)
    : StepsChartViewDataSourceable(parent), goalObserver_(std::move(goalObserver)),
      healthKitManager_(std::move(healthKitManager)), clock_(std::move(clock)) {
    const ChartContent initial = initialChartContent();
    barChartItems_ = initial.barChartItems;
    barChartSection_ = initial.barChartSection;
    showsEmptyState_ = initial.showsEmptyState;
    publishLayout();

    cancellables_.push_back(goalObserver_->goalPublisher().sink(
        [this](Goal goal) {
            currentGoal_ = goal;
            emit goalStepsChanged();
            publishLayout();
        },
        {.context = this}));
    cancellables_.push_back(healthKitManager_->stepsForCurrentRecordTypeSubject().sink(
        [this](const std::optional<PeriodRecords>& records) {
            latestRecords_ = records;
            rebuildChart();
        },
        {.context = this, .receiveOnMain = true}));
    // Labels and spoken texts follow the app language without a new query.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &HistoryChartViewModel::rebuildChart, Qt::QueuedConnection);
}

int HistoryChartViewModel::goalSteps() const { return dv::goalSteps(currentGoal_); }

bool HistoryChartViewModel::usesNumericLabels() const { return dv::usesNumericLabels(drawnCategory_); }

void HistoryChartViewModel::rebuildChart() {
    // Drawn for the period the records were loaded for, not for one picked since.
    std::optional<QList<StepRecord>> records;
    std::optional<StepRecord::Category> category;
    if (latestRecords_) {
        records = latestRecords_->records;
        category = latestRecords_->category;
    }
    const ChartContent content = chartContent(records, category, currentGoal_, clock_->now());
    // A launch's loads can answer twice with the same records: the second answer changes nothing
    // on screen, so nothing is published. The hours' chart still grows a bar as the hour moves.
    if (category == drawnCategory_ &&
        showsTheSame(content, {barChartItems_, barChartSection_, showsEmptyState_}))
        return;
    drawnCategory_ = category;
    // Published in this order: the axis, the bars, their layout (once for both), then the empty state.
    barChartSection_ = content.barChartSection;
    emit barChartSectionChanged();
    barChartItems_ = content.barChartItems;
    emit barChartItemsChanged();
    publishLayout();
    showsEmptyState_ = content.showsEmptyState;
    emit showsEmptyStateChanged();
}

} // namespace dv
