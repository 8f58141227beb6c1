#include "app/AppWindow.h"
#include "host/Fonts.h"
#include "support/ScreenHarness.h"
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
