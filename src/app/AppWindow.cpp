#include "app/AppWindow.h"

#include "app/AppDelegate.h"
#include "app/AppInstanceChannel.h"
#include "app/DeepLinkManager.h"
#include "app/SceneDelegate.h"
#include "app/cli/CommandLine.h"
#include "container/InjectedValues.h"
#include "host/Fonts.h"
#include "host/healthdata/HealthDataWindow.h"
#include "platform/profile/Profile.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QTextStream>

namespace dv {

int runAppWindow(const GlobalOptions& options) {
    const QString& screenshotPath = options.screenshotPath;
    Fonts::registerBundledFonts();
    AppDelegate appDelegate;
    appDelegate.applicationDidFinishLaunching();
    SceneDelegate sceneDelegate;
    sceneDelegate.willConnect(options.launchLink);

    QQmlApplicationEngine engine;
    int status = 0;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, qApp, [&status] {
        status = 1;
        QCoreApplication::exit(1);
    }, Qt::QueuedConnection);
    engine.load(QUrl(QString::fromLatin1(mainQmlUrl)));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    // The root window is the app's UI: links wait only until it has the focus.
    DeepLinkManager::shared()->setAppUILoaded();

    AppInstanceServer instanceServer(InjectedValues::profile().get()->directory());
    if (instanceServer.listen()) {
        QObject::connect(&instanceServer, &AppInstanceServer::linkReceived, window,
                         [&sceneDelegate, window](const QUrl& url) {
                             sceneDelegate.openURLContexts(url);
                             window->raise();
                             window->requestActivate();
                         });
    }

    // The health app's URL and the app's settings page open the platform's Health data window.
    HealthDataWindow healthDataWindow(engine);
    healthDataWindow.followRequests(*InjectedValues::application().get());

    if (!screenshotPath.isEmpty())
        saveScreenshotAndQuit(window, screenshotPath);
    const int result = QGuiApplication::exec();
    return status != 0 ? status : result;
}

void saveScreenshotAndQuit(QQuickWindow* window, const QString& path) {
    // Two frames: the first may still be laying out fonts.
    QTimer::singleShot(300, window, [window, path] {
        const QImage image = window->grabWindow();
        const bool saved = !image.isNull() && image.save(path, "PNG");
        if (!saved)
            QTextStream(stderr) << "dorez-vorn: could not write the screenshot " << path << "\n";
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

} // namespace dv
