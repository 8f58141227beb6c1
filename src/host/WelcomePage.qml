// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Shapes
import DorezVorn.Ui
import DorezVorn.Host

// The host's first-run page: the app's name, what it does, and a button to go on.
FocusScope {
    id: page
    objectName: "welcomePage"

    required property string title
    required property string message
    required property string continueTitle
    signal continued()

    readonly property real contentWidth: Math.min(width - 48, 420)

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.backgroundGradientTop }
            GradientStop { position: 1.0; color: Theme.backgroundGradientBottom }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -continueButton.height
        width: page.contentWidth
        spacing: 20

        // A ring most of the way round, as the home screen draws a good day.
        Shape {
            id: ring
            anchors.horizontalCenter: parent.horizontalCenter
            width: 132
            height: 132
            Accessible.ignored: true
            readonly property real lineWidth: 16
            readonly property real radius: (width - lineWidth) / 2

            ShapePath {
                fillColor: "transparent"
                strokeColor: Theme.separator
                strokeWidth: ring.lineWidth
                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    radiusX: ring.radius
                    radiusY: ring.radius
                    startAngle: 0
                    sweepAngle: 360
                }
            }
            ShapePath {
                fillColor: "transparent"
                strokeColor: Theme.accent
                strokeWidth: ring.lineWidth
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    radiusX: ring.radius
                    radiusY: ring.radius
                    startAngle: -90
                    sweepAngle: 290
                }
            }
        }

        Text {
            objectName: "welcomeTitle"
            width: parent.width
            text: page.title
            color: Theme.primaryText
            font: Fonts.vornTitle3Semibold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Text {
            objectName: "welcomeMessage"
            width: parent.width
            text: page.message
            color: Theme.secondaryText
            font: Fonts.vornBodyRegular
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.2
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    RoundedRectButton {
        id: continueButton
        objectName: "welcomeContinueButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        width: page.contentWidth
        buttonTitle: page.continueTitle
        focus: true
        onClicked: page.continued()
    }
}
