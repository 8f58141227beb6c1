import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import DorezVorn

// Access: a switch per type for what the app may read.
Item {
    id: page
    required property HealthAccessViewModel vm

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        Text {
            objectName: "accessTitle"
            text: page.vm.title
            font: Fonts.vornTitle3Semibold
            color: Theme.primaryText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            text: page.vm.explanation
            wrapMode: Text.Wrap
            font: Fonts.vornBodyRegular
            color: Theme.secondaryText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Repeater {
            model: page.vm.rows
            delegate: Rectangle {
                id: row
                required property int index
                required property var modelData

                Layout.fillWidth: true
                implicitHeight: 64
                radius: 12
                color: Theme.cellBackground

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 12

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: row.modelData.title
                            font: Fonts.vornBodySemibold
                            color: Theme.primaryText
                            Accessible.ignored: true
                        }
                        Text {
                            Layout.fillWidth: true
                            objectName: "accessStatus" + row.index
                            text: row.modelData.statusText
                            font: Fonts.vornSubheadlineRegular
                            color: Theme.secondaryText
                            Accessible.ignored: true
                        }
                    }
                    Switch {
                        objectName: "accessSwitch" + row.index
                        checked: row.modelData.allowed
                        // Later: the answer rebuilds the rows, this one included.
                        onToggled: Qt.callLater(page.vm.setAllowed, row.index, checked)
                        Accessible.name: row.modelData.accessibilityLabel
                        Accessible.checkable: true
                        Accessible.checked: checked
                    }
                }
            }
        }

        Text {
            objectName: "accessError"
            Layout.fillWidth: true
            visible: page.vm.errorText.length > 0
            text: page.vm.errorText
            wrapMode: Text.Wrap
            font: Fonts.vornBodyRegular
            color: Theme.primaryText
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Item { Layout.fillHeight: true }
    }
}
