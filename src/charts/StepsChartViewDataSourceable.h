// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "charts/HistoryChartViewDataSourceable.h"

namespace dv {

// What the chart card binds: the empty state, or the bar chart of `chartDataSource`. A QObject
// has one QObject base, so this interface builds on the bar chart's, and a view model that
// serves both implements this one.
class StepsChartViewDataSourceable : public HistoryChartViewDataSourceable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("an interface, implemented by the chart's view models")
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY showsEmptyStateChanged)
    Q_PROPERTY(dv::HistoryChartViewDataSourceable* chartDataSource READ chartDataSource CONSTANT)

public:
    // The card shows the empty state instead of the chart.
    virtual bool showsEmptyState() const = 0;
    // What feeds the inner bar chart.
    virtual HistoryChartViewDataSourceable* chartDataSource() = 0;

signals:
    void showsEmptyStateChanged();

protected:
    using HistoryChartViewDataSourceable::HistoryChartViewDataSourceable;
};

} // namespace dv
