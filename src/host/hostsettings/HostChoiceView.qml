import QtQuick
import QtQuick.Layouts
import DorezVorn

// One host setting with a check mark on the chosen option (Language).
Item {
    id: view
    required property HostChoiceViewModel vm

    Rectangle {
        anchors.fill: parent
        color: Theme.screenBackground
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 8

        Text {
            text: view.vm.title
            font: Fonts.vornTitle3Semibold
            color: Theme.primaryText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Repeater {
            model: view.vm.choices
            delegate: Rectangle {
                id: row
                required property int index
                required property var modelData

                objectName: "hostChoice" + index
                Layout.fillWidth: true
                implicitHeight: 52
                radius: 12
                color: Theme.cellBackground
                border.width: activeFocus ? 2 : 0
                border.color: Theme.accent
                activeFocusOnTab: true

                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.title
                Accessible.checkable: true
                Accessible.checked: modelData.selected
                Accessible.onPressAction: Qt.callLater(view.vm.choose, index)
                Keys.onSpacePressed: Qt.callLater(view.vm.choose, index)
                Keys.onReturnPressed: Qt.callLater(view.vm.choose, index)

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    Text {
                        Layout.fillWidth: true
                        text: row.modelData.title
                        font: Fonts.vornBodyRegular
                        color: Theme.primaryText
                        Accessible.ignored: true
                    }
                    Image {
                        visible: row.modelData.selected
                        source: "qrc:/symbols/checkmark.svg"
                        sourceSize: Qt.size(18, 18)
                        Accessible.ignored: true
                    }
                }
                // Later: a choice rebuilds the rows, this one included.
                TapHandler { onTapped: Qt.callLater(view.vm.choose, row.index) }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
