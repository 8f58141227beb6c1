// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn

// The window's content: one navigation stack whose first screen is the initial flow. Over it the
// stack draws the screens of the host's Navigation service, which pushes and pops them; each page
// takes its view model as `vm`, and the view model dies with the page.
Item {
    id: root

    // Where the home screen starts (see InitialView).
    property int homePeriod: -1
    property string openedScreen

    NavigationStack {
        id: stack
        objectName: "navigationStack"
        anchors.fill: parent
        focus: true
        // The sheet is modal: the screens under it take neither the keyboard nor Tab.
        enabled: !HealthAccessSheet.presented
        model: Navigation
        initialItem: InitialView {
            vm: InitialViewModel {}
            homePeriod: root.homePeriod
            openedScreen: root.openedScreen
        }
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        enabled: Navigation.depth > 0 && !HealthAccessSheet.presented
        onActivated: Navigation.pop()
    }

    // Made while the health store asks: nothing of it is built for the first screen, and its QML
    // (in the features' module) is read only then.
    Loader {
        objectName: "accessSheet"
        anchors.fill: parent
        active: HealthAccessSheet.presented
        source: "../Features/onboarding/AccessSheetDialog.qml"
        // Once answered, the keyboard goes back to the screen that is showing.
        onActiveChanged: if (!active) stack.forceActiveFocus()
    }
}
