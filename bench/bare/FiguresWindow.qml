// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// The bare window whose one text shows the figures the probe read or formatted, in the default
// face: what reading or formatting them costs beyond the floor, without the screen's texts.
Window {
    id: window
    width: 390
    height: 844
    visible: true
    color: "white"

    property string figures: "Hello"

    Text {
        anchors.centerIn: parent
        text: window.figures
        font.pointSize: 24
    }
}
