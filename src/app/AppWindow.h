#pragma once

#include <QString>

class QQmlApplicationEngine;

namespace dv {

// The URL of the root window's QML.
inline constexpr const char* mainQmlUrl = "qrc:/DorezVorn/app/Main.qml";

// Loads the root window and runs the event loop. With a screenshot path the window is rendered
// once, saved as PNG and the app exits (0 when the file was written).
int runAppWindow(const QString& screenshotPath);

} // namespace dv
