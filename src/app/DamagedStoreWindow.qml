// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn

// Shown instead of the app while its health store cannot be read: what happened, and the one way
// on, a new store that keeps the damaged file aside. Closing the window quits.
Window {
    id: window
    required property DamagedStoreViewModel model

    width: 390
    height: 844
    visible: true
    title: qsTranslate("DorezVorn", "Dorez Vorn")
    color: Theme.screenBackground
    LayoutMirroring.enabled: Localization.isRightToLeft
    LayoutMirroring.childrenInherit: true

    FocusScope {
        anchors.fill: parent
        focus: true

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -actionButton.height
            width: Math.min(parent.width - 48, 420)
            spacing: 20

            Text {
                objectName: "damagedStoreTitle"
                width: parent.width
                text: window.model.title
                color: Theme.primaryText
                font: Fonts.vornTitle3Semibold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Text {
                objectName: "damagedStoreMessage"
                width: parent.width
                text: window.model.message
                color: Theme.secondaryText
                font: Fonts.vornBodyRegular
                horizontalAlignment: Text.AlignHCenter
                // A file's path has no spaces to break at.
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                lineHeight: 1.2
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        RoundedRectButton {
            id: actionButton
            objectName: "damagedStoreButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            width: Math.min(parent.width - 48, 420)
            buttonTitle: window.model.actionTitle
            focus: true
            onClicked: window.model.act()
        }
    }
}
