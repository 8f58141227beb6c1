import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import DorezVorn

// The AI feature's sheet: questions to pick, the answer with its facts and a small chart.
Item {
    id: sheet
    required property InsightsViewModel vm

    Rectangle {
        anchors.fill: parent
        color: Theme.screenBackground
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: content.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: content
            x: 20
            y: 20
            width: Math.min(flick.width - 40, 640)
            spacing: 14

            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: sheet.vm.title
                    font: Fonts.vornTitle3Semibold
                    color: Theme.primaryText
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Button {
                    objectName: "insightsClose"
                    text: sheet.vm.closeText
                    flat: true
                    onClicked: Navigation.pop()
                    Accessible.name: text
                    Accessible.onPressAction: clicked()
                }
            }

            Flow {
                objectName: "insightQuestions"
                Layout.fillWidth: true
                spacing: 8
                Accessible.role: Accessible.Grouping
                Repeater {
                    model: sheet.vm.questions
                    delegate: Rectangle {
                        id: question
                        required property int index
                        required property string modelData
                        readonly property bool selected: sheet.vm.selectedQuestion === index

                        objectName: "insightQuestion" + index
                        width: Math.min(questionText.implicitWidth + 28, content.width)
                        height: questionText.implicitHeight + 16
                        radius: height / 2
                        color: selected ? Theme.accent : Theme.cellBackground
                        border.width: activeFocus ? 2 : 0
                        border.color: Theme.primaryText
                        activeFocusOnTab: true

                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData
                        Accessible.checkable: true
                        Accessible.checked: selected
                        Accessible.onPressAction: sheet.vm.selectedQuestion = index
                        Keys.onSpacePressed: sheet.vm.selectedQuestion = index
                        Keys.onReturnPressed: sheet.vm.selectedQuestion = index

                        Text {
                            id: questionText
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, content.width - 28)
                            text: question.modelData
                            wrapMode: Text.Wrap
                            font: Fonts.vornSubheadlineRegular
                            color: question.selected ? Theme.filledButtonText : Theme.primaryText
                            Accessible.ignored: true
                        }
                        TapHandler { onTapped: sheet.vm.selectedQuestion = question.index }
                    }
                }
            }

            Rectangle {
                objectName: "insightAnswerCard"
                Layout.fillWidth: true
                implicitHeight: answer.implicitHeight + 32
                radius: 16
                color: Theme.cellBackground

                ColumnLayout {
                    id: answer
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10

                    BusyIndicator {
                        visible: sheet.vm.loading
                        running: sheet.vm.loading
                        Accessible.ignored: true
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: !sheet.vm.loading
                        text: sheet.vm.answerTitle
                        wrapMode: Text.Wrap
                        font: Fonts.vornBodySemibold
                        color: Theme.primaryText
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        objectName: "insightAnswer"
                        Layout.fillWidth: true
                        visible: !sheet.vm.loading
                        text: sheet.vm.answerText
                        wrapMode: Text.Wrap
                        font: Fonts.vornBodyRegular
                        color: Theme.primaryText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }

                    Repeater {
                        model: sheet.vm.facts
                        delegate: RowLayout {
                            id: fact
                            required property int index
                            required property var modelData
                            objectName: "insightFact" + index
                            Layout.fillWidth: true
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData.title + ", " + modelData.value
                            Text {
                                Layout.fillWidth: true
                                Layout.minimumWidth: 0
                                elide: Text.ElideRight
                                text: fact.modelData.title
                                font: Fonts.vornSubheadlineRegular
                                color: Theme.secondaryText
                                Accessible.ignored: true
                            }
                            Text {
                                text: fact.modelData.value
                                font: Fonts.vornSubheadlineRegular
                                color: Theme.primaryText
                                Accessible.ignored: true
                            }
                        }
                    }

                    InsightChart {
                        objectName: "insightChart"
                        Layout.fillWidth: true
                        Layout.topMargin: 6
                        visible: bars.length > 0
                        bars: sheet.vm.bars
                        goalHeight: sheet.vm.goalHeight
                        comparisonName: sheet.vm.comparisonName
                    }
                }
            }

            Text {
                Layout.fillWidth: true
                text: sheet.vm.privacyNote
                wrapMode: Text.Wrap
                font: Fonts.vornSubheadlineRegular
                color: Theme.secondaryText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
