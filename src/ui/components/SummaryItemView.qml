// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

// One summary row: the icon and title at the leading edge, the value at the trailing edge.
// Spoken as one text: "Calories, 812 kcal".
Item {
    id: row

    required property var item

    implicitHeight: Math.max(title.implicitHeight, value.implicitHeight) + 16

    Accessible.role: Accessible.StaticText
    Accessible.name: item.accessibilityLabel

    SymbolImage {
        id: icon
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 20
        height: 20
        name: row.item.iconName
        color: Theme.accent
        Accessible.ignored: true
    }

    Text {
        id: title
        objectName: "summaryTitle"
        anchors { left: icon.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
        text: row.item.title
        color: Theme.primaryText
        font: Fonts.vornBodySemibold
        Accessible.ignored: true
    }

    Text {
        id: value
        objectName: "summaryValue"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; left: title.right; leftMargin: 8 }
        horizontalAlignment: Text.AlignRight
        text: row.item.description
        color: Theme.secondaryText
        font: Fonts.vornBodyRegular
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
}
