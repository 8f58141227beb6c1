// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Milestone notifications of today's progress, on the steps observer's path.
#include "support/HealthFixture.h"

#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"
#include "platform/clock/Clock.h"
#include "support/FocusedWindow.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::HealthFixture;
using test::waitUntil;

// One row of the table: the fields up to notificationsSetting are the input, the rest is the
// expected outcome. The three outcomes are kept apart because a milestone can be published, and
// even count as the goal, without a notification being posted.
struct MilestoneCase {
    const char* name;
    int stepCount;
    double goal;
    bool foreground;
    // None leaves the key unwritten, which is a different case from a stored value such as 2; in
    // the table only rows with 1 post anything.
    std::optional<qint64> notificationsSetting;
    std::optional<QString> postedBody;  // none: nothing posted
    bool published;                     // sent as today's record
    bool goalAchieved;                  // "Goal_Achieved" sent

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
    // instead of its raw bytes.
    friend void PrintTo(const MilestoneCase& c, std::ostream* out) { *out << c.name; }
};

class HealthMilestones : public ::testing::TestWithParam<MilestoneCase> {};

// Hands one record straight to the milestone check, without an observer, then compares three
// outputs: the subject of today's steps, the notification centre and the analytics events.
TEST_P(HealthMilestones, OnlyAnExactWholePercentMilestoneNotifies) {
    const MilestoneCase& c = GetParam();
    HealthFixture health;
    if (c.notificationsSetting)
        health.defaults().set(StoredKeys::notifications, *c.notificationsSetting);
    // Optional so that background rows have no window at all; for the others it lives to the end
    // of the test, keeping the focus during the check.
    std::optional<test::FocusedWindow> window;
    if (c.foreground) {
        window.emplace();
        ASSERT_TRUE(window->hasFocus());
    }
    HealthKitManager& manager = health.manager();
    // Lets the work begun by creating the manager finish, so that the recorder does not count its
    // results.
    HealthFixture::settle();
    const test::Recorder todays(manager.todaysStepsSubject());
    NotificationRequest earlier;
    earlier.identifier = QStringLiteral("earlier");
    earlier.content.body = QStringLiteral("an earlier milestone");
    // Put there to be replaced: when a milestone is posted this request must be gone, and when
    // none is, it must be the only one ever added.
    health.notifications().add(earlier);

    const StepRecord record = StepRecord::make(c.stepCount, StepRecord::Category::today, c.goal,
                                               test::at("2024-03-15T00:00:00Z"));
    manager.checkProgressMilestone(record);
    HealthFixture::settle();

    // The recorder gets the subject's current value on subscribing, so 1 means nothing was
    // published and 2 means the record was.
    EXPECT_EQ(todays.count(), c.published ? 2u : 1u);
    if (c.published) {
        EXPECT_EQ(todays.last(), record);
    }
    const auto& posted = health.notifications().pendingRequests();
    if (c.postedBody) {
        ASSERT_EQ(posted.size(), 1) << "the earlier notification is removed first";
        EXPECT_EQ(posted.first().content.title, QStringLiteral("Dorez Vorn"));
        EXPECT_EQ(posted.first().content.body, *c.postedBody);
        EXPECT_EQ(posted.first().identifier.size(), 36);
        EXPECT_TRUE(posted.first().content.userInfo.isEmpty());
    } else {
        // Looks at the added requests, not the pending ones, because they form a history that also
        // keeps requests removed later.
        EXPECT_EQ(health.notifications().addedRequests().size(), 1) << "nothing new is posted";
    }
    EXPECT_EQ(health.analytics().count(AnalyticsEvent::goalAchieved), c.goalAchieved ? 1 : 0);
}

// The percentage is steps times 100 over the goal with the fraction cut off: 10050 of 10000 is
// 100.5 and counts as 100, while 4999 is 49.99 and counts as 49, where rounding would give 50. In
// the same way 40 steps are 0, 9800 of 14000 are 70 and 5700 of 6000 are 95. A goal of 0 gives the
// same message as 0 percent. The function at the end turns each row's name into the test's name,
// so names must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, HealthMilestones,
    ::testing::Values(
        MilestoneCase{"HalfInTheBackground", 5000, 10000, false, 1, QStringLiteral("Half is done"), true, false},
        MilestoneCase{"GoalInTheForegroundPostsNothingButCounts", 10000, 10000, true, 1, std::nullopt, true, true},
        MilestoneCase{"HundredAndAHalfIsHundred", 10050, 10000, false, 1, QStringLiteral("You achieved your goal"),
                      true, true},
        MilestoneCase{"HundredAndOneIsNone", 10100, 10000, false, 1, std::nullopt, false, false},
        MilestoneCase{"FortyStepsIsTheStart", 40, 10000, false, 1, QStringLiteral("Notification benefits of walking"),
                      true, false},
        MilestoneCase{"FortyNineIsNone", 4999, 10000, false, 1, std::nullopt, false, false},
        MilestoneCase{"FiftyOneIsNone", 5100, 10000, false, 1, std::nullopt, false, false},
        MilestoneCase{"AlmostHalfway", 4500, 10000, false, 1, QStringLiteral("Almost halfway through"), true, false},
        MilestoneCase{"FinishLine", 9800, 14000, false, 1, QStringLiteral("Notification finish line"), true, false},
        MilestoneCase{"CloseToTheGoal", 5700, 6000, false, 1, QStringLiteral("Notification close to the goal"), true,
                      false},
        MilestoneCase{"SettingAbsentPostsNothing", 5000, 10000, false, std::nullopt, std::nullopt, true, false},
        MilestoneCase{"SettingTwoPostsNothing", 10000, 10000, false, 2, std::nullopt, true, true},
        MilestoneCase{"GoalZeroIsTheStart", 300, 0, false, 1, QStringLiteral("Notification benefits of walking"),
                      true, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(HealthMilestones, NoRecordChecksNothing) {
    HealthFixture health;
    // Notifications are switched on, so the missing record is what keeps the list empty.
    health.defaults().set(StoredKeys::notifications, qint64(1));
    const test::Recorder todays(health.manager().todaysStepsSubject());
    health.manager().checkProgressMilestone(std::nullopt);
    HealthFixture::settle();
    EXPECT_EQ(todays.count(), 1u);
    EXPECT_TRUE(health.notifications().addedRequests().isEmpty());
}

TEST(HealthMilestones, TheDayEndCountIsSentWithTheMilestoneEvenInTheForeground) {
    HealthFixture health({.now = "2024-03-15T23:30:00Z"});
    test::FocusedWindow window;
    ASSERT_TRUE(window.hasFocus());
    // 9500 of 10000 is 95 percent, a milestone, checked at 23:30 on the record's own day.
    health.manager().checkProgressMilestone(
        StepRecord::make(9500, StepRecord::Category::today, 10000, test::at("2024-03-15T00:00:00Z")));
    HealthFixture::settle();
    ASSERT_EQ(health.analytics().count(AnalyticsEvent::stepsNumber), 1);
    // Reads the latest event, which is the step count here: 95 percent is short of the goal, so no
    // goal event follows it.
    const auto& parameters = health.analytics().sent().back().parameters;
    ASSERT_TRUE(parameters);
    EXPECT_EQ(parameters->at(AnalyticsParameter::stepNumber), AnalyticsProperty(9500));
    EXPECT_TRUE(health.notifications().addedRequests().isEmpty());
}

TEST(HealthMilestones, EachObservedWriteOfTodaysStepsIsChecked) {
    HealthFixture health;
    health.defaults().set(StoredKeys::notifications, qint64(1));
    // Stored before the observer starts, so its first firing already finds 5000 steps, half of the
    // goal, and posts the first notification.
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 5000);
    HealthKitManager& manager = health.manager();
    manager.startObservingSteps();  // the observer also fires once when it starts
    ASSERT_TRUE(waitUntil([&] { return health.notifications().addedRequests().size() == 1; }));
    EXPECT_EQ(health.notifications().addedRequests().last().content.body, QStringLiteral("Half is done"));
    EXPECT_EQ(manager.todaysStepsSubject().value()->stepCount, 5000);

    // Another app writes: 70 %.
    health.addSteps("2024-03-15T09:00:00Z", "2024-03-15T10:00:00Z", 2000);
    ASSERT_TRUE(waitUntil([&] { return health.notifications().addedRequests().size() == 2; }));
    EXPECT_EQ(health.notifications().addedRequests().last().content.body, QStringLiteral("Notification finish line"));
    // Two requests were added but one is pending, because each new milestone removes the one
    // before it.
    EXPECT_EQ(health.notifications().pendingRequests().size(), 1);
    EXPECT_EQ(manager.todaysStepsSubject().value()->stepCount, 7000);

    // Steps of yesterday are outside the observer's day: checked, today's 70 % would notify
    // again before the 95 % that a later write of today brings.
    health.addSteps("2024-03-14T09:00:00Z", "2024-03-14T10:00:00Z", 2000);
    health.addSteps("2024-03-15T10:00:00Z", "2024-03-15T10:20:00Z", 2500);
    // The 7000 and 2500 steps make 9500, which is 95 percent. The wait accepts three or more and
    // the next line demands exactly three, so an extra notification for yesterday's write shows up
    // as a wrong count and not as a wait that runs out.
    ASSERT_TRUE(waitUntil([&] { return health.notifications().addedRequests().size() >= 3; }));
    EXPECT_EQ(health.notifications().addedRequests().size(), 3);
    EXPECT_EQ(health.notifications().addedRequests().last().content.body,
              QStringLiteral("Notification close to the goal"));
}

TEST(HealthMilestones, TheObserverMovesToTheNextDayAtMidnight) {
    // A millisecond before local midnight the renewal is due at once; the clock is on the next
    // day before the event loop runs it.
    HealthFixture health({.now = "2024-03-15T23:59:59.999+01:00", .zone = "Europe/Berlin"});
    health.defaults().set(StoredKeys::notifications, qint64(1));
    HealthKitManager& manager = health.manager();
    manager.startObservingSteps();
    // Kept from before the clock moves, so that the wait below can tell the renewed observer from
    // this one.
    const auto firstDay = manager.stepsObserverQuery();
    // One o'clock on the new day, so the steps written below, from 00:10 to 00:40, lie in the past
    // and belong to that day.
    health.clock().setNow(test::at("2024-03-16T01:00:00+01:00"));

    ASSERT_TRUE(waitUntil([&] { return manager.stepsObserverQuery() != firstDay; }));
    HealthFixture::settle();
    health.addSteps("2024-03-16T00:10:00+01:00", "2024-03-16T00:40:00+01:00", 5000);
    // The new observer's first delivery runs on the store's own threads; when it comes after the
    // write it sees the same 5000 steps as the write's delivery, and the milestone is posted twice.
    ASSERT_TRUE(waitUntil([&] { return !health.notifications().addedRequests().isEmpty(); }));
    HealthFixture::settle();
    // One or two requests may have been added, depending on the timing described above, so each is
    // checked by its text and their number is left open.
    for (const auto& request : health.notifications().addedRequests())
        EXPECT_EQ(request.content.body, QStringLiteral("Half is done"));
    // Holds in both cases, because a second post removes the first.
    EXPECT_EQ(health.notifications().pendingRequests().size(), 1);

    // Switching reading off ends the renewals with the observer.
    manager.setAppleHealthReading(false);
    HealthFixture::settle();
    EXPECT_EQ(manager.stepsObserverQuery(), nullptr);
}

} // namespace
} // namespace dv
