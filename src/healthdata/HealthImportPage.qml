// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Dialogs
import DorezVorn.Ui
import DorezVorn.Features

// Import: choose a file, watch the progress, cancel, read the summary or the one error.
Item {
    id: page
    required property HealthImportViewModel vm

    Accessible.role: Accessible.Pane
    Accessible.name: vm.title

    FileDialog {
        id: fileDialog
        objectName: "importFileDialog"
        title: page.vm.title
        nameFilters: page.vm.nameFilters
        fileMode: FileDialog.OpenFile
        onAccepted: page.vm.start(selectedFile)
    }

    FolderDialog {
        id: folderDialog
        objectName: "importFolderDialog"
        title: page.vm.watchText
        onAccepted: page.vm.watchFolder(selectedFolder)
    }

    VornList {
        objectName: "importList"
        anchors.fill: parent

        ListSection {
            footer: page.vm.explanation

            ListRow {
                objectName: "chooseFile"
                title: page.vm.chooseText
                accessory: "disclosure"
                enabled: !page.vm.running
                showsSeparator: false
                onClicked: {
                    if (FileDialogSupport.canOpen())
                        fileDialog.open()
                    else
                        page.vm.fileDialogUnavailable()
                }
            }
        }

        ListSection {
            objectName: "folderWatch"
            footer: page.vm.watchExplanation

            ListRow {
                objectName: "watchFolder"
                title: page.vm.watchText
                subtitle: page.vm.watchActivityText.length > 0 ? page.vm.watchActivityText : page.vm.watchedFolder
                accessory: "disclosure"
                showsSeparator: page.vm.watchedFolder.length > 0
                onClicked: folderDialog.open()
            }

            ListRow {
                objectName: "stopWatching"
                visible: page.vm.watchedFolder.length > 0
                title: page.vm.stopWatchingText
                showsSeparator: false
                onClicked: page.vm.watchFolder("")
            }
        }

        ListSection {
            objectName: "importStatus"
            visible: page.vm.state !== HealthImportViewModel.Idle

            Column {
                x: 16
                width: parent.width - 32
                topPadding: 14
                bottomPadding: 14
                spacing: 10

                Text {
                    objectName: "importFileName"
                    visible: text.length > 0
                    width: parent.width
                    text: page.vm.fileName
                    elide: Text.ElideMiddle
                    font: Fonts.vornBodySemibold
                    color: Theme.primaryText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                // Drawn here rather than a Controls bar: it takes the theme's colours, and an
                // unknown size (-1) shows a sliding stripe.
                Rectangle {
                    id: progressTrack
                    objectName: "importProgress"
                    width: parent.width
                    height: 6
                    radius: 3
                    visible: page.vm.running || page.vm.state === HealthImportViewModel.Finished
                    color: Theme.separator
                    clip: true
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: page.vm.progressText

                    Rectangle {
                        id: stripe
                        readonly property bool indeterminate: page.vm.progress < 0
                        height: parent.height
                        radius: parent.radius
                        color: Theme.accent
                        width: indeterminate ? parent.width / 3 : parent.width * page.vm.progress

                        property real slide: 0
                        x: indeterminate ? slide : 0

                        NumberAnimation on slide {
                            running: stripe.indeterminate && progressTrack.visible
                            loops: Animation.Infinite
                            from: -progressTrack.width / 3
                            to: progressTrack.width
                            duration: 1200
                        }
                    }
                }

                Text {
                    objectName: "importProgressText"
                    width: parent.width
                    visible: page.vm.running
                    text: page.vm.progressText
                    font: Fonts.vornSubheadlineRegular
                    color: Theme.secondaryText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Text {
                    objectName: "importResult"
                    width: parent.width
                    visible: text.length > 0
                    text: page.vm.resultText
                    wrapMode: Text.Wrap
                    font: Fonts.vornBodyRegular
                    color: page.vm.state === HealthImportViewModel.Failed ? Theme.warningText : Theme.primaryText
                    Accessible.role: page.vm.state === HealthImportViewModel.Failed ? Accessible.AlertMessage
                                                                                    : Accessible.StaticText
                    Accessible.name: text
                }
            }

            Rectangle {
                visible: page.vm.running
                x: 16
                width: parent.width - 16
                height: 1
                color: Theme.separator
                Accessible.ignored: true
            }

            ListRow {
                objectName: "cancelImport"
                visible: page.vm.running
                title: page.vm.cancelText
                showsSeparator: false
                onClicked: page.vm.cancel()
            }
        }
    }
}
