// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A baseline of the start-up measurement: a bare Qt Quick window (BARE_WINDOW_QML, one per
// program). It prints its report at its first frame and leaves at once (the measuring program
// times the report's arrival).
#include "WindowProbe.h"

#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <unistd.h>

int main(int argc, char* argv[]) {
    // The renderer the app picks offscreen.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    dv::bench::MeteredApplication app(argc, argv);
    app.onFirstWindow([&app](QQuickWindow* window) {
        const double windowAt = app.milliseconds();
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&app, windowAt] {
            const double frameAt = app.milliseconds();
            dv::bench::printReport({{"peakKilobytes", dv::bench::peakResidentKilobytes()},
                                    {"cpuMs", dv::bench::processCpuMilliseconds()},
                                    {"windowMs", windowAt},
                                    {"firstFrameMs", frameAt},
                                    {"readyMs", frameAt}});
            _exit(0);
        });
    });
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral(BARE_WINDOW_QML)));
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
