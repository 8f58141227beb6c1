// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Host

// About: version, profile folder, and the licences of what the app bundles.
ScreenPage {
    id: page
    required property AboutViewModel vm

    objectName: "aboutView"
    title: vm.title

    VornList {
        objectName: "aboutList"
        anchors.fill: parent

        ListSection {
            Repeater {
                model: page.vm.rows.length

                ListRow {
                    required property int index
                    readonly property var row: page.vm.rows[index]

                    objectName: "aboutRow" + index
                    title: row.title
                    subtitle: row.value
                    // Read, not pressed: the row is reached by Tab and read whole.
                    Accessible.role: Accessible.StaticText
                    showsSeparator: index < page.vm.rows.length - 1
                }
            }
        }

        ListSection {
            header: page.vm.licencesTitle

            Repeater {
                model: page.vm.licences.length

                ListRow {
                    required property int index
                    readonly property var licence: page.vm.licences[index]

                    objectName: "licenceRow" + index
                    title: licence.title
                    subtitle: licence.value
                    Accessible.role: Accessible.StaticText
                    showsSeparator: index < page.vm.licences.length - 1
                }
            }
        }

        ListSection {
            Text {
                objectName: "fontLicence"
                x: 16
                width: parent.width - 32
                topPadding: 12
                bottomPadding: 12
                text: page.vm.fontLicenceText
                wrapMode: Text.Wrap
                font: Fonts.vornSubheadlineRegular
                color: Theme.secondaryText
                // Reached by Tab like the rows above, which scrolls the long text into view.
                activeFocusOnTab: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.focusable: true

                Rectangle {
                    anchors { fill: parent; leftMargin: -16; rightMargin: -16 }
                    z: -1
                    visible: parent.activeFocus
                    color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.15)
                }
            }
        }
    }
}
