// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Shapes
import QtQuick.Particles
import QtMultimedia

// The bare window again, importing every Qt module the app's screens use (QtQuick, Controls,
// Shapes, Particles, Multimedia): a second column beside the floor (BareWindow.qml) that shows
// what loading those modules costs. The app's first frame loads only QtQuick and its own module.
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
