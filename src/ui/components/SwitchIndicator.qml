// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

// The drawn on/off switch of a settings row. Decorative: the row carries the accessible state.
Rectangle {
    id: indicator

    property bool checked

    implicitWidth: 51
    implicitHeight: 31
    radius: height / 2
    color: checked ? Theme.accent : Theme.separator
    Accessible.ignored: true

    Behavior on color { ColorAnimation { duration: 150 } }

    Rectangle {
        width: parent.height - 4
        height: width
        radius: width / 2
        y: 2
        // On puts the knob on the trailing side: the left in a right-to-left layout.
        x: indicator.checked !== indicator.LayoutMirroring.enabled ? indicator.width - width - 2 : 2
        color: "white"
        border.width: 0.5
        border.color: Qt.rgba(0, 0, 0, 0.1)
        Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
    }
}
