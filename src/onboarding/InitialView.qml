// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Features

// The root content: the health permission screen in its own navigation container, the denied
// screen, or the home screen, by the view model's state.
FocusScope {
    id: view

    required property InitialViewDataSourceable vm
    // The first home screen's period (a StepRecord category, -1 for its own) and a screen its
    // settings open over it: "settings" or "goal-editor".
    property int homePeriod: -1
    property string openedScreen

    readonly property int shownState: vm.currentState

    Loader {
        objectName: "permissionFlow"
        anchors.fill: parent
        active: view.shownState === InitialViewState.State.requestPermission
        visible: active
        focus: active
        sourceComponent: NavigationStack {
            objectName: "permissionStack"
            focus: true
            // The view model is made once, when the screen first shows, and owned by it. The page's
            // QML (and the tutorial's media module) is read only then.
            Component.onCompleted: push(Qt.resolvedUrl("HealthPermissionView.qml"),
                                        {vm: view.vm.makeHealthPermissionViewModel()}, NavigationStack.Immediate)
        }
    }

    Loader {
        objectName: "deniedScreen"
        anchors.fill: parent
        active: view.shownState === InitialViewState.State.showingDenyPermission
        visible: active
        focus: active
        sourceComponent: DenyPermissionsView {
            vm: DenyPermissionsViewModel {}
        }
    }

    Loader {
        objectName: "homeScreen"
        anchors.fill: parent
        active: view.shownState === InitialViewState.State.showingHome
        visible: active
        focus: active
        // The home screen keeps the view model and the settings it was made with for its life.
        sourceComponent: FocusScope {
            id: homeScope
            // The screen and what it was made with, held here for the screen's life. They go
            // with it, not whenever the collector runs: a home view model left behind would go on
            // answering today's records, and celebrate on a screen no one sees. The screen goes
            // first, so it never binds to a view model that is gone.
            property Item screen
            property var homeViewModel
            property var settingsCoordinator
            focus: true
            Component.onDestruction: {
                screen.destroy()
                homeViewModel.destroy()
                settingsCoordinator.destroy()
            }
            Component.onCompleted: {
                homeViewModel = view.vm.makeHomeViewModel()
                settingsCoordinator = view.vm.makeSettingsCoordinator()
                if (view.homePeriod >= 0)
                    homeViewModel.selectedCategory = view.homePeriod
                screen = homeView.createObject(this, {
                    vm: homeViewModel,
                    settingsCoordinator: settingsCoordinator,
                    focus: true,
                    width: Qt.binding(() => width),
                    height: Qt.binding(() => height)
                })
                // After the window's content is complete: the navigation stack that shows pushed
                // screens may still be in the making when the home screen is.
                const opened = view.openedScreen
                view.openedScreen = ""
                Qt.callLater(() => {
                    if (opened === "settings")
                        settingsCoordinator.openSettings()
                    else if (opened === "goal-editor")
                        settingsCoordinator.showEditGoal()
                })
            }
        }
    }

    Component {
        id: homeView
        HomeView {}
    }
}
