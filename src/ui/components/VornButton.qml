// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

// The one clickable control every screen builds on: a mouse or touch tap, Space, Enter and a
// screen reader's press all run `clicked`. Its look is the content the caller puts inside.
Item {
    id: button

    signal clicked()

    // What a screen reader says; callers name every button.
    property string accessibleName
    readonly property bool pressed: tap.pressed
    // Draws the keyboard focus ring; turn off where the content shows focus itself.
    property bool showsFocusRing: true
    property real focusRingRadius: 8

    activeFocusOnTab: enabled
    opacity: enabled ? (pressed ? 0.6 : 1.0) : 0.4

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: if (button.enabled) button.clicked()

    Keys.onSpacePressed: (event) => { event.accepted = true; if (button.enabled) button.clicked() }
    Keys.onReturnPressed: (event) => { event.accepted = true; if (button.enabled) button.clicked() }
    Keys.onEnterPressed: (event) => { event.accepted = true; if (button.enabled) button.clicked() }

    TapHandler {
        id: tap
        enabled: button.enabled
        onTapped: button.clicked()
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: button.focusRingRadius + 3
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
        visible: button.showsFocusRing && button.activeFocus
        Accessible.ignored: true
    }
}
