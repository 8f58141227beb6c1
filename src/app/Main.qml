// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn

Window {
    id: window
    width: 390
    height: 844
    visible: true
    title: qsTranslate("DorezVorn", "Dorez Vorn")
    color: Theme.screenBackground
    LayoutMirroring.enabled: Localization.isRightToLeft
    LayoutMirroring.childrenInherit: true

    // `--screen`: the home screen's period and a screen opened over it (see AppWindow.h).
    property int homePeriod: -1
    property string openedScreen

    // The host's welcome page the first time, then the app's UI.
    OnboardingContainer {
        anchors.fill: parent
        focus: true
        appUI: Component {
            RootView {
                objectName: "rootView"
                homePeriod: window.homePeriod
                openedScreen: window.openedScreen
            }
        }
    }
}
