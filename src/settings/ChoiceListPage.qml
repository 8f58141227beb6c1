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

    // The editor's view model.
    property ChoiceListViewModel choices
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
                    id: rows
                    model: page.choices ? page.choices.rows : null

                    ListRow {
                        required property int index
                        // A ChoiceRow.
                        required property var item

                        objectName: page.rowName + index
                        title: item.title
                        subtitle: item.detail
                        accessibleName: item.accessibilityLabel
                        accessory: "check"
                        checked: item.isSelected
                        titleFont: page.rowTitleFont
                        subtitleFont: Fonts.vornBodyRegular
                        showsSeparator: index < rows.count - 1

                        onClicked: page.choices.selectRow(index)
                    }
                }
            }
        }
    }
}
