import QtQuick
import DorezVorn

// Lays its content out right to left while the app's language is written that way; the content
// follows a language change at once.
Item {
    default property alias content: container.data

    implicitWidth: container.childrenRect.width
    implicitHeight: container.childrenRect.height

    LayoutMirroring.enabled: Localization.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Item {
        id: container
        anchors.fill: parent
    }
}
