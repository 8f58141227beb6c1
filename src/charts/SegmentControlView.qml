// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Domain

// The period selector: one segment per category, the chosen one raised. Tab reaches the control,
// the arrow keys move the choice, a tap or a screen reader's press picks a segment.
LocalizedContainer {
    id: control

    property string pickerName
    required property var categories
    required property var titles
    property int selectedCategory
    signal categoryPicked(int category)

    implicitHeight: 36
    readonly property int selectedIndex: categories.indexOf(selectedCategory)

    function pick(index) {
        if (index >= 0 && index < categories.length && categories[index] !== selectedCategory)
            categoryPicked(categories[index])
    }

    Rectangle {
        id: track
        objectName: "segmentControl"
        width: control.width
        height: control.height
        radius: height / 2
        color: Theme.dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0.46, 0.46, 0.5, 0.12)
        activeFocusOnTab: true
        Accessible.role: Accessible.PageTabList
        Accessible.name: control.pickerName

        Keys.onLeftPressed: control.pick(control.selectedIndex + (control.LayoutMirroring.enabled ? 1 : -1))
        Keys.onRightPressed: control.pick(control.selectedIndex + (control.LayoutMirroring.enabled ? -1 : 1))

        // The raised pill under the chosen segment.
        Rectangle {
            visible: control.selectedIndex >= 0
            x: 2 + segments.itemWidth * (control.LayoutMirroring.enabled
                                         ? control.categories.length - 1 - control.selectedIndex
                                         : control.selectedIndex)
            y: 2
            width: segments.itemWidth - 4
            height: parent.height - 4
            radius: height / 2
            color: Theme.dark ? Qt.rgba(1, 1, 1, 0.18) : Theme.cellBackground
            border.width: track.activeFocus ? 2 : 0
            border.color: Theme.accent
            Behavior on x { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
        }

        Row {
            id: segments
            readonly property real itemWidth: control.categories.length > 0 ? track.width / control.categories.length : 0
            anchors.fill: parent

            Repeater {
                model: control.categories
                delegate: VornButton {
                    required property int index
                    required property var modelData
                    readonly property bool isSelected: index === control.selectedIndex
                    objectName: "segment" + index
                    width: segments.itemWidth
                    height: track.height
                    activeFocusOnTab: false
                    showsFocusRing: false
                    accessibleName: control.titles[index] ?? ""
                    Accessible.role: Accessible.PageTab
                    Accessible.selectable: true
                    Accessible.selected: isSelected
                    onClicked: control.pick(index)

                    Text {
                        anchors.centerIn: parent
                        // Long period names (and large desktop fonts) shrink to fit their segment.
                        width: parent.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        text: parent.accessibleName
                        color: parent.isSelected ? Theme.primaryText : Theme.secondaryText
                        font.family: Fonts.vornSubheadlineRegular.family
                        font.pixelSize: Fonts.vornSubheadlineRegular.pixelSize - 1
                        font.weight: parent.isSelected ? Font.DemiBold : Font.Normal
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
