// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Host

// One host setting (Language, Appearance): a row per option with the check on the chosen one.
ScreenPage {
    id: page
    required property HostChoiceViewModel vm

    objectName: "hostChoiceView"
    // The view model may go a moment before the page (popped): the page then shows nothing.
    title: vm ? vm.title : ""

    VornList {
        objectName: "hostChoiceList"
        anchors.fill: parent

        ListSection {
            // Counted, not listed: a choice rebuilds the options, and the rows (with the keyboard
            // focus) stay.
            Repeater {
                model: page.vm ? page.vm.choices.length : 0

                ListRow {
                    required property int index
                    readonly property var choice: page.vm.choices[index]

                    objectName: "hostChoice" + index
                    title: choice.title
                    subtitle: choice.subtitle
                    accessory: "check"
                    checked: choice.selected
                    showsSeparator: index < page.vm.choices.length - 1
                    onClicked: page.vm.choose(index)
                }
            }
        }
    }
}
