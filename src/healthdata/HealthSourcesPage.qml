// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Features

// Data sources: the type's sources in priority order. Drag a source, or focus it and press
// Alt+Up / Alt+Down (or its arrow buttons), to move it; the merged totals below follow.
Item {
    id: page
    required property HealthSourcesViewModel vm

    Accessible.role: Accessible.Pane
    Accessible.name: vm.title

    // Moves the source and keeps the keyboard on it at its new place.
    function move(from, to) {
        if (!page.vm.moveSource(from, to))
            return
        const item = sourceRows.itemAt(to)
        if (item)
            item.forceActiveFocus()
    }

    VornList {
        objectName: "sourcesList"
        anchors.fill: parent

        ListSection {
            objectName: "sourceTypes"

            Repeater {
                model: page.vm.typeTitles.length

                ListRow {
                    required property int index

                    objectName: "sourceType" + index
                    title: page.vm.typeTitles[index]
                    accessory: "check"
                    checked: page.vm.selectedType === index
                    showsSeparator: index < page.vm.typeTitles.length - 1
                    onClicked: page.vm.selectedType = index
                }
            }
        }

        ListSection {
            objectName: "sourceList"
            header: page.vm.title
            footer: page.vm.explanation

            Text {
                objectName: "sourcesEmpty"
                visible: page.vm.emptyText.length > 0
                x: 16
                width: parent.width - 32
                topPadding: 14
                bottomPadding: 14
                text: page.vm.emptyText
                wrapMode: Text.Wrap
                font: Fonts.vornBodyRegular
                color: Theme.secondaryText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            // Counted, not listed: a move rebinds the rows, which stay (with the keyboard focus).
            Repeater {
                id: sourceRows
                model: page.vm.sources.length

                ListRow {
                    id: row
                    required property int index
                    readonly property var source: page.vm.sources[index]

                    objectName: "source" + index
                    title: source.name + "  ·  " + source.deviceKind
                    subtitle: source.details
                    titleFont: Fonts.vornBodySemibold
                    accessibleName: (index + 1) + ". " + source.accessibilityLabel
                    showsSeparator: index < sourceRows.count - 1
                    z: drag.active ? 1 : 0
                    transform: Translate { y: drag.active ? drag.translation.y : 0 }
                    Accessible.role: Accessible.ListItem

                    Keys.onPressed: (event) => {
                        const up = event.key === Qt.Key_Up
                        const down = event.key === Qt.Key_Down
                        if (!up && !down)
                            return
                        const to = up ? row.index - 1 : row.index + 1
                        if (event.modifiers & (Qt.AltModifier | Qt.ControlModifier))
                            page.move(row.index, to)
                        else if (sourceRows.itemAt(to))
                            sourceRows.itemAt(to).forceActiveFocus()
                        event.accepted = true
                    }

                    DragHandler {
                        id: drag
                        target: null
                        xAxis.enabled: false
                        onActiveChanged: {
                            if (active)
                                return
                            const steps = Math.round(translation.y / row.height)
                            const to = Math.max(0, Math.min(sourceRows.count - 1, row.index + steps))
                            if (to !== row.index)
                                page.move(row.index, to)
                        }
                    }

                    trailingItems: [
                        VornButton {
                            objectName: "moveUp" + row.index
                            width: 36
                            height: 36
                            enabled: row.index > 0
                            accessibleName: page.vm.moveUpText + ", " + row.source.name
                            onClicked: page.move(row.index, row.index - 1)

                            SymbolImage {
                                anchors.centerIn: parent
                                width: 10
                                height: 18
                                name: "chevron.forward"
                                color: Theme.accent
                                rotation: -90
                                Accessible.ignored: true
                            }
                        },
                        VornButton {
                            objectName: "moveDown" + row.index
                            width: 36
                            height: 36
                            enabled: row.index < sourceRows.count - 1
                            accessibleName: page.vm.moveDownText + ", " + row.source.name
                            onClicked: page.move(row.index, row.index + 1)

                            SymbolImage {
                                anchors.centerIn: parent
                                width: 10
                                height: 18
                                name: "chevron.forward"
                                color: Theme.accent
                                rotation: 90
                                Accessible.ignored: true
                            }
                        }
                    ]
                }
            }
        }

        ListSection {
            visible: sourceRows.count > 1

            ListRow {
                objectName: "defaultOrder"
                title: page.vm.defaultOrderText
                showsSeparator: false
                onClicked: page.vm.restoreDefaultOrder()
            }
        }

        ListSection {
            objectName: "dayTotals"
            header: page.vm.totalsTitle

            Repeater {
                model: page.vm.dayTotals

                ValueRow {
                    required property int index
                    required property var modelData

                    objectName: "dayTotal" + index
                    title: modelData.label
                    value: modelData.value
                    showsSeparator: index < page.vm.dayTotals.length - 1
                }
            }
        }

        Text {
            objectName: "sourcesError"
            x: 16
            width: parent.width - 32
            visible: page.vm.errorText.length > 0
            text: page.vm.errorText
            wrapMode: Text.Wrap
            font: Fonts.vornBodyRegular
            color: Theme.warningText
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }
}
