// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A baseline of the start-up measurement: a bare Qt Quick window (BARE_WINDOW_QML, one per
// program), with, in the programs built with them, the parts of the home screen's work that its
// first frame cannot do without:
// - SCREEN_FONTS: the bundled face, the application font the app sets (its body text);
// - LAUNCH_TOTALS: the store read as the launch's loads read it, on a thread of its own while the
//   window loads (arguments: the store's path and the time of "now");
// - SCREEN_FIGURES: the figures and dates formatted with ICU.
// It prints its report at the first frame that shows what it read and formatted, and leaves at
// once (the measuring program times the report's arrival).
#include "WindowProbe.h"

#if defined(LAUNCH_TOTALS) || defined(SCREEN_FIGURES)
#include "ScreenFigures.h"
#endif

#include <QFont>
#include <QFontDatabase>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QVariant>

#include <exception>
#include <thread>
#include <unistd.h>

namespace {

[[maybe_unused]] constexpr double dailyGoal = 10000;

#if defined(LAUNCH_TOTALS) || defined(SCREEN_FIGURES)
// The totals the window shows: read from the store, else the 5-year profile's.
[[maybe_unused]] dv::bench::LaunchTotals fixedTotals() {
    return {2150, {9160, 8512, 9733, 10212, 8240, 9925, 2150}, 43167, 2509};
}

// Puts the figures into the window: the screen's texts where it has them, else its one text.
void show(QObject* window, const dv::bench::LaunchTotals& totals, [[maybe_unused]] const QDateTime& now) {
#if defined(SCREEN_FIGURES)
    const dv::bench::ScreenFigures figures = dv::bench::formatFigures(totals, dailyGoal, now);
#else
    QStringList days;
    for (const double steps : totals.weekSteps)
        days << QString::number(steps, 'f', 0);
    const dv::bench::ScreenFigures figures{QString::number(totals.todaySteps, 'f', 0), QString::number(dailyGoal),
                                           QString::number(totals.weekKilocalories, 'f', 0),
                                           QString::number(totals.weekMetres / 1000, 'f', 2), {}, days};
#endif
    if (window->property("steps").isValid()) {
        window->setProperty("steps", figures.steps);
        window->setProperty("goal", figures.goal);
        window->setProperty("calories", figures.calories);
        window->setProperty("distance", figures.distance);
        if (!figures.axisLabels.isEmpty())
            window->setProperty("axisLabels", figures.axisLabels);
        window->setProperty("dayNames", figures.dayNames);
    } else {
        window->setProperty("figures", QStringList{figures.steps, figures.goal, figures.calories, figures.distance}.join(' ') +
                                           '\n' + figures.axisLabels.join(' ') + '\n' + figures.dayNames.join(' '));
    }
}
#endif

} // namespace

int main(int argc, char* argv[]) {
    // The renderer the app picks offscreen.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    dv::bench::MeteredApplication app(argc, argv);
    // Set once the window shows everything the probe reads and formats.
    bool shown = true;
    app.onFirstWindow([&app, &shown](QQuickWindow* window) {
        const double windowAt = app.milliseconds();
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&app, &shown, windowAt, firstFrameAt = 0.0]() mutable {
            const double frameAt = app.milliseconds();
            if (firstFrameAt == 0)
                firstFrameAt = frameAt;
            if (!shown)
                return;
            dv::bench::printReport({{"peakKilobytes", dv::bench::peakResidentKilobytes()},
                                    {"cpuMs", dv::bench::processCpuMilliseconds()},
                                    {"windowMs", windowAt},
                                    {"firstFrameMs", firstFrameAt},
                                    {"readyMs", frameAt}});
            _exit(0);
        });
    });
#if defined(SCREEN_FONTS)
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Comfortaa-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Comfortaa-Bold.ttf"));
    QFont body(QStringLiteral("Comfortaa"));
    body.setPixelSize(17);
    QGuiApplication::setFont(body);
#endif
    QQmlApplicationEngine engine;
#if defined(LAUNCH_TOTALS)
    if (argc < 3) {
        dv::bench::printReport({{"error", "usage: PROBE STORE NOW"}});
        return 2;
    }
    const QString storePath = QString::fromLocal8Bit(argv[1]);
    const QDateTime now = QDateTime::fromString(QString::fromLatin1(argv[2]), Qt::ISODate);
    shown = false;
    std::thread reading([&app, &engine, &shown, storePath, now] {
        try {
            const dv::bench::LaunchTotals totals = dv::bench::readLaunchTotals(storePath, now);
            QMetaObject::invokeMethod(&app, [&engine, &shown, totals, now] {
                show(engine.rootObjects().constFirst(), totals, now);
                shown = true;
            }, Qt::QueuedConnection);
        } catch (const std::exception& error) {
            dv::bench::printReport({{"error", QString::fromUtf8(error.what())}});
            _exit(1);
        }
    });
    reading.detach();
#endif
    engine.load(QUrl(QStringLiteral(BARE_WINDOW_QML)));
    if (engine.rootObjects().isEmpty())
        return 1;
#if defined(SCREEN_FIGURES) && !defined(LAUNCH_TOTALS)
    show(engine.rootObjects().constFirst(), fixedTotals(), QDateTime::currentDateTime());
#endif
    return QGuiApplication::exec();
}
