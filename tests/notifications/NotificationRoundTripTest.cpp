// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppDelegate.h"
#include "app/SceneDelegate.h"
#include "platform/application/Application.h"
#include "platform/notifications/FreedesktopNotificationCenter.h"
#include "support/FocusedWindow.h"
#include "support/NotificationServer.h"
#include "support/PrivateSessionBus.h"
#include "support/RecordingLinks.h"
#include "support/TestProfile.h"
#include "support/ThreadSanitizer.h"

#include <QJsonDocument>
#include <QQuickWindow>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <optional>

namespace dv {
namespace {

using test::waitUntil;

// The app as launched: the notification centre and the launcher entry on a private session bus with
// a notification service of the test's own, the push service as the centre's delegate.
class NotificationRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (builtWithThreadSanitizer())
            GTEST_SKIP() << test::processStartBlindsThreadSanitizer;
        if (!bus_.isRunning())
            GTEST_SKIP() << "dbus-daemon is not available";
        server_.emplace(bus_.connect(QStringLiteral("notification-server")));
        ASSERT_TRUE(server_->isServing());
        const QDBusConnection app = bus_.connect(QStringLiteral("app"));
        InjectedValues::notificationCenter().set(
            std::make_shared<FreedesktopNotificationCenter>(app, QStringLiteral("Dorez Vorn")));
        InjectedValues::application().set(std::make_shared<Application>(app));
        appDelegate_.emplace();
        appDelegate_->applicationDidFinishLaunching();
    }

    // Posts a notification carrying the link, as a push integration would, and returns its id.
    uint postWithLink(const QString& link) {
        const QVariantMap payload =
            QJsonDocument::fromJson(
                QStringLiteral(R"({"custom": {"a": {"deeplink": "%1"}, "i": "p-1"}})").arg(link).toUtf8())
                .object()
                .toVariantMap();
        const size_t before = server_->shown().size();
        InjectedValues::notificationCenter().get()->add(
            {QStringLiteral("push"), {QStringLiteral("Dorez Vorn"), QStringLiteral("Your week"), payload}});
        EXPECT_TRUE(waitUntil([&] { return server_->shown().size() == before + 1; }));
        return server_->shown().back().id;
    }

    test::TestProfile profile_;
    test::PrivateSessionBus bus_;
    test::RecordingLinks links_;
    std::optional<test::NotificationServer> server_;
    std::optional<AppDelegate> appDelegate_;
    const QUrl home_{QStringLiteral("dorezvorn:///home")};
};

TEST_F(NotificationRoundTripTest, AClickInTheBackgroundQueuesTheLinkUntilTheUiIsLoadedAndActive) {
    SceneDelegate scene;
    QQuickWindow appWindow;
    scene.willConnect(&appWindow, {});

    server_->invokeAction(postWithLink(home_.toString()), QStringLiteral("default"));
    ASSERT_TRUE(waitUntil([&] { return !links_.manager->pendingDeepLinks().isEmpty(); }));
    EXPECT_EQ(links_.manager->pendingDeepLinks(), QList<QUrl>{home_});

    // Activation before the UI is in place delivers nothing.
    std::optional<test::FocusedWindow> window(std::in_place);
    ASSERT_TRUE(window->hasFocus());
    EXPECT_TRUE(links_.manager->routed.isEmpty());
    window.reset();

    links_.manager->setAppUILoaded();
    EXPECT_TRUE(links_.manager->routed.isEmpty()) << "delivery waits for the next activation";
    window.emplace();
    EXPECT_EQ(links_.manager->routed, QList<QUrl>{home_});
    EXPECT_TRUE(links_.manager->pendingDeepLinks().isEmpty());
}

TEST_F(NotificationRoundTripTest, DismissingWhileActiveRoutesTheLinkOnce) {
    test::FocusedWindow window;
    ASSERT_TRUE(window.hasFocus());
    const uint id = postWithLink(home_.toString());
    server_->close(id, 2);
    server_->close(id, 2);
    // A click on a later notification reaches the app after both closes (the bus keeps the order
    // of the server's messages), so a second routing of the first link would show before it.
    const QUrl marker(QStringLiteral("dorezvorn:///marker"));
    server_->invokeAction(postWithLink(marker.toString()), QStringLiteral("default"));
    ASSERT_TRUE(waitUntil([&] { return links_.manager->routed.contains(marker); }));
    EXPECT_EQ(links_.manager->routed, (QList<QUrl>{home_, marker}));
    EXPECT_EQ(links_.manager->sources,
              (QList<VornActionSource>{VornActionSource::notification, VornActionSource::notification}));
}

} // namespace
} // namespace dv
