import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import DorezVorn

// Data sources: the type's sources in priority order. Drag a source, or focus it and press
// Alt+Up / Alt+Down (or its arrow buttons), to move it; the merged totals below follow.
Item {
    id: page
    required property HealthSourcesViewModel vm

    readonly property int rowHeight: 64
    readonly property int rowSpacing: 8

    // Moves the source and keeps the keyboard on it at its new place. Later, not inside the
    // row's own handler: the move rebuilds the rows.
    function move(from, to) {
        Qt.callLater(function() {
            if (!page.vm.moveSource(from, to))
                return
            const item = sourceRows.itemAt(to)
            if (item)
                item.forceActiveFocus()
        })
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: content
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 12

            Text {
                text: page.vm.title
                font: Fonts.vornTitle3Semibold
                color: Theme.primaryText
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                text: page.vm.explanation
                wrapMode: Text.Wrap
                font: Fonts.vornBodyRegular
                color: Theme.secondaryText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Row {
                objectName: "sourceTypes"
                spacing: 4
                Accessible.role: Accessible.PageTabList
                Repeater {
                    model: page.vm.typeTitles
                    delegate: Rectangle {
                        id: typeTab
                        required property int index
                        required property string modelData
                        readonly property bool selected: page.vm.selectedType === index
                        objectName: "sourceType" + index
                        width: typeLabel.implicitWidth + 28
                        height: 32
                        radius: 16
                        color: selected ? Theme.accent : Theme.cellBackground
                        border.width: activeFocus ? 2 : 0
                        border.color: Theme.primaryText
                        activeFocusOnTab: true
                        Accessible.role: Accessible.PageTab
                        Accessible.name: modelData
                        Accessible.selectable: true
                        Accessible.selected: selected
                        Accessible.onPressAction: page.vm.selectedType = index
                        Keys.onSpacePressed: page.vm.selectedType = index
                        Keys.onReturnPressed: page.vm.selectedType = index
                        Text {
                            id: typeLabel
                            anchors.centerIn: parent
                            text: typeTab.modelData
                            font: Fonts.vornSubheadlineRegular
                            color: typeTab.selected ? Theme.filledButtonText : Theme.primaryText
                            Accessible.ignored: true
                        }
                        TapHandler { onTapped: page.vm.selectedType = typeTab.index }
                    }
                }
            }

            Text {
                objectName: "sourcesEmpty"
                visible: page.vm.emptyText.length > 0
                text: page.vm.emptyText
                font: Fonts.vornBodyRegular
                color: Theme.secondaryText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Column {
                objectName: "sourceList"
                Layout.fillWidth: true
                spacing: page.rowSpacing
                Accessible.role: Accessible.List

                Repeater {
                    id: sourceRows
                    model: page.vm.sources
                    delegate: Rectangle {
                        id: row
                        required property int index
                        required property var modelData

                        objectName: "source" + index
                        width: parent.width
                        height: page.rowHeight
                        radius: 12
                        color: Theme.cellBackground
                        border.width: activeFocus ? 2 : 0
                        border.color: Theme.accent
                        z: drag.active ? 1 : 0
                        activeFocusOnTab: true
                        transform: Translate { y: drag.active ? drag.translation.y : 0 }

                        Accessible.role: Accessible.ListItem
                        Accessible.name: (index + 1) + ". " + modelData.accessibilityLabel

                        Keys.onPressed: (event) => {
                            const up = event.key === Qt.Key_Up
                            const down = event.key === Qt.Key_Down
                            if (!up && !down)
                                return
                            const to = up ? row.index - 1 : row.index + 1
                            if (event.modifiers & (Qt.AltModifier | Qt.ControlModifier)) {
                                page.move(row.index, to)
                            } else if (sourceRows.itemAt(to)) {
                                sourceRows.itemAt(to).forceActiveFocus()
                            }
                            event.accepted = true
                        }

                        DragHandler {
                            id: drag
                            target: null
                            xAxis.enabled: false
                            onActiveChanged: {
                                if (active)
                                    return
                                const steps = Math.round(translation.y / (page.rowHeight + page.rowSpacing))
                                const to = Math.max(0, Math.min(sourceRows.count - 1, row.index + steps))
                                if (to !== row.index)
                                    page.move(row.index, to)
                            }
                        }

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 16
                            anchors.rightMargin: 8
                            spacing: 12

                            Text {
                                text: row.index + 1
                                font: Fonts.vornBodySemibold
                                color: Theme.accent
                                Accessible.ignored: true
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Text {
                                    Layout.fillWidth: true
                                    text: row.modelData.name + "  ·  " + row.modelData.deviceKind
                                    elide: Text.ElideRight
                                    font: Fonts.vornBodySemibold
                                    color: Theme.primaryText
                                    Accessible.ignored: true
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: row.modelData.details
                                    elide: Text.ElideRight
                                    font: Fonts.vornSubheadlineRegular
                                    color: Theme.secondaryText
                                    Accessible.ignored: true
                                }
                            }
                            Button {
                                objectName: "moveUp" + row.index
                                text: "\u25B2"
                                flat: true
                                enabled: row.index > 0
                                onClicked: page.move(row.index, row.index - 1)
                                Accessible.name: page.vm.moveUpText + ", " + row.modelData.name
                                Accessible.onPressAction: clicked()
                            }
                            Button {
                                objectName: "moveDown" + row.index
                                text: "\u25BC"
                                flat: true
                                enabled: row.index < sourceRows.count - 1
                                onClicked: page.move(row.index, row.index + 1)
                                Accessible.name: page.vm.moveDownText + ", " + row.modelData.name
                                Accessible.onPressAction: clicked()
                            }
                        }
                    }
                }
            }

            Button {
                objectName: "defaultOrder"
                visible: sourceRows.count > 1
                text: page.vm.defaultOrderText
                onClicked: page.vm.restoreDefaultOrder()
                Accessible.name: text
                Accessible.onPressAction: clicked()
            }

            Text {
                Layout.topMargin: 12
                text: page.vm.totalsTitle
                font: Fonts.vornBodySemibold
                color: Theme.primaryText
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: page.vm.dayTotals
                delegate: RowLayout {
                    id: total
                    required property int index
                    required property var modelData
                    objectName: "dayTotal" + index
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.label + ", " + modelData.value
                    Text {
                        Layout.fillWidth: true
                        text: total.modelData.label
                        font: Fonts.vornBodyRegular
                        color: Theme.secondaryText
                        Accessible.ignored: true
                    }
                    Text {
                        text: total.modelData.value
                        font: Fonts.vornBodySemibold
                        color: Theme.primaryText
                        Accessible.ignored: true
                    }
                }
            }

            Text {
                objectName: "sourcesError"
                Layout.fillWidth: true
                visible: page.vm.errorText.length > 0
                text: page.vm.errorText
                wrapMode: Text.Wrap
                color: Theme.primaryText
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }
}
