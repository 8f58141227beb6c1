// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

// Today's percent of the goal as a thick arc over a faint track, coloured along the arc by a
// conical gradient. Past 100 % it keeps going round; a round cap with a small shadow marks the
// tip. Changes of `percent` sweep the arc.
Item {
    id: ring

    property real ringWidth: 18
    property real percent: 0
    property color backgroundColor: "gray"
    property var foregroundColors: []
    property real startAngle: -90

    // The animated value the drawing follows.
    property real shownPercent: percent
    Behavior on shownPercent { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }

    readonly property var geometry: RingLayout.geometry(Qt.size(width, height), ringWidth, shownPercent, startAngle)

    // A screen reader reads the percent as the ring's value.
    readonly property real value: percent
    readonly property real minimumValue: 0
    readonly property real maximumValue: Math.max(100, percent)
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTranslate("DorezVorn", "Daily goal")
    // Qt 6.4 gives a progress bar no value interface, so the percent is spoken as its description.
    Accessible.description: qsTranslate("DorezVorn", "%1 percent").arg(Math.round(percent))

    RingDrawing {
        objectName: "ringDrawing"
        anchors.fill: parent
        geometry: ring.geometry
        ringWidth: ring.ringWidth
        trackColor: ring.backgroundColor
        trackOpacity: RingLayout.trackOpacity(Theme.dark)
        foregroundColors: ring.foregroundColors
        Accessible.ignored: true
    }
}
