// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariantMap>

class QQmlApplicationEngine;
class QQuickWindow;

namespace dv {

struct GlobalOptions;

// The URL of the root window's QML.
inline constexpr const char* mainQmlUrl = "qrc:/qt-project.org/imports/DorezVorn/app/Main.qml";

// The root window's properties for `--screen`: `homePeriod` (a StepRecord::Category, -1 for none)
// and `openedScreen` ("settings", "goal-editor" or empty).
QVariantMap startScreenProperties(const QString& screen);

// Launches the app, loads the root window, hands it to the scene delegate and runs the event loop.
// With a screenshot path the window is rendered once, saved as PNG and the app exits (0 when the
// file was written). A launch link waits until the app's UI is in place and the window has the
// focus; links from `dorez-vorn open` arrive through the profile's instance channel.
int runAppWindow(const GlobalOptions& options);

// Renders the window once it has laid out, saves it as PNG and ends the event loop (0 when the
// file was written).
void saveScreenshotAndQuit(QQuickWindow* window, const QString& path);

} // namespace dv
