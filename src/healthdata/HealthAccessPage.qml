// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Features

// Access: a switch per type for what the app may read.
Item {
    id: page
    required property HealthAccessViewModel vm

    Accessible.role: Accessible.Pane
    Accessible.name: vm.title

    VornList {
        objectName: "accessList"
        anchors.fill: parent

        ListSection {
            objectName: "accessSection"
            footer: page.vm.explanation

            // Counted, not listed: an answer rebuilds the rows' data and the rows (with the
            // keyboard focus) stay.
            Repeater {
                model: page.vm.rows.length

                ListRow {
                    required property int index
                    readonly property var answer: page.vm.rows[index]

                    objectName: "accessSwitch" + index
                    title: answer.title
                    subtitle: answer.statusText
                    accessibleName: answer.accessibilityLabel
                    accessory: "switch"
                    checked: answer.allowed
                    showsSeparator: index < page.vm.rows.length - 1
                    onClicked: page.vm.setAllowed(index, !checked)
                }
            }
        }

        Text {
            objectName: "accessError"
            x: 16
            width: parent.width - 32
            visible: page.vm.errorText.length > 0
            text: page.vm.errorText
            wrapMode: Text.Wrap
            font: Fonts.vornBodyRegular
            color: Theme.warningText
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }
}
