// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Features

// The small chart of an answer: bars scaled by the view model (0–1), an optional thinner bar
// of the compared period behind each, and the goal line.
Item {
    id: chart
    property var bars: []
    property real goalHeight: -1
    property string comparisonName

    readonly property real plotHeight: 120
    implicitHeight: plotHeight + 24

    Accessible.role: Accessible.Chart
    Accessible.name: {
        let parts = []
        for (let i = 0; i < bars.length; ++i)
            parts.push(bars[i].accessibilityLabel)
        return parts.join("; ")
    }

    Row {
        id: plot
        width: parent.width
        height: chart.plotHeight
        spacing: 6
        readonly property real barWidth: chart.bars.length > 0 ? (width - spacing * (chart.bars.length - 1)) / chart.bars.length : 0

        Repeater {
            model: chart.bars
            delegate: Item {
                id: slot
                required property var modelData
                width: plot.barWidth
                height: plot.height
                Accessible.ignored: true

                Rectangle {
                    visible: slot.modelData.comparisonHeight >= 0
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * 0.8
                    height: Math.max(0, slot.modelData.comparisonHeight) * parent.height
                    radius: 3
                    color: Theme.separator
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * 0.5
                    height: slot.modelData.height * parent.height
                    radius: 3
                    color: slot.modelData.atGoal ? Theme.accent : Theme.secondaryText
                }
                Text {
                    anchors.top: parent.bottom
                    anchors.topMargin: 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: slot.modelData.label
                    font: Fonts.rounded(8, 0)
                    color: Theme.secondaryText
                }
            }
        }
    }

    Rectangle {
        visible: chart.goalHeight >= 0
        width: parent.width
        height: 1
        y: plot.height * (1 - chart.goalHeight)
        color: Theme.accent
        opacity: 0.7
    }
}
