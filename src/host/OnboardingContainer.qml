// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Host

// The host's container of the window's content: its welcome page the first time a profile opens
// the app, then the app's UI for good.
FocusScope {
    id: container
    objectName: "onboardingContainer"

    // The app's UI, made when the container swaps to it.
    property Component appUI

    readonly property bool showsWelcome: OnboardingContainerController.page === OnboardingContainerController.Page.welcome
    readonly property bool showsAppUI: OnboardingContainerController.page === OnboardingContainerController.Page.appUI

    Loader {
        id: welcome
        objectName: "welcomeLoader"
        anchors.fill: parent
        active: container.showsWelcome
        focus: active
        // Shown once per profile: its QML is read only then.
        Component.onCompleted: setSource("WelcomePage.qml", {
            focus: true,
            title: Qt.binding(() => OnboardingContainerController.welcomeTitle),
            message: Qt.binding(() => OnboardingContainerController.welcomeMessage),
            continueTitle: Qt.binding(() => OnboardingContainerController.continueTitle)
        })

        Connections {
            target: welcome.item
            function onContinued() { OnboardingContainerController.continueFromWelcome() }
        }
    }

    Loader {
        objectName: "appUILoader"
        anchors.fill: parent
        active: container.showsAppUI
        focus: active
        sourceComponent: container.appUI
        onLoaded: OnboardingContainerController.appUIDidLoad(item)
    }
}
