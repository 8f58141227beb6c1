import QtQuick
import QtQuick.Window
import DorezVorn

Window {
    id: window
    width: 390
    height: 844
    visible: true
    title: qsTranslate("DorezVorn", "Dorez Vorn")
    color: Theme.screenBackground

    // `--screen`: the home screen's period and a screen opened over it (see AppWindow.h).
    property int homePeriod: -1
    property string openedScreen

    RootView {
        objectName: "rootView"
        anchors.fill: parent
        homePeriod: window.homePeriod
        openedScreen: window.openedScreen
    }
}
