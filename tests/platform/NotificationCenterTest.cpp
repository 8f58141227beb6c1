// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/notifications/FreedesktopNotificationCenter.h"
#include "support/LogCapture.h"
#include "support/NotificationServer.h"
#include "support/PrivateSessionBus.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>
#include <optional>

namespace dv {
namespace {

using test::NotificationServer;
using test::waitUntil;

// Runs FreedesktopNotificationCenter against a NotificationServer on a private bus, so posts,
// clicks and closes travel as D-Bus messages. The fixture's post() yields the id the server gave a
// notification, a test makes something happen to that id, and settle() then sends a marker through
// the same path before responses are counted. The delegate records each response and completes it
// at once. Two further tests take away the service or the bus and check that the error reaches the
// callback while the log gets a single line.
struct RecordingDelegate : UserNotificationCenterDelegate {
    void didReceive(const NotificationResponse& response, std::function<void()> completionHandler) override {
        responses.push_back(response);
        completionHandler();
    }
    std::vector<NotificationResponse> responses;
};

// The identifier is repeated inside a nested map, so comparing userInfo later shows that the
// response carries its own request and that nesting survives.
NotificationRequest request(const QString& identifier) {
    return {identifier,
            {QStringLiteral("Dorez Vorn"), QStringLiteral("Half is done"),
             QVariantMap{{QStringLiteral("custom"), QVariantMap{{QStringLiteral("i"), identifier}}}}}};
}

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus_.isRunning())
            GTEST_SKIP() << "dbus-daemon is not available";
        server_.emplace(bus_.connect(QStringLiteral("notification-server")));
        // A fatal failure in SetUp() keeps the test body from running against a center that has no
        // server.
        ASSERT_TRUE(server_->isServing());
        center_ = std::make_shared<FreedesktopNotificationCenter>(bus_.connect(QStringLiteral("app")),
                                                                  QStringLiteral("Dorez Vorn"));
        center_->setDelegate(delegate_);
    }

    // Posts and waits until the server shows it; its id there.
    uint post(const QString& identifier) {
        const size_t before = server_->shown().size();
        // Empty until the callback runs. An empty string means success, so the optional is needed
        // to tell success from no answer yet.
        std::optional<QString> error;
        center_->add(request(identifier), [&error](const QString& text) { error = text; });
        // EXPECT is used throughout because ASSERT macros return without a value and do not
        // compile in a function that returns the id.
        EXPECT_TRUE(waitUntil([&] { return error.has_value(); }));
        EXPECT_EQ(error.value_or(QStringLiteral("no answer")), QString());
        EXPECT_EQ(server_->shown().size(), before + 1);
        return server_->shown().empty() ? 0 : server_->shown().back().id;
    }

    // Waits for a known response after the events under test, so events that must not answer had
    // their chance (the bus keeps the order of one sender's messages).
    void settle() {
        const uint marker = post(QStringLiteral("marker"));
        // Taken after the marker was posted: the server's reply follows the signals it sent
        // earlier, so responses to those are already counted here.
        const size_t before = delegate_->responses.size();
        server_->invokeAction(marker, QStringLiteral("default"));
        ASSERT_TRUE(waitUntil([&] { return delegate_->responses.size() == before + 1; }));
        // If a late response from the events under test came in instead, it would be last and fail
        // here rather than pass for the marker.
        ASSERT_EQ(delegate_->responses.back().request.identifier, QStringLiteral("marker"));
        // Removing the marker leaves only the responses the test itself caused.
        delegate_->responses.pop_back();
    }

    // Members are destroyed in reverse order: the center goes first, then the delegate and the
    // server, and the bus they depend on goes last.
    test::PrivateSessionBus bus_;
    std::optional<NotificationServer> server_;
    std::shared_ptr<RecordingDelegate> delegate_ = std::make_shared<RecordingDelegate>();
    std::shared_ptr<FreedesktopNotificationCenter> center_;
};

TEST_F(NotificationCenterTest, PostsTitleBodyAndTheDefaultActionUnderTheAppsName) {
    post(QStringLiteral("first"));
    const auto& shown = server_->shown().front();
    // The application name comes from the center's constructor and the summary from the request's
    // title; both happen to have the same text.
    EXPECT_EQ(shown.applicationName, QStringLiteral("Dorez Vorn"));
    EXPECT_EQ(shown.summary, QStringLiteral("Dorez Vorn"));
    EXPECT_EQ(shown.body, QStringLiteral("Half is done"));
    // front() on an empty list is undefined, so the test must stop here.
    ASSERT_FALSE(shown.actions.isEmpty());
    // The list alternates keys and labels, so its first entry is the key that a click sends back.
    EXPECT_EQ(shown.actions.front(), QStringLiteral("default"));
    EXPECT_EQ(shown.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("dorez-vorn"));
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct ServerEvent {
    const char* name;
    std::function<void(NotificationServer&, uint id)> happen;
    std::optional<QString> expectedAction; // nothing: no response
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ServerEvent. It replaces a dump of the object's bytes in failure messages.
void PrintTo(const ServerEvent& event, std::ostream* out) {
    *out << event.name;
}

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class NotificationResponseTest : public NotificationCenterTest,
                                 public ::testing::WithParamInterface<ServerEvent> {};

TEST_P(NotificationResponseTest, ServerEventBecomesTheResponse) {
    const uint id = post(QStringLiteral("milestone"));
    GetParam().happen(*server_, id);
    settle();
    if (!GetParam().expectedAction) {
        EXPECT_TRUE(delegate_->responses.empty());
        return;
    }
    // Exactly one: a click followed by a close must not be answered twice.
    ASSERT_EQ(delegate_->responses.size(), 1u);
    const NotificationResponse& response = delegate_->responses.front();
    EXPECT_EQ(response.actionIdentifier, *GetParam().expectedAction);
    EXPECT_EQ(response.request.identifier, QStringLiteral("milestone"));
    EXPECT_EQ(response.request.content.userInfo, request(QStringLiteral("milestone")).content.userInfo);
}

// The number passed to close() is the reason: 1 for expired, 2 for dismissed by the user, 3 for
// closed by a call. Only 2 counts as a response. An id 100 above the posted one was not issued
// here, so its click must be ignored.
INSTANTIATE_TEST_SUITE_P(
    Events, NotificationResponseTest,
    ::testing::Values(
        ServerEvent{"Clicked",
                    [](NotificationServer& s, uint id) { s.invokeAction(id, QStringLiteral("default")); },
                    NotificationResponse::defaultActionIdentifier},
        ServerEvent{"Button",
                    [](NotificationServer& s, uint id) { s.invokeAction(id, QStringLiteral("snooze")); },
                    QStringLiteral("snooze")},
        ServerEvent{"DismissedByUser", [](NotificationServer& s, uint id) { s.close(id, 2); },
                    NotificationResponse::dismissActionIdentifier},
        ServerEvent{"Expired", [](NotificationServer& s, uint id) { s.close(id, 1); }, std::nullopt},
        ServerEvent{"ClosedByCall", [](NotificationServer& s, uint id) { s.close(id, 3); }, std::nullopt},
        ServerEvent{"OtherAppsNotification",
                    [](NotificationServer& s, uint id) { s.invokeAction(id + 100, "default"); },
                    std::nullopt},
        // Servers report the close that follows a click; the click is the only answer.
        ServerEvent{"ClickedThenClosed",
                    [](NotificationServer& s, uint id) {
                        s.invokeAction(id, QStringLiteral("default"));
                        s.close(id, 2);
                    },
                    NotificationResponse::defaultActionIdentifier}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(NotificationCenterTest, IgnoresSignalsFromAPeerThatDoesNotOwnTheService) {
    const uint id = post(QStringLiteral("milestone"));
    // Id and action are those of a genuine click; only the sending connection differs, so the
    // sender must decide.
    test::emitNotificationSignal(bus_.connect(QStringLiteral("spoofer")), QStringLiteral("ActionInvoked"),
                                 {id, QStringLiteral("default")});
    settle();
    EXPECT_TRUE(delegate_->responses.empty());
}

TEST_F(NotificationCenterTest, RemovingPendingRequestsClosesThoseStillShown) {
    const uint first = post(QStringLiteral("first"));
    const uint second = post(QStringLiteral("second"));
    center_->removeAllPendingNotificationRequests();
    ASSERT_TRUE(waitUntil([&] { return server_->closeRequests().size() == 2; }));
    // Requests are closed in the order they were posted, and each one once.
    EXPECT_EQ(server_->closeRequests(), (std::vector<uint>{first, second}));

    // A late click on a removed notification is no longer answered.
    server_->invokeAction(first, QStringLiteral("default"));
    settle();
    EXPECT_TRUE(delegate_->responses.empty());
}

TEST_F(NotificationCenterTest, WithoutTheServicePostingFailsQuietlyAndLogsOnce) {
    // The server object goes before the connection it uses. Dropping the connection then makes the
    // bus release its names, so later posts find no service.
    server_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("notification-server"));
    test::LogCapture log;
    // Two rounds are needed to tell logging once from logging on each failure.
    for (int i = 0; i < 2; ++i) {
        std::optional<QString> error;
        center_->add(request(QStringLiteral("lost")), [&error](const QString& text) { error = text; });
        ASSERT_TRUE(waitUntil([&] { return error.has_value(); }));
        EXPECT_FALSE(error->isEmpty());
    }
    EXPECT_EQ(log.matching(QStringLiteral("notifications are not shown")).size(), 1);
}

TEST(NotificationCenterWithoutBusTest, PostingDoesNothingAndLogsOnce) {
    // Capturing starts before the center is built, so a line logged by its constructor would count
    // too.
    test::LogCapture log;
    FreedesktopNotificationCenter center(test::noSessionBus(), QStringLiteral("Dorez Vorn"));
    QStringList errors;
    for (int i = 0; i < 2; ++i)
        center.add(request(QStringLiteral("lost")), [&errors](const QString& text) { errors << text; });
    center.removeAllPendingNotificationRequests();
    // Nothing is awaited before this check, so without a bus the callback has to run inside add().
    EXPECT_EQ(errors, (QStringList{QStringLiteral("no session bus"), QStringLiteral("no session bus")}));
    EXPECT_EQ(log.matching(QStringLiteral("notifications are not shown: no session bus")).size(), 1);
}

} // namespace
} // namespace dv
