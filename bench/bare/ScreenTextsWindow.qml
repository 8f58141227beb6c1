// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// The bare window with the home screen's texts on the week's page, in the bundled face at the
// sizes and weights the screen draws them (pixels at the default text scale), and nothing else:
// what drawing the screen's text costs beyond the floor. The figures are the 5-year profile's
// until the probe sets them.
Window {
    id: window
    width: 390
    height: 844
    visible: true
    color: "white"

    property string steps: "2150"
    property string goal: "10\u00a0000"
    property string calories: "2509 kcal"
    property string distance: "43.17 km"
    property var axisLabels: ["0", "5.0K", "10.0K"]
    property var dayNames: ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]

    component Label: Text {
        property int size
        property int weight: Font.Normal
        font.family: "Comfortaa"
        font.pixelSize: size
        font.weight: weight
    }

    Column {
        anchors.centerIn: parent
        spacing: 8

        Label { text: "Dorez Vorn"; size: 17; weight: Font.DemiBold }
        Label { text: window.steps; size: 60 }
        Row {
            spacing: 6
            Label { text: "Goal"; size: 17; weight: Font.Medium }
            Label { text: window.goal; size: 17; weight: Font.Medium }
        }
        Row {
            spacing: 12
            Label { text: "Daily"; size: 14 }
            Label { text: "Weekly"; size: 14; weight: Font.DemiBold }
            Label { text: "Monthly"; size: 14 }
            Label { text: "Annual"; size: 14 }
        }
        Row {
            spacing: 12
            Label { text: "Calories"; size: 17; weight: Font.DemiBold }
            Label { text: window.calories; size: 17 }
        }
        Row {
            spacing: 12
            Label { text: "Distance"; size: 17; weight: Font.DemiBold }
            Label { text: window.distance; size: 17 }
        }
        Row {
            spacing: 8
            Repeater {
                model: window.axisLabels
                Label { required property string modelData; text: modelData; size: 8; weight: Font.Bold }
            }
        }
        Row {
            spacing: 8
            Repeater {
                model: window.dayNames
                Label { required property string modelData; text: modelData; size: 8; weight: Font.Bold }
            }
        }
    }
}
