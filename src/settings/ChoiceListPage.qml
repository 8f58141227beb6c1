// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Features

// An editor that offers a fixed list of choices: one row per choice with the check on the
// current one. Choosing applies it, and the screen closes once its view model says so.
ScreenPage {
    id: page

    // The editor's view model (a ChoiceListViewModel).
    property QtObject choices
    property font rowTitleFont: Fonts.vornBodyRegular
    // The list's rows are named after this ("goalRow0").
    property string rowName: "choiceRow"

    title: choices ? choices.title : ""

    Connections {
        target: page.choices
        function onShouldDismissChanged() {
            if (page.choices.shouldDismiss)
                Navigation.pop()
        }
    }

    LocalizedContainer {
        anchors.fill: parent

        VornList {
            objectName: page.rowName + "List"
            anchors.fill: parent

            ListSection {
                Repeater {
                    model: page.choices ? page.choices.rows.length : 0

                    ListRow {
                        required property int index
                        readonly property var choice: page.choices.rows[index]

                        objectName: page.rowName + index
                        title: choice.title
                        subtitle: choice.detail
                        accessibleName: choice.accessibilityLabel
                        accessory: "check"
                        checked: choice.isSelected
                        titleFont: page.rowTitleFont
                        subtitleFont: Fonts.vornBodyRegular
                        showsSeparator: index < page.choices.rows.length - 1

                        onClicked: page.choices.selectRow(index)
                    }
                }
            }
        }
    }
}
