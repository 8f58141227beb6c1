// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Goal.h"
#include "activity/StepRecord.h"
#include "charts/BarChart.h"
#include "charts/ChartBarModel.h"
#include "charts/ChartLayout.h"
#include "container/Injected.h"
#include "platform/reactive/Cancellable.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration>

#include <optional>

namespace dv {

class GoalObserving;
class HealthKitManager;

// The history chart of the period picked on the home screen: one bar per record (or per hour of
// today), three value-axis labels and the empty state. Rebuilt from scratch on every new record
// list and every change of language; everything it publishes is written on the main thread.
class HistoryChartViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home view model")
    Q_PROPERTY(QVariantList barChartItems READ barChartItemList NOTIFY barChartItemsChanged)
    Q_PROPERTY(dv::BarChart::SectionNames barChartSection READ barChartSection NOTIFY barChartSectionChanged)
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY showsEmptyStateChanged)
    Q_PROPERTY(int goalSteps READ goalSteps NOTIFY currentGoalChanged)
    Q_PROPERTY(bool usesNumericLabels READ usesNumericLabels NOTIFY barChartItemsChanged)
    Q_PROPERTY(dv::ChartLayout chartLayout READ chartLayout NOTIFY chartLayoutChanged)
    Q_PROPERTY(dv::ChartBarModel* bars READ bars CONSTANT)

public:
    explicit HistoryChartViewModel(QObject* parent = nullptr);

    const QList<BarChart::Item>& barChartItems() const { return barChartItems_; }
    QVariantList barChartItemList() const;
    BarChart::SectionNames barChartSection() const { return barChartSection_; }
    bool showsEmptyState() const { return showsEmptyState_; }
    Goal currentGoal() const { return currentGoal_; }
    // The daily steps of the current goal: the scale the bars are drawn on.
    int goalSteps() const;
    // Hour and day-of-month labels are numbers (the `hourly` and `monthly` periods).
    bool usesNumericLabels() const;
    // What the chart draws: bars on the goal's scale, their widths and corners, the value axis.
    ChartLayout chartLayout() const;
    // The layout's bars, updated in place with each new layout.
    ChartBarModel* bars() { return &bars_; }
    // The data source of the inner chart view: this model.
    Q_INVOKABLE dv::HistoryChartViewModel* chartDataSource() { return this; }

signals:
    void barChartItemsChanged();
    void barChartSectionChanged();
    void showsEmptyStateChanged();
    void currentGoalChanged();
    void chartLayoutChanged();

private:
    void rebuildChart();
    void publishLayout();

    Injected<GoalObserving> goalObserver_;
    Injected<HealthKitManager> healthKitManager_;
    Goal currentGoal_ = Goal::recommended;
    QList<BarChart::Item> barChartItems_;
    BarChart::SectionNames barChartSection_;
    bool showsEmptyState_ = false;
    std::optional<QList<StepRecord>> latestRecords_;
    ChartBarModel bars_;
    Cancellables cancellables_;
};

} // namespace dv
