import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import DorezVorn

// The Health data window: the platform's own window with three pages, chosen from a tab row
// (Tab to reach it, arrows to switch, Ctrl+1…3 from anywhere).
Window {
    id: window
    required property HealthDataWindowModel model

    width: 720
    height: 600
    minimumWidth: 480
    minimumHeight: 420
    title: model.title
    color: Theme.screenBackground
    LayoutMirroring.enabled: Localization.isRightToLeft
    LayoutMirroring.childrenInherit: true

    // Moves to the next (+1) or previous (-1) page in reading order and keeps the keyboard on its tab.
    function step(direction) {
        const page = (window.model.currentPage + direction + 3) % 3
        window.model.currentPage = page
        tabRepeater.itemAt(page).forceActiveFocus()
    }

    Shortcut { sequences: ["Ctrl+1"]; onActivated: window.model.currentPage = 0 }
    Shortcut { sequences: ["Ctrl+2"]; onActivated: window.model.currentPage = 1 }
    Shortcut { sequences: ["Ctrl+3"]; onActivated: window.model.currentPage = 2 }
    Shortcut { sequences: [StandardKey.Close]; onActivated: window.close() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Row {
            id: tabs
            objectName: "healthDataTabs"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            Layout.bottomMargin: 8
            spacing: 4
            Accessible.role: Accessible.PageTabList
            Accessible.name: window.model.title

            Repeater {
                id: tabRepeater
                model: window.model.pageTitles
                delegate: Rectangle {
                    id: tab
                    required property int index
                    required property string modelData
                    readonly property bool selected: window.model.currentPage === index

                    objectName: "healthDataTab" + index
                    width: Math.max(120, label.implicitWidth + 32)
                    height: 36
                    radius: 18
                    color: selected ? Theme.accent : Theme.cellBackground
                    border.width: activeFocus ? 2 : 0
                    border.color: Theme.primaryText
                    activeFocusOnTab: true

                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData
                    Accessible.selectable: true
                    Accessible.selected: selected
                    Accessible.onPressAction: window.model.currentPage = index

                    Keys.onSpacePressed: window.model.currentPage = index
                    Keys.onReturnPressed: window.model.currentPage = index
                    Keys.onRightPressed: window.step(Localization.isRightToLeft ? -1 : 1)
                    Keys.onLeftPressed: window.step(Localization.isRightToLeft ? 1 : -1)

                    Text {
                        id: label
                        anchors.centerIn: parent
                        text: tab.modelData
                        font: Fonts.vornBodySemibold
                        color: tab.selected ? Theme.filledButtonText : Theme.primaryText
                        Accessible.ignored: true
                    }
                    TapHandler { onTapped: window.model.currentPage = tab.index }
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: window.model.currentPage

            HealthAccessPage { vm: window.model.access }
            HealthSourcesPage { vm: window.model.sources }
            HealthImportPage { vm: window.model.importer }
        }
    }
}
