#include "app/AppWindow.h"

#include "host/Fonts.h"
#include "host/LocalizationManager.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QTextStream>

namespace dv {

int runAppWindow(const QString& screenshotPath) {
    Fonts::registerBundledFonts();
    LocalizationManager::shared();

    QQmlApplicationEngine engine;
    int status = 0;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, qApp, [&status] {
        status = 1;
        QCoreApplication::exit(1);
    }, Qt::QueuedConnection);
    engine.load(QUrl(QString::fromLatin1(mainQmlUrl)));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (!screenshotPath.isEmpty()) {
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        if (!window)
            return 1;
        // Two frames: the first may still be laying out fonts.
        QTimer::singleShot(300, window, [window, screenshotPath] {
            const QImage image = window->grabWindow();
            const bool saved = !image.isNull() && image.save(screenshotPath, "PNG");
            if (!saved)
                QTextStream(stderr) << "dorez-vorn: could not write the screenshot " << screenshotPath << "\n";
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    const int result = QGuiApplication::exec();
    return status != 0 ? status : result;
}

} // namespace dv
