// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ScreenPages.h"

namespace dv {

namespace {

// Where the modules keep their QML files: the layer's module, then the folder under src/.
QUrl moduleFile(const char* path) {
    return QUrl(QStringLiteral("qrc:/qt-project.org/imports/DorezVorn/") + QLatin1String(path));
}

} // namespace

QUrl pageOf(Screen screen) {
    switch (screen) {
    case Screen::settingsView:
        return moduleFile("Host/host/SettingsView.qml");
    case Screen::editGoalView:
        return moduleFile("Features/settings/EditGoalView.qml");
    case Screen::editUnitView:
        return moduleFile("Features/settings/EditUnitView.qml");
    case Screen::insightsSheet:
        return moduleFile("Features/insights/InsightsSheet.qml");
    case Screen::hostChoiceView:
        return moduleFile("Host/host/hostsettings/HostChoiceView.qml");
    case Screen::aboutView:
        return moduleFile("Host/host/hostsettings/AboutView.qml");
    }
    return {};
}

} // namespace dv
