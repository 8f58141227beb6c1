// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Records, totals and query windows of the health-kit manager over the real store.
#include "support/HealthFixture.h"

#include "activity/GoalManager.h"
#include "activity/StoredKeys.h"
#include "activity/UnitManager.h"
#include "activity/UserDefaults.h"
#include "container/InjectedValues.h"
#include "platform/clock/Clock.h"

#include <QSet>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dv {
namespace {

using test::HealthFixture;
using test::startTexts;
using test::stepCounts;
using ::testing::ElementsAre;

// The sample of 9 March ends at 08:30, before the window's start at 10:30, yet its 1009 steps must
// appear, since the load counts the whole day that holds the start. The sample of 8 March would
// give an eighth record if the window reached too far back.
TEST(HealthRecords, WeeklyHasADailyBucketFromTheDayHoldingTheMomentSixDaysBack) {
    HealthFixture health;  // now: 2024-03-15T10:30Z, UTC
    health.addSteps("2024-03-08T09:00:00Z", "2024-03-08T09:30:00Z", 999);  // before the window
    for (int day = 9; day <= 15; ++day) {
        const QByteArray start = QStringLiteral("2024-03-%1T08:00:00Z").arg(day, 2, 10, QLatin1Char('0')).toLatin1();
        const QByteArray end = QStringLiteral("2024-03-%1T08:30:00Z").arg(day, 2, 10, QLatin1Char('0')).toLatin1();
        health.addSteps(start.constData(), end.constData(), 1000 + day);
    }

    const QList<StepRecord> records = health.loadRecords(StepRecord::Category::weekly);
    // The window starts 2024-03-09T10:30; its bucket is the whole of 9 March.
    EXPECT_THAT(startTexts(records),
                ElementsAre("2024-03-09T00:00:00+00:00", "2024-03-10T00:00:00+00:00", "2024-03-11T00:00:00+00:00",
                            "2024-03-12T00:00:00+00:00", "2024-03-13T00:00:00+00:00", "2024-03-14T00:00:00+00:00",
                            "2024-03-15T00:00:00+00:00"));
    EXPECT_THAT(stepCounts(records), ElementsAre(1009, 1010, 1011, 1012, 1013, 1014, 1015));
    // The set drops repeated ids, so seven entries for seven records prove them distinct.
    QSet<QString> ids;
    for (const StepRecord& record : records) {
        EXPECT_EQ(record.recordType, StepRecord::Category::weekly);
        EXPECT_EQ(record.goal, 10000);
        ids.insert(record.id);
    }
    EXPECT_EQ(ids.size(), 7) << "every record has its own id";
}

// "Nothing" has distinct forms: none before the first load, an empty list with totals of 0.0 after
// a load of a period without samples, and none from a load of today without steps. The first check
// therefore has to come before any load.
TEST(HealthRecords, ADayWithoutStepsLeavesAGapAndNoStepsAtAllAnEmptyList) {
    HealthFixture health;
    EXPECT_FALSE(health.manager().stepsForCurrentRecordTypeSubject().value().has_value()) << "nothing loaded yet";
    health.loadRecords(StepRecord::Category::weekly);
    const auto empty = health.manager().stepsForCurrentRecordTypeSubject().value();
    ASSERT_TRUE(empty.has_value()) << "no buckets give an empty list, not none";
    EXPECT_TRUE(empty->records.isEmpty());
    EXPECT_EQ(empty->category, StepRecord::Category::weekly) << "an empty list still names its period";
    EXPECT_EQ(health.manager().distanceWalkedForCurrentRecordTypeSubject().value(), 0.0);
    EXPECT_EQ(health.manager().caloriesBurtnForCurrentRecordTypeSubject().value(), 0.0);
    EXPECT_EQ(health.loadToday(), std::nullopt);

    // 14 March lies between the two samples and gets no record, so a position in the list does not
    // stand for a day; the record's start does.
    health.addSteps("2024-03-13T08:00:00Z", "2024-03-13T09:00:00Z", 500);
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 700);
    EXPECT_THAT(startTexts(health.loadRecords(StepRecord::Category::weekly)),
                ElementsAre("2024-03-13T00:00:00+00:00", "2024-03-15T00:00:00+00:00"));
}

// Truncation happens in each bucket after the split, so the 15 steps show as 7 + 7 = 14. The first
// sample ends exactly at 09:00 and opens no bucket for that hour.
TEST(HealthRecords, HourlySumsSplitSamplesByTimeAndAreTruncated) {
    HealthFixture health;
    // 15 steps over 07:00–09:00: 7.5 in each hour.
    health.addSteps("2024-03-15T07:00:00Z", "2024-03-15T09:00:00Z", 15);
    health.addSteps("2024-03-15T10:00:00Z", "2024-03-15T10:10:00Z", 3.99);
    const QList<StepRecord> records = health.loadRecords(StepRecord::Category::hourly);
    EXPECT_THAT(startTexts(records),
                ElementsAre("2024-03-15T07:00:00+00:00", "2024-03-15T08:00:00+00:00", "2024-03-15T10:00:00+00:00"));
    EXPECT_THAT(stepCounts(records), ElementsAre(7, 7, 3));
}

// With today on the 15th, each bucket runs from the 15th to the 14th of the next month: 20 April
// 2023 falls into the one from 15 April, 14 March 2024 into the one from 15 February. Months
// without steps give no record, which leaves three.
TEST(HealthRecords, YearlyRecordsCarryThirtyDailyGoalsAndStartOnTodaysDayOfTheMonth) {
    HealthFixture health;
    health.addSteps("2023-04-20T12:00:00Z", "2023-04-20T13:00:00Z", 4000);  // in the oldest bucket
    health.addSteps("2024-03-14T12:00:00Z", "2024-03-14T13:00:00Z", 5000);  // before today's bucket
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 6000);
    const auto goalManager = InjectedValues::goalManager().get();
    // The factor is thirty whatever the month's length: 6000, 10000 and 14000 a day give 180000,
    // 300000 and 420000. Goal::high has to stay last, because the check after the loop expects its
    // daily 14000.
    for (const auto& [goal, expected] : {std::pair{Goal::light, 180000.0}, std::pair{Goal::recommended, 300000.0},
                                         std::pair{Goal::high, 420000.0}}) {
        goalManager->setGoal(goal);
        const QList<StepRecord> records = health.loadRecords(StepRecord::Category::yearly);
        EXPECT_THAT(startTexts(records), ElementsAre("2023-04-15T00:00:00+00:00", "2024-02-15T00:00:00+00:00",
                                                     "2024-03-15T00:00:00+00:00"));
        EXPECT_THAT(stepCounts(records), ElementsAre(4000, 5000, 6000));
        for (const StepRecord& record : records)
            EXPECT_EQ(record.goal, expected) << rawValue(goal).toStdString();
    }
    // Today's record keeps the daily goal.
    EXPECT_EQ(health.loadToday()->goal, 14000);
}

TEST(HealthRecords, UserEnteredStepsCountOnlyWhileReadingIsOn) {
    HealthFixture health;
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T08:30:00Z", 1200);
    // This sample has zero length, from 09:00 to 09:00, and still counts in full: 1200 + 800 =
    // 2000.
    health.addSteps("2024-03-15T09:00:00Z", "2024-03-15T09:00:00Z", 800, /*userEntered=*/true);
    EXPECT_EQ(health.loadToday()->stepCount, 2000);
    // The setting is written straight to the defaults, with no call on the manager, so the next
    // load has to pick it up by itself.
    health.defaults().set(StoredKeys::appleHealthReadingEnabled, false);
    EXPECT_EQ(health.loadToday()->stepCount, 1200);
    EXPECT_THAT(stepCounts(health.loadRecords(StepRecord::Category::weekly)), ElementsAre(1200));
}

TEST(HealthRecords, DistanceIsInMilesOrKilometresByTheUnitAtLoadTimeAndEnergyInKilocalories) {
    HealthFixture health;
    // 1609.344 metres are one mile, so two such days make 2.0 miles or 3.218688 km, and today
    // alone 1.609344 km.
    health.addDistance("2024-03-14T08:00:00Z", "2024-03-14T09:00:00Z", 1609.344);
    health.addDistance("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 1609.344);
    health.addEnergy("2024-03-14T08:00:00Z", "2024-03-14T09:00:00Z", 120.5);
    health.addEnergy("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 80.25);
    const auto unitManager = InjectedValues::unitManager().get();

    unitManager->setUnit(Unit::inch);
    health.loadRecords(StepRecord::Category::weekly);
    EXPECT_DOUBLE_EQ(*health.manager().distanceWalkedForCurrentRecordTypeSubject().value(), 2.0);
    EXPECT_DOUBLE_EQ(*health.manager().caloriesBurtnForCurrentRecordTypeSubject().value(), 200.75);

    unitManager->setUnit(Unit::cm);
    health.loadRecords(StepRecord::Category::weekly);
    EXPECT_DOUBLE_EQ(*health.manager().distanceWalkedForCurrentRecordTypeSubject().value(), 3.218688);
    health.loadRecords(StepRecord::Category::today);
    EXPECT_DOUBLE_EQ(*health.manager().distanceWalkedForCurrentRecordTypeSubject().value(), 1.609344);
    EXPECT_DOUBLE_EQ(*health.manager().caloriesBurtnForCurrentRecordTypeSubject().value(), 80.25);
}

TEST(HealthRecords, RecordsAreSentBetweenDistanceAndEnergy) {
    HealthFixture health;
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T08:30:00Z", 100);
    std::vector<std::string> order;
    // The lock lets the sinks append from whichever thread publishes. The final check reads the
    // list without it, so all three values must have been delivered when loadRecords returns.
    std::mutex mutex;
    const auto note = [&](std::string name) {
        std::lock_guard lock(mutex);
        order.push_back(std::move(name));
    };
    HealthKitManager& manager = health.manager();
    // Without dropFirst, the value each subject already holds would add a name before the load
    // begins. The subscriptions are declared after the list, the mutex and the lambda they refer
    // to, and so are destroyed before them.
    const Cancellable distance =
        manager.distancePublisher().sink([&](const auto&) { note("distance"); }, SinkOptions{.dropFirst = true});
    const Cancellable steps = manager.stepsForCurrentRecordTypeSubject().sink([&](const auto&) { note("steps"); },
                                                                              SinkOptions{.dropFirst = true});
    const Cancellable energy = manager.caloriesBurtnForCurrentRecordTypeSubject().sink(
        [&](const auto&) { note("energy"); }, SinkOptions{.dropFirst = true});
    health.loadRecords(StepRecord::Category::today);
    EXPECT_THAT(order, ElementsAre("distance", "steps", "energy"));
}

// The user's day, not the UTC day: west and east of UTC, buckets start at local midnight.
struct ZoneCase {
    const char* zone;
    const char* now;
    const char* lastEvening;  // yesterday 23:30 local
    const char* justAfterMidnight;  // today 00:30 local
    const char* lastOfFebruary;  // 29 February 20:00 local
    const char* firstOfMarch;  // 1 March 00:30 local
    const char* todayStart;
    const char* monthStart;

    // GoogleTest finds this function by argument-dependent lookup and prints the zone for a
    // failing case; without it the struct would be shown as raw bytes.
    friend void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.zone; }
};

// Holds no HealthFixture, because that takes the clock and zone at construction; the test body
// builds it from the parameter.
class HealthRecordsInZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(HealthRecordsInZone, DaysAndMonthsFollowTheUsersCalendar) {
    const ZoneCase& zone = GetParam();
    HealthFixture health({.now = zone.now, .zone = zone.zone});
    // Samples on either side of a local midnight share a UTC day here. In Los Angeles 23:30 on 4
    // March is 07:30 UTC on the 5th and 00:30 is 08:30 UTC that same day; in Tokyo both fall on 4
    // March in UTC. Buckets cut by UTC would merge 100 and 200 into 300.
    health.addStepsAt(zone.lastEvening, 100);
    health.addStepsAt(zone.justAfterMidnight, 200);
    health.addStepsAt(zone.lastOfFebruary, 40);
    health.addStepsAt(zone.firstOfMarch, 30);

    const auto today = health.loadToday();
    ASSERT_TRUE(today);
    EXPECT_EQ(today->stepCount, 200);
    EXPECT_EQ(startTexts({*today}), QStringList{zone.todayStart});

    const QList<StepRecord> month = health.loadRecords(StepRecord::Category::monthly);
    ASSERT_FALSE(month.isEmpty());
    EXPECT_EQ(startTexts({month.first()}).first(), zone.monthStart);
    EXPECT_THAT(stepCounts(month), ElementsAre(30, 100, 200)) << "29 February is not part of March";

    // From 28 February 10:30 local: the last of February has a bucket of its own.
    const QList<StepRecord> week = health.loadRecords(StepRecord::Category::weekly);
    EXPECT_THAT(stepCounts(week), ElementsAre(40, 30, 100, 200));
    ASSERT_FALSE(week.isEmpty());
    EXPECT_EQ(startTexts(week).last(), zone.todayStart);
}

INSTANTIATE_TEST_SUITE_P(
    WestAndEast, HealthRecordsInZone,
    ::testing::Values(ZoneCase{"America/Los_Angeles", "2024-03-05T10:30:00-08:00", "2024-03-04T23:30:00-08:00",
                               "2024-03-05T00:30:00-08:00", "2024-02-29T20:00:00-08:00", "2024-03-01T00:30:00-08:00",
                               "2024-03-05T00:00:00-08:00", "2024-03-01T00:00:00-08:00"},
                      ZoneCase{"Asia/Tokyo", "2024-03-05T10:30:00+09:00", "2024-03-04T23:30:00+09:00",
                               "2024-03-05T00:30:00+09:00", "2024-02-29T20:00:00+09:00", "2024-03-01T00:30:00+09:00",
                               "2024-03-05T00:00:00+09:00", "2024-03-01T00:00:00+09:00"}),
    [](const auto& tested) {
        // GoogleTest does not accept a slash in a test name, so "America/Los_Angeles" becomes
        // "America". Names must also be unique within the suite, so a second zone of the same
        // region would clash.
        const std::string zone = tested.param.zone;
        return zone.substr(0, zone.find('/'));
    });

TEST(HealthRecords, BucketsStayOnLocalMidnightAcrossADaylightSavingChange) {
    // Clocks in Berlin go forward at 02:00 on 31 March 2024: that day has 23 hours.
    HealthFixture health({.now = "2024-04-02T12:00:00+02:00", .zone = "Europe/Berlin"});
    // Three samples fall on 31 March, hence the 30. A bucket of a fixed 24 hours from its midnight
    // would end at 01:00 on 1 April, take in the sample of 00:30 and show 40.
    for (const char* moment : {"2024-03-27T00:30:00+01:00", "2024-03-28T00:30:00+01:00", "2024-03-29T00:30:00+01:00",
                               "2024-03-30T00:30:00+01:00", "2024-03-31T00:30:00+01:00", "2024-03-31T03:30:00+02:00",
                               "2024-03-31T23:30:00+02:00", "2024-04-01T00:30:00+02:00", "2024-04-02T00:30:00+02:00"})
        health.addStepsAt(moment, 10);
    const QList<StepRecord> week = health.loadRecords(StepRecord::Category::weekly);
    EXPECT_THAT(startTexts(week),
                ElementsAre("2024-03-27T00:00:00+01:00", "2024-03-28T00:00:00+01:00", "2024-03-29T00:00:00+01:00",
                            "2024-03-30T00:00:00+01:00", "2024-03-31T00:00:00+01:00", "2024-04-01T00:00:00+02:00",
                            "2024-04-02T00:00:00+02:00"));
    EXPECT_THAT(stepCounts(week), ElementsAre(10, 10, 10, 10, 30, 10, 10)) << "31 March ends at 24:00 local";

    const QList<StepRecord> year = health.loadRecords(StepRecord::Category::yearly);
    // Today is the 2nd, so the buckets start on the 2nd: the one from 2 March takes in everything
    // up to 1 April across the clock change. Each start carries the offset valid at that midnight.
    EXPECT_THAT(startTexts(year), ElementsAre("2024-03-02T00:00:00+01:00", "2024-04-02T00:00:00+02:00"));

    // The clock goes back into the 23-hour day. The sample of 23:30 lies after this "now": today's
    // record covers the whole day and counts it, while the hourly list has no bucket for it.
    // 03:30+02:00 belongs to the hour that directly follows 01:00+01:00.
    health.clock().setNow(test::at("2024-03-31T20:00:00+02:00"));
    const auto today = health.loadToday();
    ASSERT_TRUE(today);
    EXPECT_EQ(startTexts({*today}), QStringList{"2024-03-31T00:00:00+01:00"});
    EXPECT_EQ(today->stepCount, 30);
    const QList<StepRecord> hours = health.loadRecords(StepRecord::Category::hourly);
    EXPECT_THAT(startTexts(hours), ElementsAre("2024-03-31T00:00:00+01:00", "2024-03-31T03:00:00+02:00"));
}

} // namespace
} // namespace dv
