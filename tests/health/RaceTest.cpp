// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a real store cannot be made to do on cue: answer late, twice, never, or out of order.
#include "support/HealthFixture.h"

#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"
#include "container/InjectedValues.h"
#include "notifications/LocalNotificationManager.h"

#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <thread>

namespace dv {
namespace {

using test::HealthFixture;

// One bucket at the window's start, of the same sum for every query.
class OneBucket final : public StatisticsCollection {
public:
    OneBucket(QuantityType type, double sum) : type_(type), sum_(sum) {}
    std::optional<HealthError> enumerateStatistics(const QDateTime& from, const QDateTime&,
                                                   const std::function<void(const Statistics&)>& block) const override {
        block(Statistics(from, from.addDays(1), Quantity(type_.canonicalUnit(), sum_)));
        return std::nullopt;
    }

private:
    QuantityType type_;
    double sum_;
};

// What these loads do not exercise: every type exists and is readable, nothing is observed.
class ReadableStore : public HealthStore {
public:
    bool isHealthDataAvailable() const override { return true; }
    std::optional<QuantityType> quantityType(const QString& identifier) const override {
        return QuantityType::forIdentifier(identifier);
    }
    HKAuthorizationStatus authorizationStatus(const QuantityType&) const override {
        return HKAuthorizationStatus::sharingAuthorized;
    }
    void getRequestStatusForAuthorization(const std::vector<QuantityType>&, RequestStatusCompletion completion) override {
        completion(HKAuthorizationRequestStatus::unnecessary, std::nullopt);
    }
    void requestAuthorization(const std::vector<QuantityType>&, AuthorizationCompletion completion) override {
        completion(true, std::nullopt);
    }
    void stop(const std::shared_ptr<HealthQuery>& query) override { query->deactivate(); }
    void enableBackgroundDelivery(const QuantityType&, UpdateFrequency, DeliveryCompletion) override {}
};

// Queries that count user-entered samples hold 100 steps (or metres, or kilocalories), the
// others 60. Queries that count them wait at the gate until it opens.
class GatedStore final : public ReadableStore {
public:
    enum class Answer { once, twice, never };

    explicit GatedStore(Answer answer = Answer::once) : answer_(answer) {}
    ~GatedStore() override {
        open();
        for (std::thread& thread : threads_)
            thread.join();
    }

    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    // Blocks until a query that counts user-entered samples waits at the gate.
    void waitForWaiter() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_ > 0; });
    }

    void execute(const std::shared_ptr<HealthQuery>& query) override {
        auto statistics = std::dynamic_pointer_cast<StatisticsCollectionQuery>(query);
        if (!statistics || !statistics->markExecuted())
            return;
        std::lock_guard lock(mutex_);
        threads_.emplace_back([this, statistics]() mutable { answer(std::move(statistics)); });
    }

private:
    void answer(std::shared_ptr<StatisticsCollectionQuery> query) {
        const bool countsUserEntered = !query->predicate().has_value();
        if (countsUserEntered) {
            std::unique_lock lock(mutex_);
            ++waiting_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
        }
        if (answer_ == Answer::never)
            return;  // the query, and its handler, are dropped unanswered
        const auto collection = std::make_shared<OneBucket>(query->quantityType(), countsUserEntered ? 100 : 60);
        const int calls = answer_ == Answer::twice ? 2 : 1;
        for (int call = 0; call < calls; ++call)
            query->initialResultsHandler()(*query, call == 0 ? collection : nullptr, std::nullopt);
    }

    Answer answer_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    int waiting_ = 0;
    std::vector<std::thread> threads_;
};

// Holds every query until the test answers it, so loads can finish in any order.
class HeldStore final : public ReadableStore {
public:
    void execute(const std::shared_ptr<HealthQuery>& query) override {
        auto statistics = std::dynamic_pointer_cast<StatisticsCollectionQuery>(query);
        if (!statistics || !statistics->markExecuted())
            return;
        {
            std::lock_guard lock(mutex_);
            held_.push_back(std::move(statistics));
        }
        arrived_.notify_all();
    }

    // Answers the queries with these numbers of arrival (from 0), one after another, each with
    // one bucket of `sum`; waits for each to arrive. A load sends its next query only once the
    // one before is answered.
    void answer(std::initializer_list<std::size_t> arrivals, double sum) {
        for (const std::size_t arrival : arrivals) {
            std::shared_ptr<StatisticsCollectionQuery> query;
            {
                std::unique_lock lock(mutex_);
                ASSERT_TRUE(arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return held_.size() > arrival; }))
                    << "query " << arrival << " never came";
                query = held_[arrival];
            }
            query->initialResultsHandler()(*query, std::make_shared<OneBucket>(query->quantityType(), sum),
                                           std::nullopt);
        }
    }
    // Waits until `count` queries have arrived; false when they do not.
    [[nodiscard]] bool waitForArrivals(std::size_t count) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return held_.size() >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::shared_ptr<StatisticsCollectionQuery>> held_;
};

std::shared_ptr<HealthKitManager> managerOver(std::shared_ptr<HealthStore> store) {
    const auto storage = InjectedValues::userDefaults().get();
    auto manager = HealthKitManager::create(
        std::move(store),
        std::make_shared<LocalNotificationManager>(InjectedValues::notificationCenter().get(), storage), storage);
    InjectedValues::healthKitManager().set(manager);
    return manager;
}

// What the manager publishes for the records' period: steps, distance and energy.
struct Published {
    explicit Published(HealthKitManager& manager)
        : steps(manager.stepsForCurrentRecordTypeSubject()),
          distance(manager.distanceWalkedForCurrentRecordTypeSubject()),
          energy(manager.caloriesBurtnForCurrentRecordTypeSubject()) {}
    const test::Recorder<std::optional<QList<StepRecord>>> steps;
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
    ASSERT_EQ(published.steps.last()->size(), 1);
    EXPECT_EQ(published.steps.last()->first().stepCount, 60);
    EXPECT_EQ(published.steps.last()->first().recordType, StepRecord::Category::weekly);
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
        ASSERT_EQ(published.steps.last()->size(), 1);
        EXPECT_EQ(published.steps.last()->first().stepCount, 12);
        EXPECT_EQ(published.steps.last()->first().recordType, StepRecord::Category::yearly);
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
