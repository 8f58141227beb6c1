// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui

// The shared check mark, 15 × 15, tinted.
SymbolImage {
    name: "checkmark"
    width: 15
    height: 15
    Accessible.ignored: true
}
