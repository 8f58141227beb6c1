// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import DorezVorn.Ui
import DorezVorn.Domain
import DorezVorn.Features

// The Health data window: the platform's own window with three pages, chosen from a segmented
// control (Tab to reach it, arrows to switch, Ctrl+1…3 from anywhere).
Window {
    id: window
    required property HealthDataWindowModel model

    width: 720
    height: 600
    minimumWidth: 560
    minimumHeight: 420
    title: model.title
    color: Theme.screenBackground

    Shortcut { sequences: ["Ctrl+1"]; onActivated: window.model.currentPage = 0 }
    Shortcut { sequences: ["Ctrl+2"]; onActivated: window.model.currentPage = 1 }
    Shortcut { sequences: ["Ctrl+3"]; onActivated: window.model.currentPage = 2 }
    Shortcut { sequences: [StandardKey.Close]; onActivated: window.close() }

    ScreenPage {
        anchors.fill: parent
        title: window.model.title
        showsBackButton: false
        focus: true

        // Anchors, not layouts: the pages have their size as soon as the window opens.
        SegmentControlView {
            id: tabs
            objectName: "healthDataTabs"
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
            width: Math.min(parent.width - 32, 480)
            pickerName: window.model.title
            categories: window.model.pageTitles.map((title, index) => index)
            titles: window.model.pageTitles
            selectedCategory: window.model.currentPage
            onCategoryPicked: (category) => window.model.currentPage = category
        }

        Item {
            anchors { top: tabs.bottom; topMargin: 8; left: parent.left; right: parent.right; bottom: parent.bottom }

            HealthAccessPage {
                anchors.fill: parent
                visible: window.model.currentPage === 0
                vm: window.model.access
            }
            HealthSourcesPage {
                anchors.fill: parent
                visible: window.model.currentPage === 1
                vm: window.model.sources
            }
            HealthImportPage {
                anchors.fill: parent
                visible: window.model.currentPage === 2
                vm: window.model.importer
            }
        }
    }
}
