// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Features

// The health-access sheet over the whole window, made while the health store asks (and dropped
// once answered): a switch per type, "Turn On All", "Allow" and "Don't Allow". It takes the
// keyboard from the moment it is made.
FocusScope {
    id: dialog

    focus: true
    Component.onCompleted: sheet.forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)
        Accessible.ignored: true
        // Taps outside the sheet do not reach the screen below.
        MouseArea { anchors.fill: parent }
    }

    FocusScope {
        id: sheet
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Math.min(parent.width, 540)
        height: Math.min(parent.height - 40, content.implicitHeight + 48)
        Accessible.role: Accessible.Dialog
        Accessible.name: heading.text

        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -radius
            radius: 16
            color: Theme.screenBackground
            Accessible.ignored: true
        }

        Flickable {
            anchors.fill: parent
            anchors.margins: 24
            contentHeight: content.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: content
                width: parent.width
                spacing: 16

                SymbolImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 44
                    height: 44
                    name: "heart.fill"
                    color: "#FF2D55"
                    Accessible.ignored: true
                }

                Text {
                    id: heading
                    objectName: "accessSheetTitle"
                    width: parent.width
                    text: qsTranslate("DorezVorn", "Health Access")
                    color: Theme.primaryText
                    font: Fonts.vornTitle3Semibold
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                Text {
                    width: parent.width
                    text: qsTranslate("DorezVorn", "“Dorez Vorn” would like to read the data below. You can change this later in Settings.")
                    color: Theme.secondaryText
                    font: Fonts.vornSubheadlineRegular
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                VornButton {
                    objectName: "turnOnAllButton"
                    width: turnOnAllLabel.implicitWidth + 16
                    height: 36
                    accessibleName: turnOnAllLabel.text
                    onClicked: HealthAccessSheet.turnOnAll()

                    Text {
                        id: turnOnAllLabel
                        anchors.centerIn: parent
                        text: qsTranslate("DorezVorn", "Turn On All")
                        color: Theme.accent
                        font: Fonts.vornBodySemibold
                        Accessible.ignored: true
                    }
                }

                ListSection {
                    header: qsTranslate("DorezVorn", "Allow “Dorez Vorn” to read")

                    Repeater {
                        model: HealthAccessSheet.titles

                        ListRow {
                            required property int index
                            required property string modelData
                            objectName: "accessSwitch" + index
                            title: modelData
                            accessory: "switch"
                            checked: HealthAccessSheet.switches[index] === true
                            showsSeparator: index < HealthAccessSheet.titles.length - 1
                            onClicked: HealthAccessSheet.setSwitch(index, !checked)
                        }
                    }
                }

                Row {
                    width: parent.width
                    spacing: 12

                    VornButton {
                        objectName: "dontAllowButton"
                        width: (parent.width - parent.spacing) / 2
                        height: 50
                        accessibleName: dontAllowLabel.text
                        focusRingRadius: 16
                        onClicked: HealthAccessSheet.dontAllow()

                        Rectangle {
                            anchors.fill: parent
                            radius: 16
                            color: Theme.cellBackground
                            Accessible.ignored: true
                        }
                        Text {
                            id: dontAllowLabel
                            anchors.centerIn: parent
                            text: qsTranslate("DorezVorn", "Don’t Allow")
                            color: Theme.accent
                            font: Fonts.vornBodySemibold
                            Accessible.ignored: true
                        }
                    }

                    RoundedRectButton {
                        objectName: "allowAccessButton"
                        width: (parent.width - parent.spacing) / 2
                        buttonTitle: qsTranslate("DorezVorn", "Allow")
                        focus: true
                        onClicked: HealthAccessSheet.allow()
                    }
                }
            }
        }
    }
}
