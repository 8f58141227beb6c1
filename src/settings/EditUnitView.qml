// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Features

// The unit editor: imperial and metric.
ChoiceListPage {
    required property EditUnitViewModelDataSourceable vm

    objectName: "editUnitView"
    choices: vm
    rowName: "unitRow"
}
