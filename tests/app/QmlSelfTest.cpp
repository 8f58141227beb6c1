#include "app/AppWindow.h"
#include "activity/UserDefaults.h"
#include "container/InjectedValues.h"
#include "host/Fonts.h"
#include "host/OnboardingContainerViewController.h"
#include "support/HealthFixture.h"
#include "support/ScreenHarness.h"
#include "support/TestProfile.h"

#include <QDirIterator>
#include <QFile>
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
    WarningLog log(engine);
    int files = 0;
    QDirIterator it(":/qt-project.org/imports/DorezVorn", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QQmlComponent component(&engine, QUrl("qrc" + path));
        EXPECT_EQ(component.status(), QQmlComponent::Ready) << qPrintable(path) << qPrintable(component.errorString());
        ++files;
    }
    EXPECT_GT(files, 0);
    EXPECT_TRUE(log.messages.isEmpty()) << qPrintable(log.messages.join('\n'));
}

TEST(QmlSelfTest, WindowOpensOnTheWelcomePageThenThePermissionScreenOfAFreshProfile) {
    test::TestProfile profile;
    test::ScreenHarness screen;
    QQuickWindow* window = screen.loadWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), "Dorez Vorn");
    EXPECT_EQ(window->size(), test::ScreenHarness::phone);
    QQuickItem* continueButton = screen.waitFor("welcomeContinueButton");
    ASSERT_NE(continueButton, nullptr);
    EXPECT_EQ(screen.find("permissionTitle"), nullptr);
    screen.key(Qt::Key_Return);

    QQuickItem* title = screen.waitFor("permissionTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(test::ScreenHarness::text(title), "Health Data Access Needed");
    EXPECT_EQ(test::ScreenHarness::accessible(screen.find("proceedButton"))->text(QAccessible::Name), "Proceed");
    // Nothing is pushed: Escape leaves the first screen where it is.
    screen.key(Qt::Key_Escape);
    EXPECT_NE(screen.find("permissionTitle"), nullptr);
    EXPECT_EQ(screen.find("accessSheetTitle"), nullptr);
}

// `--screen`: the screen opened over home is on top once the window shows, whenever the home
// screen is made in the window's start-up.
TEST(QmlSelfTest, TheStartScreenOpensOverHome) {
    for (const char* start : {"settings", "goal-editor"}) {
        SCOPED_TRACE(start);
        test::HealthFixture health;
        InjectedValues::userDefaults().get()->set(OnboardingContainerViewController::welcomeShownKey, true);
        test::ScreenHarness screen;
        ASSERT_NE(screen.loadWindow(test::ScreenHarness::phone, startScreenProperties(QString::fromLatin1(start))), nullptr);
        EXPECT_NE(screen.waitFor(QString::fromLatin1(start) == "settings" ? "settingsView" : "editGoalView"), nullptr);
        EXPECT_NE(screen.item(QStringLiteral("homePage")), nullptr) << "under it";
    }
}

namespace {

// The Qt libraries of these names that the process has mapped so far.
QStringList loadedLibraries(const QStringList& names) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    const QString mapped = QString::fromLatin1(maps.readAll());
    QStringList loaded;
    for (const QString& name : names) {
        if (mapped.contains(name))
            loaded << name;
    }
    return loaded;
}

} // namespace

// Start-up reads only what the home screen draws: the media, particles, controls-style and
// templates modules come with the screens that use them.
TEST(QmlSelfTest, TheHomeScreenLoadsNoMediaParticlesOrControlsModule) {
    const QStringList deferred{"libQt6Multimedia", "libQt6QuickParticles", "libqtquickcontrols2plugin",
                               "libQt6QuickTemplates2"};
    if (!loadedLibraries(deferred).isEmpty())
        GTEST_SKIP() << "another test in this process loaded them already";
    test::HealthFixture health;
    InjectedValues::userDefaults().get()->set(OnboardingContainerViewController::welcomeShownKey, true);
    test::ScreenHarness screen;
    ASSERT_NE(screen.loadWindow(), nullptr);
    ASSERT_NE(screen.waitFor(QStringLiteral("stepsChart")), nullptr);
    EXPECT_EQ(loadedLibraries(deferred), QStringList());

    // The first burst brings the particles.
    screen.item(QStringLiteral("confetti"))->setProperty("counter", 1);
    EXPECT_EQ(loadedLibraries(deferred), QStringList{"libQt6QuickParticles"});
}
