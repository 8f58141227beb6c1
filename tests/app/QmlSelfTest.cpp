#include "app/AppWindow.h"
#include "app/SceneDelegate.h"
#include "host/Fonts.h"
#include "support/TestProfile.h"

#include <QDirIterator>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(DorezVornPlugin)

using namespace dv;

namespace {

// Collects every QML error and warning of an engine.
struct WarningLog {
    explicit WarningLog(QQmlEngine& engine) {
        engine.setOutputWarningsToStandardError(false);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
            for (const auto& warning : warnings)
                messages << warning.toString();
        });
    }
    QStringList messages;
};

} // namespace

TEST(QmlSelfTest, EveryQmlFileCompilesWithoutWarnings) {
    test::TestProfile profile;
    QQmlEngine engine;
    engine.addImportPath(QString::fromLatin1(qmlImportPath));
    WarningLog log(engine);
    int files = 0;
    QDirIterator it(":/DorezVorn", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QQmlComponent component(&engine, QUrl("qrc" + path));
        EXPECT_EQ(component.status(), QQmlComponent::Ready) << qPrintable(path) << qPrintable(component.errorString());
        ++files;
    }
    EXPECT_GT(files, 0);
    EXPECT_TRUE(log.messages.isEmpty()) << qPrintable(log.messages.join('\n'));
}

TEST(QmlSelfTest, MainWindowLoadsAndShowsTheWelcomePage) {
    test::TestProfile profile;
    Fonts::registerBundledFonts();
    QQmlApplicationEngine engine;
    engine.addImportPath(QString::fromLatin1(qmlImportPath));
    WarningLog log(engine);
    engine.load(QUrl(QString::fromLatin1(mainQmlUrl)));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    ASSERT_NE(window, nullptr);
    SceneDelegate scene;
    scene.willConnect(window, {});
    EXPECT_EQ(window->title(), "Dorez Vorn");
    EXPECT_EQ(window->width(), 390);
    EXPECT_EQ(window->height(), 844);
    ASSERT_TRUE(test::waitUntil([&] { return window->isExposed(); }));
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    EXPECT_NE(image.pixelColor(5, 5), image.pixelColor(195, 400)) << "the page drawn over the gradient";
    EXPECT_TRUE(log.messages.isEmpty()) << qPrintable(log.messages.join('\n'));
}
