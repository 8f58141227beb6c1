// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Domain
import DorezVorn.Features

// The main screen: today's steps in the activity ring with the goal beneath, the celebration
// burst, the period selector, the period's summary and its chart.
LocalizedContainer {
    id: home

    required property HomeViewDataSourceable vm
    required property SettingsCoordinator settingsCoordinator

    readonly property var ringColors: vm.ringColors

    // The screen is the stack's root: it appears whenever it is visible with nothing pushed over
    // it, so every return from a pushed screen reloads too.
    readonly property bool shown: visible && Navigation.depth === 0
    property bool appeared: false
    function followAppearance() {
        if (shown === appeared)
            return
        appeared = shown
        appeared ? vm.onAppear() : vm.onDisappear()
    }
    onShownChanged: followAppearance()
    Component.onCompleted: followAppearance()
    Component.onDestruction: if (appeared && vm) vm.onDisappear()

    ScreenPage {
        id: page
        objectName: "homePage"
        width: home.width
        height: home.height
        title: qsTranslate("DorezVorn", "Dorez Vorn")
        showsBackButton: false

        leadingItems: VornButton {
            objectName: "vornAIButton"
            width: 44
            height: 44
            accessibleName: qsTranslate("DorezVorn", "Ask Vorn AI")
            onClicked: home.vm.didTapVornAI()

            SymbolImage {
                anchors.centerIn: parent
                width: 24
                height: 24
                name: "sparkles"
                color: Theme.accent
                Accessible.ignored: true
            }
        }

        trailingItems: VornButton {
            objectName: "settingsButton"
            width: 44
            height: 44
            accessibleName: qsTranslate("DorezVorn", "Settings")
            onClicked: home.settingsCoordinator.openSettings()

            SymbolImage {
                anchors.centerIn: parent
                width: 24
                height: 24
                name: "gearshape"
                color: Theme.accent
                Accessible.ignored: true
            }
        }

        VornList {
            id: list
            objectName: "homeList"
            anchors.fill: parent

            // The health warning, while reading is not set up: it leads to where access is given.
            // Made only while it shows, which on most launches is never.
            Item {
                id: warningSlot
                objectName: "healthWarningRow"
                visible: home.vm.showsHealthWarning
                width: parent.width
                height: warningLoader.height

                Loader {
                    id: warningLoader
                    anchors.horizontalCenter: parent.horizontalCenter
                    active: home.vm.showsHealthWarning
                    sourceComponent: VornButton {
                        id: warning
                        objectName: "healthWarningButton"
                        width: Math.min(warningSlot.width, warningRow.implicitWidth + 24)
                        height: warningRow.implicitHeight + 24
                        focusRingRadius: height / 2
                        accessibleName: warningText.text
                        Accessible.description: qsTranslate("DorezVorn", "Opens the Health data window to give access.")
                        onClicked: home.vm.openHealthAccess()

                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: Theme.warningBackground
                            Accessible.ignored: true
                        }

                        Row {
                            id: warningRow
                            anchors.centerIn: parent
                            spacing: 6
                            SymbolImage {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16
                                height: 16
                                name: "exclamationmark.circle.fill"
                                color: Theme.warningText
                                Accessible.ignored: true
                            }
                            Text {
                                id: warningText
                                objectName: "healthWarningText"
                                width: Math.min(implicitWidth, warningSlot.width - 24 - 22)
                                text: qsTranslate("DorezVorn", "Health data is unavailable on this device.")
                                color: Theme.warningText
                                font: Fonts.rounded(14, 0)
                                wrapMode: Text.Wrap
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }

            // Today's ring with the figure, the steps and the goal inside, and the celebration.
            Item {
                objectName: "ringSection"
                width: parent.width
                height: 266

                ActivityRing {
                    id: ring
                    objectName: "activityRing"
                    anchors.centerIn: parent
                    width: 266
                    height: 266
                    ringWidth: 18
                    percent: home.vm.progress
                    backgroundColor: home.ringColors[2]
                    foregroundColors: [home.ringColors[0], home.ringColors[1]]
                    startAngle: -90
                }

                Column {
                    anchors.centerIn: parent
                    width: 200

                    SymbolImage {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 40
                        height: 40
                        name: "figure.walk"
                        color: home.ringColors[1]
                        Accessible.ignored: true
                    }

                    // Shrinks to half size at most so wide numbers fit the box. The size is
                    // measured once at full size rather than searched for by laying the text
                    // out at size after size.
                    Item {
                        id: stepsBox
                        width: 200
                        height: 72
                        readonly property font fullFont: Fonts.rounded(60, 0)
                        readonly property real fit: Math.min(1, width / Math.max(1, fullMetrics.advanceWidth(steps.text)),
                                                             height / fullMetrics.height)
                        FontMetrics {
                            id: fullMetrics
                            font: stepsBox.fullFont
                        }
                        Text {
                            id: steps
                            objectName: "stepsText"
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                            width: parent.width
                            height: parent.height
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignTop
                            text: home.vm.stepsText
                            color: Theme.primaryText
                            font.family: stepsBox.fullFont.family
                            font.weight: stepsBox.fullFont.weight
                            font.pixelSize: Math.floor(stepsBox.fullFont.pixelSize * Math.max(0.5, stepsBox.fit))
                            Accessible.role: Accessible.StaticText
                            Accessible.name: home.vm.stepsAccessibilityText
                        }
                    }

                    Item {
                        width: 200
                        height: 20
                        VornButton {
                            objectName: "goalRow"
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                            width: goalRow.implicitWidth + 8
                            height: goalRow.implicitHeight
                            accessibleName: home.vm.dailyGoalAccessibilityText
                            onClicked: {
                                home.vm.didTapGoal()
                                Navigation.pushScreen(Screens.Screen.editGoalView, home.vm.makeEditGoalViewModel())
                            }

                            Row {
                                id: goalRow
                                anchors.centerIn: parent
                                spacing: 6
                                Accessible.ignored: true
                                Text {
                                    text: qsTranslate("DorezVorn", "Goal")
                                    color: home.ringColors[1]
                                    font: Fonts.rounded(17, 1)
                                    Accessible.ignored: true
                                }
                                Text {
                                    objectName: "goalText"
                                    text: home.vm.goalText
                                    color: home.ringColors[1]
                                    font: Fonts.rounded(17, 1)
                                    Accessible.ignored: true
                                }
                                SymbolImage {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 8
                                    height: 13
                                    name: "chevron.forward"
                                    color: home.ringColors[1]
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }

                    Item { width: 1; height: 20 }
                }

                ConfettiBurst {
                    objectName: "confetti"
                    anchors.centerIn: parent
                    width: 1
                    height: 1
                    counter: home.vm.confettiCounter
                }
            }

            // The selector's row has a bottom inset of -16: it reaches into the spacing below,
            // which pulls the summary up under it.
            Item {
                width: parent.width
                height: periodSelector.height - 16

                SegmentControlView {
                    id: periodSelector
                    objectName: "periodSelector"
                    width: parent.width
                    height: implicitHeight
                    pickerName: qsTranslate("DorezVorn", "Period")
                    categories: home.vm.categories
                    titles: home.vm.categoryTitles
                    selectedCategory: home.vm.selectedCategory
                    onCategoryPicked: (category) => home.vm.selectedCategory = category
                }
            }

            ListSection {
                objectName: "summarySection"
                SummaryReportView {
                    x: 16
                    width: parent.width - 32
                    topPadding: 8
                    bottomPadding: 8
                    items: home.vm.summaryReportItems
                }
            }

            ListSection {
                objectName: "chartSection"
                visible: home.vm.isHealthAvailable
                Loader {
                    width: parent.width
                    height: 215
                    active: home.vm.isHealthAvailable
                    sourceComponent: Item {
                        // Made once for the chart's life; held here so it lives as long.
                        readonly property var chartModel: home.vm.makeChartViewModel()
                        StepsChartView {
                            objectName: "stepsChart"
                            anchors { fill: parent; topMargin: 16; leftMargin: 4; bottomMargin: 8 }
                            vm: parent.chartModel
                        }
                    }
                }
            }
        }
    }
}
