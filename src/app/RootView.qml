// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn

// The window's content: one navigation stack whose first screen is the initial flow. The host's
// Navigation service pushes and pops the other screens by name; each page takes its view model as
// `vm`, and the view model dies with the page.
Item {
    id: root

    // Screen name -> page file. Every page has `required property <ViewModel> vm`. A page's QML is
    // read on its first push, so none of it delays the first screen.
    readonly property var screens: ({
        "SettingsView": Qt.resolvedUrl("../Host/host/SettingsView.qml"),
        "EditGoalView": Qt.resolvedUrl("../Features/settings/EditGoalView.qml"),
        "EditUnitView": Qt.resolvedUrl("../Features/settings/EditUnitView.qml"),
        "InsightsSheet": Qt.resolvedUrl("../Features/insights/InsightsSheet.qml"),
        "HostChoiceView": Qt.resolvedUrl("../Host/host/hostsettings/HostChoiceView.qml"),
        "AboutView": Qt.resolvedUrl("../Host/host/hostsettings/AboutView.qml")
    })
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
        initialItem: InitialView {
            vm: InitialViewModel {}
            homePeriod: root.homePeriod
            openedScreen: root.openedScreen
        }
    }

    Connections {
        target: Navigation

        function onPushed(screen, viewModel) {
            const page = root.screens[screen]
            if (!page) {
                console.error("No screen is registered as " + screen)
                return
            }
            stack.push(page, {vm: viewModel})
            stack.currentItem.forceActiveFocus()
        }

        function onPopped() {
            // Immediately: the view model goes with its entry and the page must not outlive it.
            stack.pop(NavigationStack.Immediate)
            stack.currentItem.forceActiveFocus()
        }
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        enabled: Navigation.depth > 0 && !HealthAccessSheet.presented
        onActivated: Navigation.pop()
    }

    // Made while the health store asks: nothing of it is built for the first screen.
    Loader {
        objectName: "accessSheet"
        anchors.fill: parent
        active: HealthAccessSheet.presented
        sourceComponent: AccessSheetDialog {}
        // Once answered, the keyboard goes back to the screen that is showing.
        onActiveChanged: if (!active) stack.forceActiveFocus()
    }
}
