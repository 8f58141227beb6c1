// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

// A grouped section of a list: an optional header, the rows on the cell background with
// separators between them, an optional footer.
Column {
    id: section

    property string header
    property string footer
    default property alias rows: rowColumn.data

    width: parent ? parent.width : implicitWidth
    spacing: 6

    // The header or the footer, made only with a text: even an empty text item sets up its font
    // to measure a line.
    component SideText: Loader {
        id: side
        property string text
        property int role
        active: text.length > 0
        visible: active
        x: 16
        width: parent.width - 32
        sourceComponent: Component {
            Text {
                text: side.text
                color: Theme.secondaryText
                font: Fonts.vornSubheadlineRegular
                wrapMode: Text.Wrap
                Accessible.role: side.role
                Accessible.name: text
            }
        }
    }

    SideText {
        text: section.header
        role: Accessible.Heading
    }

    Rectangle {
        width: parent.width
        height: rowColumn.implicitHeight
        radius: 10
        color: Theme.cellBackground
        clip: true

        Column {
            id: rowColumn
            width: parent.width
        }
    }

    SideText {
        text: section.footer
        role: Accessible.StaticText
    }
}
