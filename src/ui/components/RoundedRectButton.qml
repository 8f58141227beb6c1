// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

// The filled call to action: the title on the accent colour, as wide as the space allows up to
// 360 points. The caller gives the action through `clicked`.
VornButton {
    id: button

    property string buttonTitle

    readonly property real maximumWidth: 360

    accessibleName: buttonTitle
    implicitWidth: maximumWidth
    implicitHeight: Math.max(50, title.implicitHeight + 2 * padding)
    focusRingRadius: background.radius

    readonly property real padding: 16

    Rectangle {
        id: background
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        radius: VornColors.isIOS26 ? 26 : 16
        color: Theme.accent
    }

    Text {
        id: title
        anchors.fill: parent
        anchors.margins: button.padding
        text: button.buttonTitle
        color: Theme.filledButtonText
        font: Fonts.vornBodySemibold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
