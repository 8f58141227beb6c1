#pragma once

#include <QString>

class QQmlApplicationEngine;

namespace dv {

struct GlobalOptions;

// The URL of the root window's QML.
inline constexpr const char* mainQmlUrl = "qrc:/DorezVorn/app/Main.qml";
// The app's QML module lives at qrc:/DorezVorn; an engine finds the module's QML types (not only
// its C++ ones) with this import path.
inline constexpr const char* qmlImportPath = "qrc:/";

// Launches the app, loads the root window, hands it to the scene delegate and runs the event loop.
// With a screenshot path the window is rendered once, saved as PNG and the app exits (0 when the
// file was written). A launch link waits until the app's UI is in place and the window has the
// focus; links from `dorez-vorn open` arrive through the profile's instance channel.
int runAppWindow(const GlobalOptions& options);

} // namespace dv
