import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import DorezVorn

// About: version, profile folder, and the licences of what the app bundles.
Item {
    id: view
    required property AboutViewModel vm

    Rectangle {
        anchors.fill: parent
        color: Theme.screenBackground
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: content.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: content
            x: 20
            y: 20
            width: flick.width - 40
            spacing: 10

            Text {
                text: view.vm.title
                font: Fonts.vornTitle3Semibold
                color: Theme.primaryText
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Repeater {
                model: view.vm.rows
                delegate: aboutRow
            }

            Text {
                Layout.topMargin: 12
                text: view.vm.licencesTitle
                font: Fonts.vornBodySemibold
                color: Theme.primaryText
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: view.vm.licences
                delegate: aboutRow
            }

            TextArea {
                objectName: "fontLicence"
                Layout.fillWidth: true
                readOnly: true
                wrapMode: TextEdit.Wrap
                text: view.vm.fontLicenceText
                font.pixelSize: 12
                color: Theme.secondaryText
                background: Rectangle { color: Theme.cellBackground; radius: 12 }
                Accessible.role: Accessible.EditableText
                Accessible.name: view.vm.licences.length > 0 ? view.vm.licences[0].value : ""
            }
        }
    }

    Component {
        id: aboutRow
        Rectangle {
            id: row
            required property var modelData
            Layout.fillWidth: true
            implicitHeight: rowText.implicitHeight + 24
            radius: 12
            color: Theme.cellBackground
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.title + ", " + modelData.value

            ColumnLayout {
                id: rowText
                x: 16
                y: 12
                width: parent.width - 32
                spacing: 2
                Text {
                    text: row.modelData.title
                    font: Fonts.vornSubheadlineRegular
                    color: Theme.secondaryText
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: row.modelData.value
                    wrapMode: Text.WrapAnywhere
                    font: Fonts.vornBodyRegular
                    color: Theme.primaryText
                    Accessible.ignored: true
                }
            }
        }
    }
}
