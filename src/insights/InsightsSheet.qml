// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import DorezVorn.Ui
import DorezVorn.Features

// The AI feature's sheet: the questions to pick from, then the answer with its facts and a small
// chart.
ScreenPage {
    id: page
    required property InsightsViewModel vm

    objectName: "insightsSheet"
    title: vm.title

    VornList {
        objectName: "insightsList"
        anchors.fill: parent

        ListSection {
            objectName: "insightQuestions"

            Repeater {
                model: page.vm.questions.length

                ListRow {
                    required property int index

                    objectName: "insightQuestion" + index
                    title: page.vm.questions[index]
                    accessory: "check"
                    checked: page.vm.selectedQuestion === index
                    showsSeparator: index < page.vm.questions.length - 1
                    onClicked: page.vm.selectedQuestion = index
                }
            }
        }

        ListSection {
            objectName: "insightAnswerCard"
            footer: page.vm.privacyNote

            Column {
                x: 16
                width: parent.width - 32
                topPadding: 14
                bottomPadding: 14
                spacing: 8

                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: page.vm.loading
                    running: page.vm.loading
                    Accessible.ignored: true
                }
                Text {
                    width: parent.width
                    visible: !page.vm.loading
                    text: page.vm.answerTitle
                    wrapMode: Text.Wrap
                    font: Fonts.vornBodySemibold
                    color: Theme.primaryText
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    objectName: "insightAnswer"
                    width: parent.width
                    visible: !page.vm.loading
                    text: page.vm.answerText
                    wrapMode: Text.Wrap
                    font: Fonts.vornBodyRegular
                    color: Theme.primaryText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            Rectangle {
                visible: page.vm.facts.length > 0
                x: 16
                width: parent.width - 16
                height: 1
                color: Theme.separator
                Accessible.ignored: true
            }

            Repeater {
                model: page.vm.facts

                ValueRow {
                    required property int index
                    required property var modelData

                    objectName: "insightFact" + index
                    title: modelData.title
                    value: modelData.value
                    showsSeparator: index < page.vm.facts.length - 1 || chart.bars.length > 0
                }
            }

            Item {
                width: parent.width
                height: chart.implicitHeight + 32
                visible: chart.bars.length > 0

                InsightChart {
                    id: chart
                    objectName: "insightChart"
                    x: 16
                    y: 16
                    width: parent.width - 32
                    bars: page.vm.bars
                    goalHeight: page.vm.goalHeight
                    comparisonName: page.vm.comparisonName
                }
            }
        }
    }
}
