// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Features

// Motion and fitness data is needed: the explanation, a picture of the app's settings page and
// "Allow", which opens that page.
FocusScope {
    id: page

    required property DenyPermissionsViewModel vm
    // The platform's default space.
    readonly property real spacing: 16

    Rectangle {
        anchors.fill: parent
        color: Theme.screenBackground
        Accessible.ignored: true
    }

    LocalizedContainer {
        anchors.fill: parent

        // Laid out against this item, not against the container's implicit size.
        Item {
            anchors.fill: parent

            Column {
                id: header
                anchors { top: parent.top; topMargin: 2 * page.spacing; horizontalCenter: parent.horizontalCenter }
                width: Math.min(parent.width - 2 * page.spacing, 540)
                spacing: 12

                Text {
                    objectName: "deniedTitle"
                    width: parent.width
                    text: page.vm.titleText
                    color: Theme.primaryText
                    font: Fonts.rounded(32, 0)
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                Text {
                    objectName: "deniedDescription"
                    width: parent.width
                    text: page.vm.descriptionText
                    color: VornColors.gray(0)
                    font: Fonts.rounded(17, 1)
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            Image {
                objectName: "settingsPicture"
                anchors {
                    top: header.bottom
                    bottom: allow.top
                    horizontalCenter: parent.horizontalCenter
                    margins: page.spacing
                }
                width: Math.min(parent.width - 2 * page.spacing, 608)
                source: page.vm.image
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
                Accessible.ignored: true
            }

            RoundedRectButton {
                id: allow
                objectName: "allowButton"
                anchors { bottom: parent.bottom; bottomMargin: 2 * page.spacing; horizontalCenter: parent.horizontalCenter }
                width: Math.min(parent.width - 2 * page.spacing, maximumWidth)
                buttonTitle: page.vm.buttonText
                focus: true
                onClicked: page.vm.allow()
            }
        }
    }
}
