// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

// The summary rows in the order of their model, each row's value handed over as `item`.
Column {
    property alias items: rows.model

    Repeater {
        id: rows
        delegate: SummaryItemView {
            required property int index
            objectName: "summaryRow" + index
            width: parent ? parent.width : 0
        }
    }
}
