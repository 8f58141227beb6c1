import QtQuick
import DorezVorn

// The step history as bars on the goal's scale with the value axis' three lines on the leading
// side and the category labels below; everything drawn comes from the model's chart layout.
Item {
    id: chart

    required property HistoryChartViewModel vm
    readonly property var layout: vm.chartLayout
    readonly property font axisFont: Fonts.rounded(8, 3)

    // Bars and grid lines live in the plot; the value labels sit to its leading side.
    readonly property real leadingInset: 8
    readonly property real valueLabelWidth: 30
    readonly property real categoryLabelHeight: 16

    Item {
        id: plot
        objectName: "chartPlot"
        anchors {
            left: parent.left; leftMargin: chart.leadingInset + chart.valueLabelWidth
            right: parent.right; rightMargin: 12
            top: parent.top; topMargin: 10
            bottom: parent.bottom; bottomMargin: chart.categoryLabelHeight + 6
        }

        Repeater {
            model: chart.layout.valueAxis
            delegate: Item {
                required property var modelData
                required property int index
                readonly property real lineY: plot.height - chart.layout.heightOf(modelData.value, plot.height)
                width: plot.width
                height: 1

                Rectangle {
                    objectName: "gridLine" + parent.index
                    x: -4
                    y: parent.lineY - height / 2
                    width: plot.width + 4
                    height: 0.5
                    color: Theme.separator
                }
                Text {
                    objectName: "axisLabel" + parent.index
                    anchors { right: parent.left; rightMargin: 8 }
                    y: parent.lineY - height / 2
                    text: parent.modelData.label
                    color: Theme.secondaryText
                    font: chart.axisFont
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        Repeater {
            id: bars
            model: chart.layout.bars
            delegate: Item {
                id: slot
                required property var modelData
                required property int index
                readonly property real slotWidth: plot.width / Math.max(1, bars.count)
                objectName: "barSlot" + index
                x: index * slotWidth
                width: slotWidth
                height: plot.height

                Rectangle {
                    objectName: "bar" + slot.index
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: chart.layout.barWidthIn(plot.width)
                    height: chart.layout.heightOf(slot.modelData.y, plot.height)
                    radius: chart.layout.cornerRadius
                    gradient: fill
                    Accessible.role: Accessible.StaticText
                    Accessible.name: slot.modelData.accessibilityLabel

                    // From the bottom of the bar (first colour) to its top (last colour); clear
                    // without colours.
                    Gradient {
                        id: fill
                        GradientStop { position: 1.0; color: slot.modelData.colors[0] ?? "transparent" }
                        GradientStop { position: 0.0; color: slot.modelData.colors[slot.modelData.colors.length - 1] ?? "transparent" }
                    }
                }

                Text {
                    objectName: "barLabel" + slot.index
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 4 }
                    text: slot.modelData.name
                    color: slot.modelData.labelHidden ? "transparent" : Theme.secondaryText
                    font: chart.axisFont
                    Accessible.ignored: true
                }
            }
        }
    }
}
