// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// The floor the app's start-up is measured against: a window of the app's size with one text on
// a plain background, importing QtQuick alone. Anything the app loads or makes beyond this for its
// first frame is start-up cost of its own.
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
