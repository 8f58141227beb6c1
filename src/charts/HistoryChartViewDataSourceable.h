// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "charts/BarChart.h"
#include "charts/ChartBarModel.h"
#include "charts/ChartLayout.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration>

namespace dv {

// What the bar chart view binds: the bars, the value-axis labels, the goal's scale and whether
// the labels are numbers. The drawing (layout and bar rows) is derived here from those, once for
// every data source; a data source calls publishLayout after changing any of them.
class HistoryChartViewDataSourceable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("an interface, implemented by the chart's view models")
    Q_PROPERTY(QVariantList barChartItems READ barChartItemList NOTIFY barChartItemsChanged)
    Q_PROPERTY(dv::BarChart::SectionNames barChartSection READ barChartSection NOTIFY barChartSectionChanged)
    Q_PROPERTY(int goalSteps READ goalSteps NOTIFY goalStepsChanged)
    Q_PROPERTY(bool usesNumericLabels READ usesNumericLabels NOTIFY barChartItemsChanged)
    Q_PROPERTY(dv::ChartLayout chartLayout READ chartLayout NOTIFY chartLayoutChanged)
    Q_PROPERTY(dv::ChartBarModel* bars READ bars CONSTANT)

public:
    virtual const QList<BarChart::Item>& barChartItems() const = 0;
    virtual BarChart::SectionNames barChartSection() const = 0;
    // The daily steps of the current goal: the scale the bars are drawn on.
    virtual int goalSteps() const = 0;
    // Hour and day-of-month labels are numbers (the `hourly` and `monthly` periods).
    virtual bool usesNumericLabels() const = 0;

    QVariantList barChartItemList() const;
    // What the chart draws: bars on the goal's scale, their widths and corners, the value axis.
    ChartLayout chartLayout() const;
    // The layout's bars, updated in place with each new layout.
    ChartBarModel* bars() { return &bars_; }

signals:
    void barChartItemsChanged();
    void barChartSectionChanged();
    void goalStepsChanged();
    void chartLayoutChanged();

protected:
    explicit HistoryChartViewDataSourceable(QObject* parent = nullptr);
    void publishLayout();

private:
    ChartBarModel bars_;
};

} // namespace dv
