import QtQuick
import QtQuick.Window
import DorezVorn

Window {
    id: window
    width: 390
    height: 844
    visible: true
    color: Theme.backgroundGradientBottom
    title: root.title
    LayoutMirroring.enabled: Localization.isRightToLeft
    LayoutMirroring.childrenInherit: true

    RootViewModel {
        id: root
    }

    // The host's welcome page the first time, then the app's UI.
    OnboardingContainer {
        anchors.fill: parent
        focus: true
        appUI: appUIComponent
    }

    Component {
        id: appUIComponent

        Item {
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.backgroundGradientTop }
                    GradientStop { position: 1.0; color: Theme.backgroundGradientBottom }
                }
            }

            Column {
                anchors.centerIn: parent
                spacing: 12

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.title
                    color: Theme.primaryText
                    font: Fonts.vornTitle3Semibold
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.goalText
                    color: Theme.accent
                    font: Fonts.vornBodySemibold
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.unitText
                    color: Theme.secondaryText
                    font: Fonts.vornSubheadlineRegular
                }
            }
        }
    }
}
