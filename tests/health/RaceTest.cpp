// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a real store cannot be made to do on cue: answer late, twice, never, or out of order.
#include "support/HealthFixture.h"

#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"
#include "health/GatedStores.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::GatedStore;
using test::HealthFixture;
using test::HeldStore;
using test::managerOver;

// What the manager publishes for the records' period: steps, distance and energy.
struct Published {
    explicit Published(HealthKitManager& manager)
        : steps(manager.stepsForCurrentRecordTypeSubject()),
          distance(manager.distanceWalkedForCurrentRecordTypeSubject()),
          energy(manager.caloriesBurtnForCurrentRecordTypeSubject()) {}
    const test::Recorder<std::optional<PeriodRecords>> steps;
    const test::Recorder<std::optional<double>> distance;
    const test::Recorder<std::optional<double>> energy;
};

TEST(HealthLoads, SwitchingReadingOffDuringALoadDropsWhatThatLoadFound) {
    HealthFixture health;
    const auto store = std::make_shared<GatedStore>();
    const auto manager = managerOver(store);
    const Published published(*manager);

    manager->setLastSentCategory(StepRecord::Category::weekly);
    QFuture<void> load = manager->fetchRecords(StepRecord::Category::weekly, true);
    store->waitForWaiter();  // the load's first query is out
    manager->setAppleHealthReading(false);  // refreshes without user-entered samples
    ASSERT_TRUE(test::waitUntil([&] { return published.steps.count() == 2 && published.energy.count() == 2; }));
    store->open();
    load.waitForFinished();
    HealthFixture::settle();

    ASSERT_EQ(published.steps.count(), 2u) << "the initial none and the refresh";
    ASSERT_TRUE(published.steps.last().has_value());
    ASSERT_EQ(published.steps.last()->records.size(), 1);
    EXPECT_EQ(published.steps.last()->records.first().stepCount, 60);
    EXPECT_EQ(published.steps.last()->records.first().recordType, StepRecord::Category::weekly);
    EXPECT_EQ(published.steps.last()->category, StepRecord::Category::weekly);
    EXPECT_EQ(published.distance.values(), (std::vector<std::optional<double>>{std::nullopt, 0.06}));
    EXPECT_EQ(published.energy.values(), (std::vector<std::optional<double>>{std::nullopt, 60.0}));
}

// Picking one period and then another quickly: whichever load answers first, only the records
// of the period asked for last are published, and `lastSentCategory` names them.
TEST(HealthLoads, TheLoadAskedForLastWinsWhicheverAnswersFirst) {
    for (const bool newerAnswersFirst : {true, false}) {
        SCOPED_TRACE(newerAnswersFirst ? "the yearly load answers first" : "the weekly load answers first");
        HealthFixture health;
        const auto store = std::make_shared<HeldStore>();
        const auto manager = managerOver(store);
        const Published published(*manager);

        manager->setLastSentCategory(StepRecord::Category::weekly);
        QFuture<void> weekly = manager->fetchRecords(StepRecord::Category::weekly, true);
        ASSERT_TRUE(store->waitForArrivals(1));  // query 0: the weekly distance
        manager->setLastSentCategory(StepRecord::Category::yearly);
        QFuture<void> yearly = manager->fetchRecords(StepRecord::Category::yearly, true);
        ASSERT_TRUE(store->waitForArrivals(2));  // query 1: the yearly distance
        if (newerAnswersFirst) {
            store->answer({1, 2, 3}, 12);
            yearly.waitForFinished();
            store->answer({0, 4, 5}, 7);
            weekly.waitForFinished();
        } else {
            store->answer({0, 2, 3}, 7);
            weekly.waitForFinished();
            store->answer({1, 4, 5}, 12);
            yearly.waitForFinished();
        }
        HealthFixture::settle();

        ASSERT_EQ(published.steps.count(), 2u) << "the initial none and the yearly records only";
        ASSERT_TRUE(published.steps.last().has_value());
        ASSERT_EQ(published.steps.last()->records.size(), 1);
        EXPECT_EQ(published.steps.last()->records.first().stepCount, 12);
        EXPECT_EQ(published.steps.last()->records.first().recordType, StepRecord::Category::yearly);
        EXPECT_EQ(published.steps.last()->category, StepRecord::Category::yearly);
        EXPECT_EQ(manager->lastSentCategory(), StepRecord::Category::yearly);
        EXPECT_EQ(published.distance.values(), (std::vector<std::optional<double>>{std::nullopt, 0.012}));
        EXPECT_EQ(published.energy.values(), (std::vector<std::optional<double>>{std::nullopt, 12.0}));
    }
}

TEST(HealthLoads, AnOlderLoadOfTodayThatAnswersLastIsDropped) {
    HealthFixture health;
    const auto store = std::make_shared<HeldStore>();
    const auto manager = managerOver(store);
    const test::Recorder today(manager->todaysStepsSubject());

    QFuture<void> older = manager->fetchTodaysSteps(true);
    ASSERT_TRUE(store->waitForArrivals(1));
    QFuture<void> newer = manager->fetchTodaysSteps(true);
    store->answer({1}, 300);
    newer.waitForFinished();
    store->answer({0}, 200);
    older.waitForFinished();
    HealthFixture::settle();

    ASSERT_EQ(today.count(), 2u) << "the initial none and the newer load's record";
    ASSERT_TRUE(today.last().has_value());
    EXPECT_EQ(today.last()->stepCount, 300);
}

TEST(HealthLoads, TheStoresHandlerResumesALoadOnceEvenWhenCalledTwiceOrNever) {
    HealthFixture health;
    for (const auto answer : {GatedStore::Answer::twice, GatedStore::Answer::never}) {
        const auto store = std::make_shared<GatedStore>(answer);
        store->open();
        const auto manager = managerOver(store);
        manager->fetchTodaysSteps(true).waitForFinished();
        const auto today = manager->todaysStepsSubject().value();
        if (answer == GatedStore::Answer::twice) {
            ASSERT_TRUE(today) << "the first answer counts";
            EXPECT_EQ(today->stepCount, 100);
        } else {
            EXPECT_EQ(today, std::nullopt) << "a query dropped unanswered loads nothing, and does not hang";
        }
        HealthFixture::settle();
    }
}

} // namespace
} // namespace dv
