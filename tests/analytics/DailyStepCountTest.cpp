// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/AnalyticsProtocol.h"
#include "analytics/AnalyticsService.h"
#include "analytics/DailyStepCount.h"
#include "container/InjectedValues.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/calendar/Calendar.h"
#include "platform/clock/Clock.h"
#include "support/TestProfile.h"

#include <QJsonObject>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace dv;
using ::testing::_;

namespace {

// Stands in for the analytics service, so the test sees the call that logDailyStepCount() makes
// without a client or an outbox behind it.
class MockAnalytics : public AnalyticsProtocol {
public:
    MOCK_METHOD(void, trackEvent, (AnalyticsEvent, const std::optional<AnalyticsParameters>&), (override));
    MOCK_METHOD(void, applicationDidLaunch, (), (override));
};

QDateTime at(const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate); }

// The time is an instant in UTC and the zone is the user's. A missing count sends nothing, whereas
// 0 is a real count and is sent.
struct Case {
    const char* now;
    const char* zone;
    std::optional<int> stepCount;
    bool sends;
};

} // namespace

// Both ends of the window belong to it: 23:00:00 and 23:59:00 send, while 22:59:59 and 23:59:30 do
// not. In Berlin, 23:30 UTC in mid-March is already 00:30 the next day. On 31 March summer time
// adds two hours, so 21:15 UTC is 23:15.
TEST(DailyStepCount, SendsOnlyBetweenElevenAndOneMinuteToMidnight) {
    const Case cases[] = {
        {"2024-03-15T22:59:00Z", "UTC", 10000, false},
        {"2024-03-15T22:59:59Z", "UTC", 10000, false},
        {"2024-03-15T23:00:00Z", "UTC", 10000, true},
        {"2024-03-15T23:30:00Z", "UTC", 10000, true},
        {"2024-03-15T23:59:00Z", "UTC", 10000, true},
        {"2024-03-15T23:59:30Z", "UTC", 10000, false},
        {"2024-03-16T00:00:00Z", "UTC", 10000, false},
        {"2024-03-15T23:30:00Z", "UTC", std::nullopt, false},
        {"2024-03-15T23:30:00Z", "UTC", 0, true},
        // The window is in the user's zone: 23:30 in Berlin is 22:30 UTC.
        {"2024-03-15T22:30:00Z", "Europe/Berlin", 10000, true},
        {"2024-03-15T23:30:00Z", "Europe/Berlin", 10000, false},
        // The day clocks go forward still has its evening hour.
        {"2024-03-31T21:15:00Z", "Europe/Berlin", 10000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.now) + " " + c.zone);
        const FixedClock clock(at(c.now));
        // A new mock for each case is verified when it is destroyed at the end of the round, while
        // the trace naming the case is still active.
        MockAnalytics analytics;
        std::optional<AnalyticsParameters> sent;
        // Copies the second argument for the checks below. The expectation names no action of its
        // own, so this default one runs.
        ON_CALL(analytics, trackEvent).WillByDefault(::testing::SaveArg<1>(&sent));
        EXPECT_CALL(analytics, trackEvent(AnalyticsEvent::stepsNumber, _)).Times(c.sends ? 1 : 0);
        logDailyStepCount(c.stepCount, clock, Calendar(c.zone), analytics);
        if (c.sends) {
            ASSERT_TRUE(sent);
            ASSERT_EQ(sent->size(), 1u);
            EXPECT_EQ(sent->at(AnalyticsParameter::stepNumber).value(), QVariant(*c.stepCount));
        }
    }
}

// Nothing remembers that a count was already sent: two calls at the same instant give two events.
TEST(DailyStepCount, EveryUpdateInsideTheWindowSendsAgainThroughToTheClient) {
    test::TestProfile profile(at("2024-03-15T23:30:00Z"));
    const auto clock = InjectedValues::clock().get();
    // This is the container's real service, so the counts travel through it into the client's
    // outbox.
    auto& analytics = *InjectedValues::analytics().get();
    logDailyStepCount(10000, *clock, Calendar::current(), analytics);
    logDailyStepCount(10250, *clock, Calendar::current(), analytics);

    const auto events = InjectedValues::analyticsClient().get()->outbox().latest(10);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Steps_Number");
    EXPECT_EQ(events[0].parameters, (QJsonObject{{"Steps_Number", 10000}}));
    EXPECT_EQ(events[1].parameters, (QJsonObject{{"Steps_Number", 10250}}));
    EXPECT_EQ(events[0].time, at("2024-03-15T23:30:00Z"));
}
