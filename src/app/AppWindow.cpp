// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppWindow.h"

#include "activity/StepRecord.h"
#include "app/AppDelegate.h"
#include "app/AppInstanceChannel.h"
#include "app/CompositionRoot.h"
#include "app/DamagedStore.h"
#include "app/SceneDelegate.h"
#include "app/TrackerViewController.h"
#include "app/cli/CommandLine.h"
#include "container/InjectedValues.h"
#include "healthdata/HealthDataWindow.h"
#include "healthdata/ImportFolderService.h"
#include "insights/VornAIFeature.h"
#include "onboarding/HealthAccessSheet.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/appearance/ColorSchemePortal.h"
#include "platform/application/Application.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "platform/profile/Profile.h"
#include "platform/sqlite/Sqlite.h"
#include "ui/AppThemeManager.h"
#include "ui/Fonts.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimer>
#include <QTextStream>

namespace dv {

namespace {

// Web links are activities to continue; links of the app's scheme are URLs to open.
bool isWebLink(const QUrl& url) {
    return url.scheme() == QLatin1String("https");
}

SceneConnectionOptions connectionOptions(const std::optional<QUrl>& launchLink) {
    SceneConnectionOptions options;
    if (launchLink && isWebLink(*launchLink))
        options.userActivities.append(UserActivity{*launchLink});
    else if (launchLink)
        options.urlContexts.append(*launchLink);
    return options;
}

// The QML loader thread has the main thread set each module it imports up for the engine, and
// waits for that; its requests are posted to the main thread as QEvent::User events. Answered
// between the launch steps, they let the loader read the window's QML while the app launches
// instead of stopping at its first module until the window is loaded.
void answerQmlLoader() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
}

// The stores keep their connections for the process's life, so their write-ahead logs outlive it.
// Emptied into the databases as the app quits, they are not read back by the next launch before
// its first query (several milliseconds a megabyte). Another process's long write (an import)
// keeps a log for the next launch rather than holding the quit.
void checkpointStoreLogs() {
    constexpr auto wait = std::chrono::milliseconds(250);
    const auto healthStore = InjectedValues::healthStore().get();
    if (healthStore->unavailableReason().isEmpty())
        sqlite::checkpointLog(healthStore->databasePath(), wait);
    const AnalyticsOutbox& outbox = InjectedValues::analyticsClient().get()->outbox();
    if (outbox.isOpen())
        sqlite::checkpointLog(outbox.filePath(), wait);
}

// `--idiom tablet` opens a tablet's landscape screen (1024 × 768); the other idioms keep the
// window's phone size.
QVariantMap windowSizeProperties(const GlobalOptions& options) {
    if (options.idiom != UserInterfaceIdiom::pad)
        return {};
    return {{QStringLiteral("width"), 1024}, {QStringLiteral("height"), 768}};
}

} // namespace

QVariantMap startScreenProperties(const QString& screen) {
    static const QMap<QString, StepRecord::Category> periods{{QStringLiteral("today"), StepRecord::Category::today},
                                                            {QStringLiteral("week"), StepRecord::Category::weekly},
                                                            {QStringLiteral("month"), StepRecord::Category::monthly},
                                                            {QStringLiteral("year"), StepRecord::Category::yearly}};
    const auto period = periods.constFind(screen);
    // The insights sheet is the host's: the window opens it, not the home screen.
    const bool homeOpens = period == periods.cend() && screen != insightsStartScreen;
    return {{QStringLiteral("homePeriod"), period == periods.cend() ? -1 : static_cast<int>(*period)},
            {QStringLiteral("openedScreen"), homeOpens ? screen : QString()}};
}

int runAppWindow(const GlobalOptions& options) {
    const QString& screenshotPath = options.screenshotPath;
    // The engine's loader thread reads the window's QML (mostly loading Qt's own QML plugins) while
    // the launch work below runs; the load further down then waits only for what is left of it.
    QQmlApplicationEngine engine;
    const QUrl mainQml(QString::fromLatin1(mainQmlUrl));
    const QQmlComponent typesLoading(&engine, mainQml, QQmlComponent::Asynchronous);
    Fonts::registerBundledFonts();
    Fonts::followDesktopTextSize();
    answerQmlLoader();
    // The icon shows only outside the window (task bar, window list), and it loads the SVG icon
    // engine plugin: not before the first frame.
    InjectedValues::application().get()->afterFirstFrame(
        [] { QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/" DOREZVORN_APP_ID ".svg"))); });
    const ColorSchemePortal colorSchemePortal(QDBusConnection::sessionBus());
    AppThemeManager::shared().followColorScheme(colorSchemePortal);
    // The window answers the health store's access prompts with its own sheet.
    InjectedValues::healthAccessPrompter().set(std::make_shared<HealthAccessSheet>(nullptr));
    answerQmlLoader();
    // A store that cannot be read is never written over: the launch waits until the user starts a new one.
    if (const auto store = InjectedValues::healthStore().get(); store->isDamaged()) {
        QTextStream(stderr) << "dorez-vorn: " << damagedStoreMessage(*store) << "\n";
        if (!resolveDamagedHealthStore(engine, store->databasePath(), screenshotPath))
            return 1;
    }
    AppDelegate appDelegate;
    appDelegate.applicationDidFinishLaunching();
    answerQmlLoader();
    SceneDelegate sceneDelegate;

    int status = 0;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, qApp, [&status] {
        status = 1;
        QCoreApplication::exit(1);
    }, Qt::QueuedConnection);
    QVariantMap properties = startScreenProperties(options.screen);
    properties.insert(windowSizeProperties(options));
    engine.setInitialProperties(properties);
    engine.load(mainQml);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    sceneDelegate.willConnect(window, connectionOptions(options.launchLink));
    TrackerViewController tracker(window);
    if (options.screen == insightsStartScreen)
        InjectedValues::aiFeature().get()->openAIFeature();

    AppInstanceServer instanceServer(InjectedValues::profile().get()->directory());
    if (instanceServer.listen()) {
        QObject::connect(&instanceServer, &AppInstanceServer::linkReceived, window,
                         [&sceneDelegate, window](const QUrl& url) {
                             if (isWebLink(url))
                                 sceneDelegate.continueUserActivity(UserActivity{url});
                             else
                                 sceneDelegate.openURLContexts(url);
                             window->raise();
                             window->requestActivate();
                         });
    }

    // The health app's URL and the app's settings page open the platform's Health data window.
    HealthDataWindow healthDataWindow(engine, healthDataServices());
    healthDataWindow.followRequests(*InjectedValues::application().get());
    // The folder the user chose on the Import page is followed while the app runs.
    if (screenshotPath.isEmpty())
        InjectedValues::importFolderService().get()->resume();

    if (!screenshotPath.isEmpty())
        saveScreenshotAndQuit(window, screenshotPath);
    const int result = QGuiApplication::exec();
    checkpointStoreLogs();
    return status != 0 ? status : result;
}

void saveScreenshotAndQuit(QQuickWindow* window, const QString& path) {
    // The picture is of the window at rest: taken once no frame has followed the last one for a
    // quarter of a second (the ring's sweep and a screen's slide are over), or five seconds from
    // now at the latest (a playing video never rests).
    auto* quiet = new QTimer(window);
    quiet->setSingleShot(true);
    quiet->setInterval(250);
    auto* latest = new QTimer(window);
    latest->setSingleShot(true);
    latest->setInterval(5000);
    const auto save = [window, path, quiet, latest] {
        quiet->stop();
        latest->stop();
        const QImage image = window->grabWindow();
        const bool saved = !image.isNull() && image.save(path, "PNG");
        if (!saved)
            QTextStream(stderr) << "dorez-vorn: could not write the screenshot " << path << "\n";
        QCoreApplication::exit(saved ? 0 : 1);
    };
    QObject::connect(window, &QQuickWindow::frameSwapped, quiet, qOverload<>(&QTimer::start));
    QObject::connect(quiet, &QTimer::timeout, window, save);
    QObject::connect(latest, &QTimer::timeout, window, save);
    latest->start();
}

} // namespace dv
