// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/AnalyticsService.h"
#include "analytics/VornAnalyticsProxy.h"
#include "container/InjectedValues.h"
#include "platform/analytics/AnalyticsClient.h"
#include "StdoutCapture.h"
#include "support/TestProfile.h"

#include <QJsonObject>
#include <QPoint>

#include <gtest/gtest.h>

using namespace dv;

namespace {

// Checks the path of analytics calls from the app's service to the client: which names and values
// arrive, and which warnings are printed on the way. The fixture takes the client and the service
// from the shared container, drives the service, then reads the client's outbox, user properties
// and default parameters. The name tables and the property types need no service, so their tests
// stand outside the fixture.
class AnalyticsServiceTest : public ::testing::Test {
protected:
    // The tests index the result in sending order, first event at 0. The limit of 100 leaves ample
    // room: the longest test here sends seven.
    std::vector<RecordedEvent> recorded() const { return client->outbox().latest(100); }

    // Members are built in this order and destroyed in reverse, so the profile exists before the
    // container is first asked for anything and outlives both pointers below.
    test::TestProfile profile;
    std::shared_ptr<AnalyticsClient> client = InjectedValues::analyticsClient().get();
    std::shared_ptr<AnalyticsService> service = InjectedValues::analyticsService().get();
};

} // namespace

// The names reach the analytics back end as they are; a change here is a change of the reports.
TEST(AnalyticsNames, EventNamesInDeclarationOrder) {
    // The position in this list is the enumerator's integer value, so inserting or moving an
    // enumerator shifts every later pair. The slashes belong to the declared names; the client
    // receives underscores in their place.
    const QStringList expected{
        "iPad_Landscape_Full", "iPad_Landscape_1/2", "iPad_Landscape_1/3", "iPad_Landscape_2/3",
        "iPad_Portrait_Full", "iPad_Portrait_1/3", "iPad_Portrait_2/3", "Sirishortcut_save_input",
        "Settings_open_Sirishortcuts", "Home_Tap_Settings", "Home_Tap_Vorn_AI", "Home_Tap_Goal",
        "Goal_Achieved", "Steps_Number", "Home_Start", "Home_End",
        "DailyGoal_Tap_Light", "DailyGoal_Tap_Recommended", "DailyGoal_Tap_High", "DailyGoal_Start",
        "DailyGoal_End", "Onboarding_Tap_AllowSettings", "Settings_Tap_JoinUs", "Settings_Tap_DailyGoal",
        "Settings_Tap_AppIcon", "Settings_Tap_Units", "Settings_SwitchON_Haptics", "Settings_SwitchON_AppleHealth",
        "Settings_SwitchOFF_AppleHealth", "Settings_SwitchON_Notifications", "Settings_SwitchOFF_Notifications",
        "Settings_Start", "Settings_End", "Did_Tap_Vorn_Account_Cell", "Category_Tap_Selected",
    };
    // An assertion that ends the test, because expected.at(i) below must not run past the list.
    ASSERT_EQ(analyticsEventCount, expected.size());
    for (int i = 0; i < analyticsEventCount; ++i)
        EXPECT_EQ(eventName(static_cast<AnalyticsEvent>(i)), expected.at(i)) << i;
}

TEST(AnalyticsNames, ParameterAndProfilePropertyNames) {
    // The loop's bound is this list's length, so a parameter appended to the enum is checked once
    // its name is added here.
    const QStringList parameters{"ADID", "AdGroup", "Campaign", "Creative", "Network", "VornID",
                                 "AppStore_Country", "Feature", "Gender", "idfv", "Steps_Number"};
    for (int i = 0; i < parameters.size(); ++i)
        EXPECT_EQ(parameterName(static_cast<AnalyticsParameter>(i)), parameters.at(i));

    // Some names occur in both enums at different positions: AdGroup is 1 among the parameters and
    // 4 here, so the two lists cannot be shared.
    const QStringList profileProperties{"ADID", "Campaign", "Creative", "Network", "AdGroup",
                                        "Cloud_Init_Duration", "AppStore_Country", "StoreFront", "Error", "sb_user_id"};
    for (int i = 0; i < profileProperties.size(); ++i)
        EXPECT_EQ(profilePropertyName(static_cast<VornUserProfileProperty>(i)), profileProperties.at(i));
}

TEST_F(AnalyticsServiceTest, ContainerMemberIsTheSharedServiceOverOneFirebaseTracker) {
    // The container hands out the service under two types, so the pointer is cast to the protocol
    // before the two are compared.
    EXPECT_EQ(InjectedValues::analytics().get(), std::static_pointer_cast<AnalyticsProtocol>(service));
    InjectedValues::resetAll();
    // The fixture still holds the old service, so its address cannot be reused and a different
    // pointer really means a new object.
    EXPECT_NE(InjectedValues::analyticsService().get(), service) << "a reset forgets the service";
    EXPECT_EQ(InjectedValues::analytics().get(),
              std::static_pointer_cast<AnalyticsProtocol>(InjectedValues::analyticsService().get()));
    // This looks into the fixture's own service, which its shared pointer keeps alive after the
    // reset. The cast gives null for any other type, and the assertion below stops the test before
    // it is dereferenced.
    const auto proxy = std::dynamic_pointer_cast<VornAnalytics::VornAnalyticsProxy>(service->analytics());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->trackers().size(), 1u);
    EXPECT_TRUE(proxy->tracker(VornAnalytics::AnalyticsTracker::firebase));
}

TEST_F(AnalyticsServiceTest, WindowSizeEventsReachTheClientWithUnderscores) {
    // The names as sent, not as declared: "iPad_Landscape_1/2" arrives as "iPad_Landscape_1_2",
    // while names without a slash arrive unchanged.
    const std::pair<AnalyticsEvent, const char*> cases[] = {
        {AnalyticsEvent::iPadLandscapeFull, "iPad_Landscape_Full"},
        {AnalyticsEvent::iPadLandscapeHalf, "iPad_Landscape_1_2"},
        {AnalyticsEvent::iPadLandscapeOneThird, "iPad_Landscape_1_3"},
        {AnalyticsEvent::iPadLandscapeTwoThirds, "iPad_Landscape_2_3"},
        {AnalyticsEvent::iPadPortraitFull, "iPad_Portrait_Full"},
        {AnalyticsEvent::iPadPortraitOneThird, "iPad_Portrait_1_3"},
        {AnalyticsEvent::iPadPortraitTwoThirds, "iPad_Portrait_2_3"},
    };
    // These go through the container's protocol member instead of the fixture's service, which
    // also shows that both lead to the same client.
    for (const auto& [event, name] : cases)
        InjectedValues::analytics().get()->trackEvent(event);
    const auto events = recorded();
    // The sizes must agree before the loop, since it uses one index for both the events and the
    // cases.
    ASSERT_EQ(events.size(), std::size(cases));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].name, cases[i].second);
        EXPECT_TRUE(events[i].problem.isEmpty()) << events[i].problem.toStdString();
    }
}

TEST_F(AnalyticsServiceTest, ParametersGoUnderTheirNames) {
    service->trackEvent(AnalyticsEvent::stepsNumber, AnalyticsParameters{{AnalyticsParameter::stepNumber, 10000}});
    service->trackEvent(AnalyticsEvent::homeStart, AnalyticsParameters{{AnalyticsParameter::appStoreCountry, "DE"},
                                                                       {AnalyticsParameter::idfv, "X-1"}});
    const auto events = recorded();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Steps_Number");
    // The number stays a JSON number. The event and its parameter share the name Steps_Number but
    // come from separate enums.
    EXPECT_EQ(events[0].parameters, (QJsonObject{{"Steps_Number", 10000}}));
    EXPECT_EQ(events[1].parameters, (QJsonObject{{"AppStore_Country", "DE"}, {"idfv", "X-1"}}));
}

TEST_F(AnalyticsServiceTest, HostTrackEventSendsAValueThatIsNoPropertyAsTextWithAWarning) {
    // Capturing has to start before the call that prints, and finish() comes ahead of the
    // expectations so that it holds just the service's output.
    test::StdoutCapture capture;
    service->trackEvent(QStringLiteral("Account_Created"),
                        QVariantMap{{"plan", QVariantMap{{"a", 1}, {"b", "x"}}}, {"count", 3}, {"origin", QPoint(1, 2)}});
    const QString printed = capture.finish();

    // QVariantMap iterates in key order, not in the order written above: count passes silently,
    // then origin warns, then plan.
    EXPECT_EQ(printed,
              "⚠️ Analytics trackEvent warning: Unable to cast QPoint(1,2) of type QPoint to AnalyticsProperty\n"
              "⚠️ Analytics trackEvent warning: Unable to cast [\"a\": 1, \"b\": \"x\"] of type QVariantMap to "
              "AnalyticsProperty\n");
    const auto events = recorded();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Account_Created");
    // A value that cannot be cast is still sent, as the same text the warning shows, while count
    // stays a number.
    EXPECT_EQ(events[0].parameters,
              (QJsonObject{{"plan", "[\"a\": 1, \"b\": \"x\"]"}, {"count", 3}, {"origin", "QPoint(1,2)"}}));
}

TEST_F(AnalyticsServiceTest, HostSetUserProfileUsesItsOwnWarningAndSetsTexts) {
    test::StdoutCapture capture;
    service->setUserProfile(QVariantMap{{"plan", QVariantMap{{"tier", 2}}}, {"premium", true}});
    EXPECT_EQ(capture.finish(), "⚠️ Analytics setUserProfile warning: Unable to cast [\"tier\": 2] of type QVariantMap "
                                "to AnalyticsProperty\n");
    // User properties are held as text, so true becomes "true" although it is a valid property and
    // causes no warning. Event parameters keep their type.
    EXPECT_EQ(client->userProperties(), (QVariantMap{{"plan", "[\"tier\": 2]"}, {"premium", "true"}}));
}

TEST(AnalyticsNames, AUuidIsAPropertyOfThePackageButNotOfTheApp) {
    // Checked while compiling: if the app's type began to accept a QUuid or a QPoint, this test
    // would no longer build.
    static_assert(std::is_constructible_v<VornAnalytics::AnalyticsProperty, QUuid>);
    static_assert(!std::is_constructible_v<AnalyticsProperty, QUuid>);
    static_assert(!std::is_constructible_v<AnalyticsProperty, QPoint>);
    // The same rule at run time: inside a QVariant the type is hidden from the compiler, so
    // fromVariant has to turn the value down itself.
    const QVariant uuid = QVariant(QUuid::createUuid());
    EXPECT_TRUE(VornAnalytics::AnalyticsProperty::fromVariant(uuid));
    EXPECT_FALSE(AnalyticsProperty::fromVariant(uuid));
    EXPECT_TRUE(AnalyticsProperty::fromVariant(QVariant(QDateTime::currentDateTimeUtc())));
    // A float is accepted as well as a double; the suffix matters here.
    EXPECT_TRUE(AnalyticsProperty::fromVariant(QVariant(2.5f)));
}

TEST_F(AnalyticsServiceTest, HostProfileValuesGoUnderTheirNames) {
    service->setUserProperties({{VornUserProfileProperty::storeCountry, "DE"}});
    EXPECT_EQ(client->userProperties(), (QVariantMap{{"AppStore_Country", "DE"}}));

    // Set before both events, so each carries Campaign: the first next to its own two parameters,
    // the second alone.
    service->setDefaultParameters({{VornUserProfileProperty::campaign, "spring"}});
    service->trackEvent(VornUserManagerAnalyticsEvents{"Cloud_Init"},
                        {{VornUserProfileProperty::cloudInitDuration, "1.2"}, {VornUserProfileProperty::backendUserId, "u1"}});
    // The space is replaced too, so "Sign In" is recorded as "Sign_In".
    service->trackEvent(VornUserManagerAnalyticsEvents{"Sign In"});
    const auto events = recorded();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Cloud_Init");
    EXPECT_EQ(events[0].parameters,
              (QJsonObject{{"Campaign", "spring"}, {"Cloud_Init_Duration", "1.2"}, {"sb_user_id", "u1"}}));
    EXPECT_EQ(events[1].name, "Sign_In");
    EXPECT_EQ(events[1].parameters, (QJsonObject{{"Campaign", "spring"}}));
}

TEST_F(AnalyticsServiceTest, ExtendedHostPropertiesAndLaunchHaveNoEffect) {
    // A value is passed on purpose, so that the empty results below mean it was dropped. All three
    // places where it could surface are checked: events, user properties and default parameters.
    service->setExtendedProperties({{VornUserProfileProperty::network, "organic"}});
    service->applicationDidLaunch();
    EXPECT_TRUE(recorded().empty());
    EXPECT_TRUE(client->userProperties().isEmpty());
    EXPECT_TRUE(client->defaultEventParameters().isEmpty());
}
