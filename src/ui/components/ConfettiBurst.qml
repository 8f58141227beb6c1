// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

// A celebration burst: every increase of `counter` throws one burst of confetti from the centre,
// which spreads out, falls and fades. The pieces are items so they show with every renderer.
Item {
    id: confetti

    property int counter: 0
    property int pieceCount: 50
    // Every shape the burst offers.
    readonly property var shapes: ["circle", "triangle", "square", "slimRectangle", "roundedCross"]
    // Blue, red, green, yellow, pink, purple, orange: the platform's standard colours.
    property var colors: ["#007AFF", "#FF3B30", "#34C759", "#FFCC00", "#FF2D55", "#AF52DE", "#FF9500"]
    property real pieceSize: 10
    property real fallHeight: 600
    property bool fadesOut: true
    property real pieceOpacity: 1
    // Degrees from three o'clock, counter-clockwise as seen on screen: 60 to 120 opens upwards.
    property real openingAngle: 60
    property real closingAngle: 120
    property real radius: 300
    property int repetitions: 0
    property real repetitionInterval: 1
    readonly property bool idle: !pieces.item || pieces.item.empty
    // How many bursts were fired; each increase of `counter` adds one.
    property int burstCount: 0

    property int shownCounter: counter
    property int nextPiece: 0

    Accessible.ignored: true

    onCounterChanged: {
        if (counter > shownCounter)
            burst()
        shownCounter = counter
    }

    function burst() {
        burstCount += 1
        throwPieces()
        if (repetitions > 0) {
            repeatTimer.left = repetitions
            repeatTimer.start()
        }
    }

    Timer {
        id: repeatTimer
        property int left: 0
        interval: confetti.repetitionInterval * 1000
        repeat: true
        onTriggered: {
            confetti.throwPieces()
            if (--left <= 0)
                stop()
        }
    }

    function throwPieces() {
        pieces.active = true
        pieces.item.emitter.burst(pieceCount)
    }

    // Drops the particles once the last piece is gone, unless a burst came meanwhile or another is due.
    function putPiecesAway() {
        if (pieces.item && pieces.item.empty && !repeatTimer.running)
            pieces.active = false
    }

    // A particle system advances on every frame, with or without pieces, and so keeps the window
    // drawing: it exists only from a burst until its last piece is gone.
    Loader {
        id: pieces
        objectName: "confettiPieces"
        anchors.fill: parent
        active: false
        // Its QML (and the particles module) is read on the first burst, not at start-up.
        Component.onCompleted: setSource("ConfettiPieces.qml", {burst: confetti})
    }
}
