// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Domain

// The chart card: the bar chart of the period, or the empty state without data.
LocalizedContainer {
    id: card

    required property HistoryChartViewModel vm

    ChartEmptyStateView {
        objectName: "chartEmptyState"
        visible: card.vm.showsEmptyState
        width: card.width
        height: card.height
    }

    HistoryChartView {
        objectName: "historyChart"
        visible: !card.vm.showsEmptyState
        width: card.width
        height: card.height
        // The model is its own chart data source; handed on directly, since an object returned
        // from a call would become the script engine's to delete.
        vm: card.vm
    }
}
