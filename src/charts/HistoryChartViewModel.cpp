// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/HistoryChartViewModel.h"

#include "activity/GoalManager.h"
#include "charts/ChartContent.h"
#include "container/InjectedValues.h"
#include "health/HealthKitManager.h"
#include "platform/clock/Clock.h"
#include "ui/LocalizationManager.h"
#include "ui/VariantList.h"

namespace dv {

HistoryChartViewModel::HistoryChartViewModel(QObject* parent)
    : QObject(parent), goalObserver_(&InjectedValues::goalObserver),
      healthKitManager_(&InjectedValues::healthKitManager) {
    const ChartContent initial = initialChartContent();
    barChartItems_ = initial.barChartItems;
    barChartSection_ = initial.barChartSection;
    showsEmptyState_ = initial.showsEmptyState;
    bars_.setBars(chartLayout().bars);

    cancellables_.push_back(goalObserver_->goalPublisher().sink(
        [this](Goal goal) {
            currentGoal_ = goal;
            emit currentGoalChanged();
            publishLayout();
        },
        {.context = this}));
    cancellables_.push_back(healthKitManager_->stepsForCurrentRecordTypeSubject().sink(
        [this](const std::optional<QList<StepRecord>>& records) {
            latestRecords_ = records;
            rebuildChart();
        },
        {.context = this, .receiveOnMain = true}));
    // Labels and spoken texts follow the app language without a new query.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &HistoryChartViewModel::rebuildChart, Qt::QueuedConnection);
}

QVariantList HistoryChartViewModel::barChartItemList() const { return variantList(barChartItems_); }

int HistoryChartViewModel::goalSteps() const { return dv::goalSteps(currentGoal_); }

bool HistoryChartViewModel::usesNumericLabels() const {
    return dv::usesNumericLabels(healthKitManager_->lastSentCategory());
}

ChartLayout HistoryChartViewModel::chartLayout() const {
    return dv::chartLayout(barChartItems_, barChartSection_, goalSteps(), usesNumericLabels());
}

void HistoryChartViewModel::rebuildChart() {
    const ChartContent content = chartContent(latestRecords_, healthKitManager_->lastSentCategory(), currentGoal_,
                                              InjectedValues::clock().get()->now());
    // Published in this order: the axis, the bars, their layout (once for both), then the empty state.
    barChartSection_ = content.barChartSection;
    emit barChartSectionChanged();
    barChartItems_ = content.barChartItems;
    emit barChartItemsChanged();
    publishLayout();
    showsEmptyState_ = content.showsEmptyState;
    emit showsEmptyStateChanged();
}

void HistoryChartViewModel::publishLayout() {
    bars_.setBars(chartLayout().bars);
    emit chartLayoutChanged();
}

} // namespace dv
