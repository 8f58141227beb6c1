// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Host

// The settings screen: every section the apps contribute, rows with their icons, switches and
// disclosure rows. A switch shows the state read back from its owner after the toggle, and the
// sections follow their owner's rebuilds while the screen is open.
ScreenPage {
    id: page

    required property VornAppsSettingsCoordinator vm

    objectName: "settingsView"
    title: qsTranslate("DorezVorn", "Settings")

    VornList {
        objectName: "settingsList"
        anchors.fill: parent

        // Counted, not listed: a rebuild with the same rows keeps the row items (and the keyboard
        // focus) and only rebinds their contents.
        Repeater {
            model: page.vm.sections.length

            ListSection {
                id: sectionView

                required property int index
                readonly property var section: page.vm.sections[index]

                objectName: "settingsSection" + index
                header: section.header
                footer: section.footer

                Repeater {
                    model: sectionView.section.items.length

                    ListRow {
                        required property int index
                        readonly property var settingsItem: sectionView.section.items[index]

                        objectName: "settingsRow" + sectionView.index + "_" + index
                        symbolSource: settingsItem.icon
                        title: settingsItem.title
                        subtitle: settingsItem.subtitle
                        accessory: settingsItem.listAccessory
                        checked: settingsItem.isOn
                        showsSeparator: index < sectionView.section.items.length - 1

                        onClicked: {
                            if (accessory === "switch") {
                                page.vm.toggleItem(settingsItem.id, !settingsItem.isOn)
                                page.vm.refreshSections()
                            } else {
                                page.vm.tapItem(settingsItem.id)
                            }
                        }
                    }
                }
            }
        }
    }
}
