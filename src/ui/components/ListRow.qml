// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

// A row of a list section: an optional tinted symbol, a title with an optional subtitle, and an
// accessory (disclosure chevron, check mark or switch). The whole row is one control.
VornButton {
    id: row

    property string symbol
    // The symbol as an image resource, for rows built from a url (a settings item's icon).
    property url symbolSource
    property color symbolColor: Theme.accent
    property string title
    property string subtitle
    // "none", "disclosure", "check" or "switch".
    property string accessory: "none"
    // The switch's or the check mark's state.
    property bool checked
    // False on the last row of a section, which has no separator below.
    property bool showsSeparator: true
    property font titleFont: Fonts.vornBodyRegular
    property font subtitleFont: Fonts.vornSubheadlineRegular
    // The row's own controls after the texts (a source's move buttons), on rows without an accessory.
    property alias trailingItems: trailingRow.data

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(48, texts.implicitHeight + 20)
    showsFocusRing: false
    accessibleName: subtitle.length > 0 ? title + ", " + subtitle : title

    Accessible.role: accessory === "switch" ? Accessible.CheckBox : Accessible.Button
    Accessible.checkable: accessory === "switch"
    Accessible.checked: accessory === "switch" && checked
    Accessible.selectable: accessory === "check"
    Accessible.selected: accessory === "check" && checked

    // A screen reader's toggle of a switch row runs the row's action, as a click does; left to
    // Qt, it would flip `checked` itself and the owner would store nothing.
    function accessibleToggleAction() {
        if (accessory === "switch" && enabled)
            clicked()
    }

    Rectangle {
        anchors.fill: parent
        color: row.activeFocus ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.15)
                               : (row.pressed ? Qt.rgba(0.5, 0.5, 0.5, 0.15) : "transparent")
        Accessible.ignored: true
    }

    SymbolImage {
        id: icon
        visible: row.symbol.length > 0 || row.symbolSource.toString().length > 0
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        width: visible ? 22 : 0
        height: 22
        name: row.symbol
        source: row.symbolSource
        color: row.symbolColor
        Accessible.ignored: true
    }

    Column {
        id: texts
        anchors {
            left: icon.visible ? icon.right : parent.left
            leftMargin: icon.visible ? 12 : 16
            right: accessoryItem.left
            rightMargin: 12
            verticalCenter: parent.verticalCenter
        }
        spacing: 2

        Text {
            objectName: "rowTitle"
            width: parent.width
            text: row.title
            color: Theme.primaryText
            font: row.titleFont
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        Text {
            objectName: "rowSubtitle"
            visible: row.subtitle.length > 0
            width: parent.width
            text: row.subtitle
            color: Theme.secondaryText
            font: row.subtitleFont
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }

    Item {
        id: accessoryItem
        anchors { right: parent.right; rightMargin: 16; top: parent.top; bottom: parent.bottom }
        width: row.accessory === "switch" ? switchIndicator.implicitWidth
                                          : (row.accessory === "none" ? trailingRow.implicitWidth : 15)

        Row {
            id: trailingRow
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: row.accessory === "none"
            spacing: 4
        }

        SymbolImage {
            visible: row.accessory === "disclosure"
            width: visible ? 8 : 0
            height: 14
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            name: "chevron.forward"
            color: Theme.secondaryText
            rotation: Localization.isRightToLeft ? 180 : 0
            Accessible.ignored: true
        }
        CheckImage {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: row.accessory === "check" && row.checked
            width: visible ? 15 : 0
            color: Theme.accent
        }
        SwitchIndicator {
            id: switchIndicator
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: row.accessory === "switch"
            width: visible ? implicitWidth : 0
            checked: row.checked
        }
    }

    Rectangle {
        visible: row.showsSeparator
        anchors { left: texts.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.separator
        Accessible.ignored: true
    }
}
