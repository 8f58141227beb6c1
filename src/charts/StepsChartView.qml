// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Domain

// The chart card: the bar chart of the period, or the empty state without data.
LocalizedContainer {
    id: card

    required property StepsChartViewDataSourceable vm

    // Made only while it shows: its two texts are in fonts the rest of the screen does not use.
    Loader {
        active: card.vm.showsEmptyState
        visible: active
        width: card.width
        height: card.height
        sourceComponent: ChartEmptyStateView {
            objectName: "chartEmptyState"
        }
    }

    HistoryChartView {
        objectName: "historyChart"
        visible: !card.vm.showsEmptyState
        width: card.width
        height: card.height
        vm: card.vm.chartDataSource
    }
}
