// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Shapes
import QtQuick.Particles
import QtMultimedia

// The floor the app's start-up is measured against: a window of the app's size with one text on a
// plain background, importing every Qt module the app's screens use (QtQuick, Controls, Shapes,
// Particles, Multimedia). Before its first frame the app itself loads only QtQuick and its own
// module; the others wait for the screens that need them, so this floor pays for modules the
// app's start-up no longer loads.
Window {
    width: 390
    height: 844
    visible: true
    color: "white"

    Text {
        anchors.centerIn: parent
        text: "Hello"
        font.pointSize: 24
    }
}
