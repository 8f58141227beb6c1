// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Features

// The goal editor: the three goals with their daily steps.
ChoiceListPage {
    id: page

    required property EditGoalViewDataSourceable vm

    objectName: "editGoalView"
    choices: vm
    rowName: "goalRow"
    rowTitleFont: Fonts.vornBodySemibold

    // The editor shows from its push to its pop: each appearance is told once.
    Component.onCompleted: vm.onAppear()
    Component.onDestruction: if (vm) vm.onDisappear()
}
