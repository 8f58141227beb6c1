// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Health stores whose answers a test holds at a gate: to answer late, twice, never, or out of order.
#include "container/InjectedValues.h"
#include "health/HealthKitManager.h"
#include "platform/healthstore/HealthQuery.h"
#include "platform/healthstore/HealthStore.h"
#include "app/CompositionRoot.h"
#include "support/HealthFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace dv::test {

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

// Holds every statistics query until the test answers it, so loads can finish in any order; the
// steps observer fires when the test says so.
class HeldStore final : public ReadableStore {
public:
    void execute(const std::shared_ptr<HealthQuery>& query) override {
        if (auto observer = std::dynamic_pointer_cast<ObserverQuery>(query)) {
            std::lock_guard lock(mutex_);
            observer_ = std::move(observer);
            return;
        }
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
    // As the store does after a write of steps: the registered observer's update.
    void fireObserver() {
        std::shared_ptr<ObserverQuery> observer;
        {
            std::lock_guard lock(mutex_);
            observer = observer_;
        }
        ASSERT_TRUE(observer) << "no steps observer registered";
        observer->updateHandler()(*observer, std::nullopt);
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
    std::shared_ptr<ObserverQuery> observer_;
};

// The app's manager over `store`, registered in the container (where the screens find it).
inline std::shared_ptr<HealthKitManager> managerOver(std::shared_ptr<HealthStore> store) {
    auto manager = makeHealthKitManager(std::move(store));
    InjectedValues::healthKitManager().set(manager);
    return manager;
}

} // namespace dv::test
