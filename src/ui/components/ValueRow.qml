// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

// A read-only row of a list section: a title and its value at the far end ("Best day" – "13 000").
// The title gives way (wraps) when both do not fit on a line; a value wider than half the row goes
// below its title instead, so neither is squeezed to a word per line.
Item {
    id: row

    property string title
    property string value
    // False on the last row of a section, which has no separator below.
    property bool showsSeparator: true

    readonly property bool stacked: valueText.implicitWidth > (width - 32) / 2

    width: parent ? parent.width : implicitWidth
    implicitHeight: stacked ? titleText.implicitHeight + valueText.implicitHeight + 24
                            : Math.max(44, Math.max(titleText.implicitHeight, valueText.implicitHeight) + 20)

    Accessible.role: Accessible.StaticText
    Accessible.name: title + ", " + value

    Text {
        id: titleText
        anchors {
            left: parent.left
            leftMargin: 16
            right: row.stacked ? parent.right : valueText.left
            rightMargin: row.stacked ? 16 : 12
        }
        y: row.stacked ? 10 : (row.height - height) / 2
        text: row.title
        color: Theme.secondaryText
        font: Fonts.vornSubheadlineRegular
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }

    Text {
        id: valueText
        anchors { right: parent.right; rightMargin: 16 }
        width: row.stacked ? row.width - 32 : implicitWidth
        y: row.stacked ? titleText.y + titleText.height + 4 : (row.height - height) / 2
        horizontalAlignment: row.stacked ? Text.AlignLeft : Text.AlignRight
        wrapMode: Text.Wrap
        text: row.value
        color: Theme.primaryText
        font: Fonts.vornBodySemibold
        Accessible.ignored: true
    }

    Rectangle {
        visible: row.showsSeparator
        anchors { left: titleText.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.separator
        Accessible.ignored: true
    }
}
