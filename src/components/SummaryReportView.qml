// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn

// The summary rows in the order given. The rows stay while the number of items does and take
// each new item's texts, so the launch's answers arriving one by one re-create no row.
Column {
    id: summary

    property var items: []

    Repeater {
        model: summary.items.length
        delegate: SummaryItemView {
            required property int index
            objectName: "summaryRow" + index
            width: parent ? parent.width : 0
            item: summary.items[index]
        }
    }
}
