// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

// The summary rows in the order given, rebuilt whenever the items change.
Column {
    property var items: []

    Repeater {
        model: parent.items
        delegate: SummaryItemView {
            required property var modelData
            required property int index
            objectName: "summaryRow" + index
            width: parent ? parent.width : 0
            item: modelData
        }
    }
}
