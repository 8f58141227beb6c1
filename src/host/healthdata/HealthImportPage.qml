import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import DorezVorn

// Import: choose a file, watch the progress, cancel, read the summary or the one error.
Item {
    id: page
    required property HealthImportViewModel vm

    FileDialog {
        id: fileDialog
        objectName: "importFileDialog"
        title: page.vm.title
        nameFilters: page.vm.nameFilters
        fileMode: FileDialog.OpenFile
        onAccepted: page.vm.start(selectedFile)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        Text {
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
        RowLayout {
            spacing: 12
            Button {
                objectName: "chooseFile"
                text: page.vm.chooseText
                enabled: !page.vm.running
                onClicked: fileDialog.open()
                Accessible.name: text
                Accessible.onPressAction: clicked()
            }
            Button {
                objectName: "cancelImport"
                text: page.vm.cancelText
                visible: page.vm.running
                onClicked: page.vm.cancel()
                Accessible.name: text
                Accessible.onPressAction: clicked()
            }
        }
        Text {
            objectName: "importFileName"
            visible: page.vm.fileName.length > 0
            text: page.vm.fileName
            font: Fonts.vornBodySemibold
            color: Theme.primaryText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ProgressBar {
            objectName: "importProgress"
            Layout.fillWidth: true
            visible: page.vm.running || page.vm.state === HealthImportViewModel.Finished
            indeterminate: page.vm.progress < 0
            value: Math.max(0, page.vm.progress)
            Accessible.role: Accessible.ProgressBar
            Accessible.name: page.vm.progressText
        }
        Text {
            objectName: "importProgressText"
            visible: page.vm.running
            text: page.vm.progressText
            font: Fonts.vornSubheadlineRegular
            color: Theme.secondaryText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "importResult"
            Layout.fillWidth: true
            visible: text.length > 0
            text: page.vm.resultText
            wrapMode: Text.Wrap
            font: Fonts.vornBodyRegular
            color: Theme.primaryText
            Accessible.role: page.vm.state === HealthImportViewModel.Failed ? Accessible.AlertMessage
                                                                            : Accessible.StaticText
            Accessible.name: text
        }
        Item { Layout.fillHeight: true }
    }
}
