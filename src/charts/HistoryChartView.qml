// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Domain

// The step history as bars on the goal's scale with the value axis' three lines on the leading
// side and the category labels below; everything drawn comes from the model's chart layout.
// Time runs in the reading direction: oldest bar first, so right to left in a right-to-left
// language. Tab reaches the newest bar, the arrow keys move between bars.
Item {
    id: chart

    required property HistoryChartViewDataSourceable vm
    readonly property var layout: vm.chartLayout
    readonly property font axisFont: Fonts.rounded(8, 3)

    // Bars and grid lines live in the plot; the value labels sit to its leading side.
    readonly property real leadingInset: 8
    // Room for the widest value label ("10.0K") and a category label, at any text size; at the
    // default size the value labels keep a 35-pixel column.
    readonly property real valueLabelWidth: Math.max(35, Math.ceil(widestValueLabel.advanceWidth))
    readonly property real categoryLabelHeight: Math.max(16, Math.ceil(axisMetrics.height))
    readonly property bool mirrored: LayoutMirroring.enabled
    // The bar the keyboard is on; new bars start again at the newest.
    property int currentBar: -1

    FontMetrics {
        id: axisMetrics
        font: chart.axisFont
    }
    // A property, not FontMetrics' advanceWidth(): a binding on a call would keep the width
    // measured in whatever font the metrics had when it was first read.
    TextMetrics {
        id: widestValueLabel
        font: chart.axisFont
        text: "00.0K"
    }

    // New bars start at the newest, unless the keys are on a bar that is still there.
    function restartAtNewest() {
        if (!(bars.itemAt(currentBar)?.activeFocus ?? false))
            currentBar = bars.count - 1
    }
    Connections {
        target: chart.vm
        function onChartLayoutChanged() { chart.restartAtNewest() }
    }

    function moveBy(step) {
        const next = Math.max(0, Math.min(bars.count - 1, currentBar + step))
        // The focus moves first; the bar that takes it becomes current (see onActiveFocusChanged).
        if (next !== currentBar)
            bars.itemAt(next).forceActiveFocus()
    }

    Item {
        id: plot
        objectName: "chartPlot"
        anchors {
            left: parent.left; leftMargin: chart.leadingInset + chart.valueLabelWidth
            right: parent.right; rightMargin: 12
            top: parent.top; topMargin: 10
            bottom: parent.bottom; bottomMargin: chart.categoryLabelHeight + 6
        }

        // Always three lines: kept, with their marks read from each new layout.
        Repeater {
            model: chart.layout.valueAxis.length
            delegate: Item {
                required property int index
                readonly property var mark: chart.layout.valueAxis[index]
                readonly property real lineY: plot.height - chart.layout.heightOf(mark.value, plot.height)
                width: plot.width
                height: 1

                Rectangle {
                    objectName: "gridLine" + parent.index
                    // Reaches a little toward the value labels on the leading side.
                    x: chart.mirrored ? 0 : -4
                    // A whole pixel row: a GPU renderer drops a thinner line that falls between rows.
                    y: Math.round(parent.lineY - 0.5)
                    width: plot.width + 4
                    height: 1
                    color: Theme.separator
                }
                Text {
                    objectName: "axisLabel" + parent.index
                    anchors { right: parent.left; rightMargin: 8 }
                    y: parent.lineY - height / 2
                    text: parent.mark.label
                    color: Theme.secondaryText
                    font: chart.axisFont
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        // The bar items stay across new layouts; a change of period only adds or removes the
        // difference in number.
        Repeater {
            id: bars
            model: chart.vm.bars
            onCountChanged: chart.restartAtNewest()
            delegate: Item {
                id: slot
                required property var bar
                required property int index
                readonly property real slotWidth: plot.width / Math.max(1, bars.count)
                objectName: "barSlot" + index
                x: (chart.mirrored ? bars.count - 1 - index : index) * slotWidth
                width: slotWidth
                height: plot.height
                activeFocusOnTab: index === chart.currentBar
                Accessible.role: Accessible.ListItem
                Accessible.name: bar.accessibilityLabel
                Accessible.focusable: true
                Accessible.selectable: true
                Accessible.selected: index === chart.currentBar
                onActiveFocusChanged: if (activeFocus) chart.currentBar = index
                // Left and right as the user sees them.
                Keys.onLeftPressed: chart.moveBy(chart.mirrored ? 1 : -1)
                Keys.onRightPressed: chart.moveBy(chart.mirrored ? -1 : 1)

                Rectangle {
                    anchors.fill: parent
                    radius: 4
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.accent
                    visible: slot.activeFocus
                    Accessible.ignored: true
                }

                Rectangle {
                    objectName: "bar" + slot.index
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: chart.layout.barWidthIn(plot.width)
                    height: chart.layout.heightOf(slot.bar.y, plot.height)
                    radius: chart.layout.cornerRadius
                    gradient: fill
                    Accessible.ignored: true

                    // From the bottom of the bar (first colour) to its top (last colour); clear
                    // without colours.
                    Gradient {
                        id: fill
                        GradientStop { position: 1.0; color: slot.bar.colors[0] ?? "transparent" }
                        GradientStop { position: 0.0; color: slot.bar.colors[slot.bar.colors.length - 1] ?? "transparent" }
                    }
                }

                Text {
                    objectName: "barLabel" + slot.index
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 4 }
                    // Day names that are long in some languages shrink to their slot, with a gap.
                    width: slot.width - 6
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 4
                    text: slot.bar.name
                    color: slot.bar.labelHidden ? "transparent" : Theme.secondaryText
                    font: chart.axisFont
                    Accessible.ignored: true
                }
            }
        }
    }
}
