// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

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
