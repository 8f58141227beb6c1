// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

// A screen of the navigation stack: the background gradient, a bar with the inline title, the
// back control when the screen was pushed, and the toolbar's leading and trailing items.
FocusScope {
    id: page

    property string title
    // Pushed screens show the back control; a stack's first screen and a window's own page turn
    // it off.
    property bool showsBackButton: true
    default property alias content: body.data
    property alias leadingItems: leading.data
    property alias trailingItems: trailing.data
    readonly property alias bar: bar

    // The back control and the stack's Escape both end here.
    signal backRequested()
    onBackRequested: Navigation.pop()

    LayoutMirroring.enabled: Localization.isRightToLeft
    LayoutMirroring.childrenInherit: true

    // A plain background in place of the gradient, behind the bar too, on screens that set one.
    property color backgroundColor: "transparent"

    Rectangle {
        id: gradientBackground
        anchors.fill: parent
        visible: page.backgroundColor.a === 0
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.backgroundGradientTop }
            GradientStop { position: 1.0; color: Theme.backgroundGradientBottom }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: !gradientBackground.visible
        color: page.backgroundColor
    }

    Item {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 52

        Row {
            id: leading
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 8

            VornButton {
                objectName: "backButton"
                visible: page.showsBackButton
                width: 44
                height: 44
                accessibleName: qsTranslate("DorezVorn", "Back")
                onClicked: page.backRequested()

                SymbolImage {
                    anchors.centerIn: parent
                    width: 12
                    height: 20
                    name: "chevron.forward"
                    color: Theme.accent
                    // The chevron points back: left, or right in a right-to-left layout.
                    rotation: Localization.isRightToLeft ? 0 : 180
                    Accessible.ignored: true
                }
            }
        }

        Text {
            objectName: "screenTitle"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * Math.max(leading.width, trailing.width) - 32)
            text: page.title
            color: Theme.primaryText
            font: Fonts.vornBodySemibold
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Row {
            id: trailing
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 8
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
    }
}
