// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/HistoryChartViewDataSourceable.h"

#include "ui/VariantList.h"

namespace dv {

// Derives the chart's drawing from the getters a data source implements. The layout is computed
// again on each read; only the bar rows are stored.
HistoryChartViewDataSourceable::HistoryChartViewDataSourceable(QObject* parent) : QObject(parent) {}

QVariantList HistoryChartViewDataSourceable::barChartItemList() const { return variantList(barChartItems()); }

ChartLayout HistoryChartViewDataSourceable::chartLayout() const {
    return dv::chartLayout(barChartItems(), barChartSection(), goalSteps(), usesNumericLabels());
}

void HistoryChartViewDataSourceable::publishLayout() {
    // Rows change before the signal, so its handlers already find the new bars.
    bars_.setBars(chartLayout().bars);
    emit chartLayoutChanged();
}

} // namespace dv
