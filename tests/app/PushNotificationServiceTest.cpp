// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PushNotificationService.h"

#include "notifications/PushMessage.h"
#include "platform/application/Application.h"
#include "platform/notifications/InMemoryNotificationCenter.h"
#include "support/FocusedWindow.h"
#include "support/LogCapture.h"
#include "support/PrivateSessionBus.h"
#include "support/RecordingLinks.h"
#include "support/TestProfile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <optional>

namespace dv {
namespace {

// Text that is not a JSON object gives an empty map rather than an error. JSON numbers stay
// numeric in the map, which the cases with a number inside "a" depend on.
QVariantMap userInfo(const char* json) {
    return QJsonDocument::fromJson(json).object().toVariantMap();
}

const QUrl homeLink(QStringLiteral("dorezvorn:///home"));
constexpr const char* homePayload = R"({"custom": {"a": {"deeplink": "dorezvorn:///home"}, "i": "n-1"}})";

TEST(PushMessageTest, DecodesCustomDataAndRejectsValuesOfAnotherType) {
    // The "aps" value is a bare number here and must not matter: decoding is strict about what
    // lies under "custom".
    const auto full =
        PushMessage::decode(R"({"custom": {"a": {"deeplink": "x", "k": "v"}, "i": "id"}, "aps": 1})");
    ASSERT_TRUE(full && full->custom && full->custom->additionalData);
    EXPECT_EQ(full->custom->additionalData->value(QStringLiteral("k")), QStringLiteral("v"));
    EXPECT_EQ(full->custom->identifier, QStringLiteral("id"));

    // An explicit null counts as absent, just like the missing "i", and does not reject the
    // message.
    const auto empty = PushMessage::decode(R"({"custom": {"a": null}})");
    ASSERT_TRUE(empty && empty->custom);
    EXPECT_FALSE(empty->custom->additionalData);
    EXPECT_FALSE(empty->custom->identifier);
    EXPECT_FALSE(PushMessage::decode(R"({"other": 1})")->custom);

    // One value of the wrong type rejects the whole message, even beside a usable link: the 5
    // under "n" in the first payload spoils "deeplink" as well. A payload that merely lacks
    // "custom" still decodes, as above.
    for (const char* malformed :
         {R"({"custom": {"a": {"deeplink": "x", "n": 5}}})", R"({"custom": {"a": []}})",
          R"({"custom": {"i": 7}})", R"({"custom": "text"})", R"([1])", "not json"})
        EXPECT_FALSE(PushMessage::decode(malformed)) << malformed;
}

TEST(DeepLinkUrlTest, IsTheTextUnderDeeplinkWhenThePayloadHasTheShape) {
    // The number next to a valid link yields no link at all, as the payload no longer has the
    // shape. Text without a scheme and empty text are refused too.
    const std::pair<const char*, std::optional<QUrl>> cases[] = {
        {homePayload, homeLink},
        {R"({"custom": {"a": {"deeplink": "https://links.dorezvorn.app/vornOne"}}})",
         QUrl(QStringLiteral("https://links.dorezvorn.app/vornOne"))},
        {R"({"custom": {"a": {"deeplink": "dorezvorn:///home", "count": 3}}})",
         std::nullopt},                                // a number in "a"
        {R"({"aps": {"alert": "hi"}})", std::nullopt}, // no "custom"
        {R"({"custom": {"i": "n-1"}})", std::nullopt},
        {R"({"custom": {"a": {}}})", std::nullopt},
        {R"({"custom": {"a": {"url": "dorezvorn:///home"}}})", std::nullopt},
        {R"({"custom": {"a": {"deeplink": "not a link"}}})", std::nullopt},
        {R"({"custom": {"a": {"deeplink": ""}}})", std::nullopt},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(PushNotificationService::deepLinkURL(userInfo(json)), expected) << json;
}

// One response and where it must end up. At most one of the four lists is filled in each case, and
// the empty ones are checked as well, so a link that is both routed and queued fails.
struct ResponseCase {
    const char* name;
    // Whether a window of the test has the focus when the response arrives.
    bool active;
    const char* payload;
    QString action;
    QList<QUrl> routedNow;
    QList<QUrl> queued;
    QStringList umbrellaActions;
    QStringList queuedActions;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the bytes of the
// struct.
void PrintTo(const ResponseCase& c, std::ostream* out) {
    *out << c.name;
}

class PushResponseTest : public ::testing::TestWithParam<ResponseCase> {
protected:
    PushResponseTest() {
        InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
        center_.setDelegate(service_);
    }

    test::TestProfile profile_;
    test::RecordingLinks links_;
    InMemoryNotificationCenter center_;
    // Built from the manager in links_, so it must stay declared after it.
    std::shared_ptr<PushNotificationService> service_ =
        std::make_shared<PushNotificationService>(links_.manager);
};

TEST_P(PushResponseTest, RoutesQueuesOrHandsOverAndAlwaysCompletes) {
    const ResponseCase& c = GetParam();
    center_.add({QStringLiteral("push"),
                 {QStringLiteral("Dorez Vorn"), QStringLiteral("Walk"), userInfo(c.payload)}});
    // Lives outside the if so that the window keeps its focus until the checks are done. In a
    // background case it stays empty, and no window is opened.
    std::optional<test::FocusedWindow> window;
    if (c.active) {
        ASSERT_TRUE(window.emplace().hasFocus());
    }

    EXPECT_TRUE(center_.respond(QStringLiteral("push"), c.action)) << "the completion runs exactly once";
    EXPECT_EQ(links_.manager->routed, c.routedNow);
    EXPECT_EQ(links_.manager->pendingDeepLinks(), c.queued);
    EXPECT_EQ(links_.vornOne->buttonActions, c.umbrellaActions);
    EXPECT_EQ(links_.manager->pendingActionIdentifiers(), c.queuedActions);
    // Passes without a check when nothing was recorded, as in the background cases.
    for (const VornActionSource source : links_.manager->sources)
        EXPECT_EQ(source, VornActionSource::notification);
}

const QString tap = NotificationResponse::defaultActionIdentifier;
const QString dismiss = NotificationResponse::dismissActionIdentifier;
// An identifier that is neither of the two built-in ones nor empty stands for a button of the
// notification. It is passed on by name, and the link in the payload is left alone.
const QString button = QStringLiteral("open_offer");
constexpr const char* numberInA = R"({"custom": {"a": {"deeplink": "dorezvorn:///home", "n": 1}}})";
constexpr const char* noCustom = R"({"aps": {"alert": "Walk"}})";
// Has the right shape, so it gets past decoding; it is the host that makes the link one to drop,
// both when active and in the background.
constexpr const char* foreign = R"({"custom": {"a": {"deeplink": "https://example.com/home"}}})";

// The order of the last four values is routed, queued, button actions, queued button actions. A
// tap in the background thus expects {}, {homeLink}, {}, {}. The names become test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Responses, PushResponseTest,
    ::testing::Values(
        ResponseCase{"TapWhileActiveRoutesAtOnce", true, homePayload, tap, {homeLink}, {}, {}, {}},
        ResponseCase{"TapInBackgroundQueues", false, homePayload, tap, {}, {homeLink}, {}, {}},
        ResponseCase{"DismissCountsAsTap", true, homePayload, dismiss, {homeLink}, {}, {}, {}},
        ResponseCase{"DismissInBackgroundQueues", false, homePayload, dismiss, {}, {homeLink}, {}, {}},
        ResponseCase{"NoIdentifierCountsAsTap", true, homePayload, QString(), {homeLink}, {}, {}, {}},
        ResponseCase{"NumberInsideAIsIgnored", true, numberInA, tap, {}, {}, {}, {}},
        ResponseCase{"NoCustomIsIgnored", false, noCustom, tap, {}, {}, {}, {}},
        ResponseCase{"ForeignLinkIsDropped", true, foreign, tap, {}, {}, {}, {}},
        ResponseCase{"ForeignLinkIsNotQueued", false, foreign, tap, {}, {}, {}, {}},
        ResponseCase{"ButtonWhileActiveGoesToTheUmbrella", true, homePayload, button, {}, {}, {button}, {}},
        ResponseCase{"ButtonInBackgroundIsQueued", false, homePayload, button, {}, {}, {}, {button}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PushResponseLogTest, AForeignLinkIsDroppedWithALogLineWithoutItsQuery) {
    test::TestProfile profile;
    test::RecordingLinks links;
    test::LogCapture log;
    // Calls the manager directly, without a notification centre, since the line is written where
    // links are judged. The capture has to exist before this call.
    links.manager->handleUrl(QUrl(QStringLiteral("https://example.com/home?token=secret")),
                             VornActionSource::notification);
    const QStringList lines = log.matching(QStringLiteral("dropped a link that is not the app's"));
    // Must stop the test on failure, because front() needs a line to be there.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.front().contains(QStringLiteral("https://example.com/home")));
    EXPECT_FALSE(lines.front().contains(QStringLiteral("secret")));
}

} // namespace
} // namespace dv
