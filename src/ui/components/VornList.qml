// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

// A scrolling list of sections over a clear background (what is drawn behind shows through),
// 16 points between sections, the content centred and at most `maximumContentWidth` wide.
Flickable {
    id: list

    default property alias sections: column.data
    property real maximumContentWidth: 540
    property real horizontalInset: 16

    contentWidth: width
    contentHeight: column.implicitHeight + 2 * column.y
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    // Keeps the item with the keyboard focus in view.
    function ensureVisible(item) {
        const top = item.mapToItem(column, 0, 0).y + column.y
        const bottom = top + item.height
        // An item taller than the list shows its beginning.
        if (top < contentY || bottom - top > height)
            contentY = Math.max(0, Math.min(contentHeight - height, top - 16))
        else if (bottom > contentY + height)
            contentY = Math.min(contentHeight - height, bottom - height + 16)
    }

    Column {
        id: column
        y: 16
        width: Math.min(list.width - 2 * list.horizontalInset, list.maximumContentWidth)
        x: (list.width - width) / 2
        spacing: 16
    }

    Connections {
        target: list.Window.window
        function onActiveFocusItemChanged() {
            const item = list.Window.window ? list.Window.window.activeFocusItem : null
            if (item && item !== list && list.isAncestorOf(item))
                list.ensureVisible(item)
        }
    }

    function isAncestorOf(item) {
        for (let it = item; it; it = it.parent) {
            if (it === column)
                return true
        }
        return false
    }
}
