// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a real store cannot be made to do on cue: answer late, twice, never, or out of order.
#include "support/HealthFixture.h"

#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"
#include "health/GatedStores.h"

#include <QThreadPool>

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

// The steps observer's milestone check publishes today's record through the same guard as the
// loads of today: whichever answers first, the record shown is the one of the load asked for
// last, unless that one finds no milestone and has nothing to publish.
struct TodayRaceCase {
    const char* name;
    bool observerAskedFirst;
    double observerSteps;  // the observer's load, against the goal of 10000
    double loadSteps;      // the load of today (fetchTodaysSteps)
    bool newerAnswersFirst;
    int shownSteps;

    friend void PrintTo(const TodayRaceCase& c, std::ostream* out) { *out << c.name; }
};

class TodaysRecordRace : public ::testing::TestWithParam<TodayRaceCase> {};

TEST_P(TodaysRecordRace, TheRecordOfTheLoadAskedForLastIsShown) {
    const TodayRaceCase& c = GetParam();
    HealthFixture health;
    const auto store = std::make_shared<HeldStore>();
    const auto manager = managerOver(store);
    manager->startObservingSteps();
    HealthFixture::settle();
    const test::Recorder today(manager->todaysStepsSubject());

    // Queries arrive in the order the loads are asked for: query 0 is the older load's.
    std::optional<QFuture<void>> load;
    if (c.observerAskedFirst) {
        store->fireObserver();
        ASSERT_TRUE(store->waitForArrivals(1));
        load = manager->fetchTodaysSteps(true);
    } else {
        load = manager->fetchTodaysSteps(true);
        ASSERT_TRUE(store->waitForArrivals(1));
        store->fireObserver();
    }
    ASSERT_TRUE(store->waitForArrivals(2));
    const double olderSteps = c.observerAskedFirst ? c.observerSteps : c.loadSteps;
    const double newerSteps = c.observerAskedFirst ? c.loadSteps : c.observerSteps;
    // Each answer is followed through to the main thread (the milestone check) while the other
    // load still waits for its answer.
    const auto answer = [&](std::size_t arrival, double steps, int stillWaiting) {
        store->answer({arrival}, steps);
        ASSERT_TRUE(test::waitUntil(
            [&] { return QThreadPool::globalInstance()->activeThreadCount() <= stillWaiting; }));
        test::processEvents();
    };
    if (c.newerAnswersFirst) {
        answer(1, newerSteps, 1);
        answer(0, olderSteps, 0);
    } else {
        answer(0, olderSteps, 1);
        answer(1, newerSteps, 0);
    }
    load->waitForFinished();
    HealthFixture::settle();

    ASSERT_TRUE(today.last().has_value());
    EXPECT_EQ(today.last()->stepCount, c.shownSteps);
    EXPECT_EQ(manager->todaysStepsSubject().value()->stepCount, c.shownSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TodaysRecordRace,
    ::testing::Values(
        // The observer's older milestone record answers last: it no longer replaces the newer one.
        TodayRaceCase{"OlderMilestoneAnswersLast", true, 5000, 5200, true, 5200},
        TodayRaceCase{"OlderMilestoneAnswersFirst", true, 5000, 5200, false, 5200},
        // The load of today is older: the observer's newer milestone record stays.
        TodayRaceCase{"OlderLoadAnswersLast", false, 5000, 4800, true, 5000},
        TodayRaceCase{"OlderLoadAnswersFirst", false, 5000, 4800, false, 5000},
        // The newer check finds no milestone (51 %) and publishes nothing: the older load is shown.
        TodayRaceCase{"NewerCheckWithoutMilestoneAnswersFirst", false, 5100, 4800, true, 4800},
        TodayRaceCase{"NewerCheckWithoutMilestoneAnswersLast", false, 5100, 4800, false, 4800}),
    [](const auto& tested) { return std::string(tested.param.name); });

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
