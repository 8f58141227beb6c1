// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppWindow.h"
#include "activity/UserDefaults.h"
#include "container/InjectedValues.h"
#include "ui/Fonts.h"
#include "host/OnboardingContainerViewController.h"
#include "support/HealthFixture.h"
#include "support/ScreenHarness.h"
#include "support/TestProfile.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/QmlPlugins.h"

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

// Start-up reads only what the home screen draws: the media, particles, shapes, controls-style and
// templates modules come with the screens that use them.
TEST(QmlSelfTest, TheHomeScreenLoadsNoMediaParticlesShapesControlsOrSvgModule) {
    // Its symbols are pictures drawn at build time.
    const QStringList deferred{"libQt6Multimedia", "libQt6QuickParticles", "libQt6QuickShapes",
                               "libqtquickcontrols2plugin", "libQt6QuickTemplates2", "libQt6Svg"};
    if (!loadedLibraries(deferred).isEmpty())
        GTEST_SKIP() << "another test in this process loaded them already";
    test::HealthFixture health;
    InjectedValues::userDefaults().get()->set(OnboardingContainerViewController::welcomeShownKey, true);
    test::ScreenHarness screen;
    ASSERT_NE(screen.loadWindow(), nullptr);
    ASSERT_NE(screen.waitFor(QStringLiteral("stepsChart")), nullptr);
    EXPECT_EQ(loadedLibraries(deferred), QStringList());

    // The first burst brings the particles and the pieces' shapes.
    screen.item(QStringLiteral("confetti"))->setProperty("counter", 1);
    EXPECT_EQ(loadedLibraries(deferred), (QStringList{"libQt6QuickParticles", "libQt6QuickShapes"}));
}

// `--screenshot` pictures the window at rest: a square that slides for 600 ms is where it stops.
TEST(QmlSelfTest, TheScreenshotWaitsUntilTheWindowRests) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
Window {
    width: 100; height: 40; visible: true; color: "white"
    Rectangle {
        width: 10; height: 10; color: "black"
        NumberAnimation on x { from: 0; to: 80; duration: 600 }
    }
})",
                      QUrl(QStringLiteral("qrc:/resting-window.qml")));
    const std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr) << component.errorString().toStdString();
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("rest.png"));
    saveScreenshotAndQuit(window, png);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(85, 5), QColor(Qt::black)) << "where the square stops";
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::white));
}
