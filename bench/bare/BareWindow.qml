import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Shapes
import QtQuick.Particles
import QtMultimedia

// The floor of the app's start-up: a window of the app's size importing the same Qt modules,
// with one text on a plain background.
Window {
    width: 390
    height: 844
    visible: true
    color: "white"

    Text {
        anchors.centerIn: parent
        text: "Hello"
        font.pointSize: 24
    }
}
