// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtMultimedia
import DorezVorn.Ui
import DorezVorn.Features

// Why step data is needed, the looping tutorial, "Proceed" to ask for access and a cancel that
// goes on without it.
ScreenPage {
    id: page

    required property HealthPermissionDataSourceable vm
    // Minimum empty space above and below the video.
    readonly property real minimumVerticalSpacingForPlayer: 80

    showsBackButton: false
    // The cell background, under the bar too, in front of the window's screen background.
    backgroundColor: Theme.cellBackground

    trailingItems: VornButton {
        objectName: "cancelButton"
        width: cancelLabel.implicitWidth + 16
        height: 44
        accessibleName: page.vm.cancelText
        onClicked: page.vm.cancel()

        Text {
            id: cancelLabel
            anchors.centerIn: parent
            text: page.vm.cancelText
            color: Theme.accent
            font: Fonts.vornBodyRegular
            Accessible.ignored: true
        }
    }

    LocalizedContainer {
        anchors.fill: parent

        Flickable {
            id: scroller
            anchors.fill: parent
            contentHeight: Math.max(height, body.implicitHeight)
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: body
                width: Math.min(scroller.width, 600)
                anchors.horizontalCenter: parent.horizontalCenter
                height: scroller.contentHeight
                spacing: 8

                Text {
                    objectName: "permissionTitle"
                    x: 20
                    topPadding: 12
                    width: parent.width - 40
                    text: page.vm.titleText
                    color: Theme.primaryText
                    font: Fonts.rounded(32, 3)
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                Text {
                    id: description
                    objectName: "permissionDescription"
                    x: 20
                    width: parent.width - 40
                    topPadding: 8
                    bottomPadding: 8
                    text: page.vm.descriptionText
                    color: Theme.primaryText
                    font: Fonts.vornSubheadlineRegular
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                // The video takes what the texts and the button leave, keeping 80 points of air
                // above and below it.
                Item {
                    id: playerSlot
                    width: parent.width
                    height: Math.max(page.minimumVerticalSpacingForPlayer * 2 + 120,
                                     body.height - y - proceed.height - 24)

                    TutorialPlayer {
                        objectName: "tutorialVideo"
                        source: page.vm.playerItem
                        backgroundColor: Theme.cellBackground
                        readonly property real available: playerSlot.height - 2 * page.minimumVerticalSpacingForPlayer
                        // Fitted to the tutorial's aspect ratio, 40 points in from each side.
                        height: Math.min(available, (playerSlot.width - 80) / aspectRatio)
                        width: height * aspectRatio
                        anchors.centerIn: parent
                    }
                }

                RoundedRectButton {
                    id: proceed
                    objectName: "proceedButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width - 64, maximumWidth)
                    buttonTitle: page.vm.buttonText
                    enabled: !page.vm.isButtonDisabled
                    onClicked: page.vm.requestAccess()
                }
            }
        }
    }
}
