// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/FireAnalytics.h"
#include "analytics/VornAnalyticsProxy.h"
#include "container/InjectedValues.h"
#include "platform/analytics/AnalyticsClient.h"
#include "support/TestProfile.h"

#include <QJsonObject>
#include <QPoint>

#include <gtest/gtest.h>

using namespace dv;
using namespace dv::VornAnalytics;

namespace {

class VornAnalyticsTest : public ::testing::Test {
protected:
    // Oldest first, so index 0 is the first event a test logged; the limit of 100 is far above
    // what these tests record.
    std::vector<RecordedEvent> recorded() const { return client->outbox().latest(100); }

    // Declared before the client, so the profile is already set up when the client is taken from
    // the container.
    test::TestProfile profile;
    std::shared_ptr<AnalyticsClient> client = InjectedValues::analyticsClient().get();
};

} // namespace

TEST(VornAnalytics, SanitizedNameReplacesOnlySpacesAndSlashes) {
    // One character gives one underscore, with no trimming and no merging: in " a / b " the space,
    // slash and space in the middle become three underscores, and the outer spaces one each.
    // Umlauts, hyphens and dots pass through, and an empty name stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"iPad_Portrait_1/3", "iPad_Portrait_1_3"},
        {"Steps Number", "Steps_Number"},
        {" a / b ", "_a___b_"},
        {"Näme-with.dots", "Näme-with.dots"},
        {"", ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(sanitizedName(QString::fromUtf8(name)), QString::fromUtf8(expected)) << name;
}

TEST(VornAnalytics, UserPropertyTextOfEachKind) {
    const QDateTime date = QDateTime::fromString("2024-03-15T10:30:00Z", Qt::ISODate);
    const QUuid uuid("{6f1c2a3e-1b2c-4d5e-8f90-a1b2c3d4e5f6}");
    // A whole double keeps its ".0", so 3.0 stays distinct from the integer 3. A float is written
    // with its own shortest digits: 0.1f gives "0.1", not the longer digits it would show once
    // widened to double. Dates carry their UTC offset, UUIDs are upper case without braces, and a
    // list has no text form at all.
    const std::pair<AnalyticsProperty, std::optional<QString>> cases[] = {
        {QStringLiteral("text"), "text"},
        {42, "42"},
        {-7LL, "-7"},
        {1.5, "1.5"},
        {3.0, "3.0"},
        {0.1, "0.1"},
        {1e16, "1e+16"},
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {true, "true"},
        {false, "false"},
        {date, "2024-03-15 10:30:00 +0000"},
        {uuid, "6F1C2A3E-1B2C-4D5E-8F90-A1B2C3D4E5F6"},
        {QList<AnalyticsProperty>{1, 2}, std::nullopt},
    };
    for (const auto& [property, expected] : cases)
        EXPECT_EQ(userPropertyText(property), expected) << property.value().toString().toStdString();
}

// Lists are accepted here although they have no user property text: whether a value can be a
// property and whether it has a text are separate questions. A map, a foreign type such as QPoint
// and an invalid variant are refused.
TEST(VornAnalytics, FromVariantAcceptsOnlyPropertyTypes) {
    EXPECT_TRUE(AnalyticsProperty::fromVariant(QVariant(QUuid::createUuid())));
    EXPECT_TRUE(AnalyticsProperty::fromVariant(QVariantList{1, "a"}));
    EXPECT_TRUE(AnalyticsProperty::fromVariant(QStringList{"a"}));
    EXPECT_FALSE(AnalyticsProperty::fromVariant(QVariantMap{{"a", 1}}));
    EXPECT_FALSE(AnalyticsProperty::fromVariant(QVariant(QPoint(1, 2))));
    EXPECT_FALSE(AnalyticsProperty::fromVariant(QVariant()));
}

TEST_F(VornAnalyticsTest, TrackerSanitisesEventAndParameterNames) {
    FireAnalytics tracker(client);
    tracker.trackEvent("iPad_Portrait_1/3", std::nullopt);
    // Only the names are rewritten; the values keep their types, so 10000 is recorded as a number
    // and not as text.
    tracker.trackEvent("Home Start", AnalyticsProperties{{"Steps Number", 10000}, {"Feature", "ring"}});

    const auto events = recorded();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "iPad_Portrait_1_3");
    EXPECT_TRUE(events[0].parameters.isEmpty());
    EXPECT_EQ(events[1].name, "Home_Start");
    EXPECT_EQ(events[1].parameters, (QJsonObject{{"Steps_Number", 10000}, {"Feature", "ring"}}));
}

TEST_F(VornAnalyticsTest, TrackerSetsUserPropertiesAsTextAndSkipsArrays) {
    FireAnalytics tracker(client);
    // The whole map is compared, so an entry for "tags", even an empty one, would fail the test.
    // The key with a space is sanitised just like an event name.
    tracker.setUserProperties({{"Store Country", "DE"}, {"premium", true}, {"visits", 3}, {"tags", QList<AnalyticsProperty>{"a"}}});
    EXPECT_EQ(client->userProperties(), (QVariantMap{{"Store_Country", "DE"}, {"premium", "true"}, {"visits", "3"}}));
}

TEST_F(VornAnalyticsTest, TrackerDefaultParametersJoinLaterEventsUntilCleared) {
    FireAnalytics tracker(client);
    // The default's key is sanitised too. Passing nullopt removes the defaults again, which the
    // second event shows by having no parameters.
    tracker.setDefaultParameters(AnalyticsProperties{{"App Store/Country", "DE"}});
    tracker.trackEvent("Home_Start", std::nullopt);
    tracker.setDefaultParameters(std::nullopt);
    tracker.trackEvent("Home_End", std::nullopt);

    // Read only after the defaults were cleared: the first event still has its country, so
    // defaults are stored with an event when it is logged and not joined in when it is read.
    const auto events = recorded();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].parameters, (QJsonObject{{"App_Store_Country", "DE"}}));
    EXPECT_TRUE(events[1].parameters.isEmpty());
}

TEST_F(VornAnalyticsTest, ProxyWithTwoTrackersLogsEveryEventTwice) {
    // Naming the same kind twice gives two separate tracker objects that write to one client, so
    // one call leaves two equal events. A lookup by kind returns the first of them.
    VornAnalyticsProxy proxy({AnalyticsTracker::firebase, AnalyticsTracker::firebase}, client);
    ASSERT_EQ(proxy.trackers().size(), 2u);
    EXPECT_NE(proxy.trackers()[0], proxy.trackers()[1]);
    EXPECT_EQ(proxy.tracker(AnalyticsTracker::firebase), proxy.trackers()[0]);

    proxy.trackEvent("Home_Tap_Goal", AnalyticsProperties{{"Feature", "goal"}});
    const auto events = recorded();
    ASSERT_EQ(events.size(), 2u);
    for (const auto& event : events) {
        EXPECT_EQ(event.name, "Home_Tap_Goal");
        EXPECT_EQ(event.parameters, (QJsonObject{{"Feature", "goal"}}));
    }
}

TEST_F(VornAnalyticsTest, ExtendedOperationsReachNoTrackerOfTheApp) {
    VornAnalyticsProxy proxy({AnalyticsTracker::firebase}, client);
    // Neither call may leave a trace in the client: no event, no user property and no default
    // parameter.
    proxy.setExtendedProperties({{"Campaign", "spring"}});
    proxy.applicationDidLaunch();
    EXPECT_TRUE(recorded().empty());
    EXPECT_TRUE(client->userProperties().isEmpty());
    EXPECT_TRUE(client->defaultEventParameters().isEmpty());
}
