// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Domain

// What the chart card shows without data; spoken as one text.
LocalizedContainer {
    id: empty

    implicitHeight: Math.max(215, texts.implicitHeight)

    Accessible.role: Accessible.StaticText
    Accessible.name: title.text + ". " + subtitle.text

    Column {
        id: texts
        anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16; verticalCenter: parent.verticalCenter }
        spacing: 4

        Text {
            id: title
            objectName: "emptyTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("DorezVorn", "No data")
            color: Theme.primaryText
            font: Fonts.vornTitle3Semibold
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        Text {
            id: subtitle
            objectName: "emptySubtitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("DorezVorn", "Start walking to see your chart here.")
            color: Theme.secondaryText
            font: Fonts.vornSubheadlineRegular
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
