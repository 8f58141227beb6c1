import QtQuick
import DorezVorn

// A read-only row of a list section: a title and its value at the far end ("Best day" – "13 000").
// The title gives way (wraps) when both do not fit on a line; the value stays whole.
Item {
    id: row

    property string title
    property string value
    // False on the last row of a section, which has no separator below.
    property bool showsSeparator: true

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(44, Math.max(titleText.implicitHeight, valueText.implicitHeight) + 20)

    Accessible.role: Accessible.StaticText
    Accessible.name: title + ", " + value

    Text {
        id: titleText
        anchors {
            left: parent.left
            leftMargin: 16
            right: valueText.left
            rightMargin: 12
            verticalCenter: parent.verticalCenter
        }
        text: row.title
        color: Theme.secondaryText
        font: Fonts.vornSubheadlineRegular
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }

    Text {
        id: valueText
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        text: row.value
        color: Theme.primaryText
        font: Fonts.vornBodySemibold
        Accessible.ignored: true
    }

    Rectangle {
        visible: row.showsSeparator
        anchors { left: titleText.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.separator
        Accessible.ignored: true
    }
}
