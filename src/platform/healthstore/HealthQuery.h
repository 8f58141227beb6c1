// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/HealthTypes.h"
#include "platform/healthstore/SamplePredicate.h"

#include <QDateTime>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace dv {

// A query on one quantity type; handed to HealthStore::execute and ended with HealthStore::stop.
// Its handlers run on the store's worker threads.
class HealthQuery {
public:
    virtual ~HealthQuery() = default;
    HealthQuery(const HealthQuery&) = delete;
    HealthQuery& operator=(const HealthQuery&) = delete;

    const QuantityType& quantityType() const { return type_; }
    const std::optional<SamplePredicate>& predicate() const { return predicate_; }

    // True from execute until stop.
    bool isActive() const { return active_.load(); }

    // For stores. Marks the query running; false when it ran before (a query executes once).
    bool markExecuted();
    // Runs a handler call unless the query is stopped; calls of one query never overlap.
    void runIfActive(const std::function<void()>& call);
    // Stops the query; waits for a running call unless called from inside it.
    void deactivate();

protected:
    HealthQuery(QuantityType type, std::optional<SamplePredicate> predicate)
        : type_(type), predicate_(std::move(predicate)) {}

private:
    QuantityType type_;
    std::optional<SamplePredicate> predicate_;
    std::atomic<bool> executed_ = false;
    std::atomic<bool> active_ = false;
    std::mutex callMutex_;
    std::atomic<std::thread::id> callingThread_;
};

// One bucket of a statistics collection.
class Statistics {
public:
    Statistics(QDateTime startDate, QDateTime endDate, std::optional<Quantity> sum)
        : startDate_(std::move(startDate)), endDate_(std::move(endDate)), sum_(sum) {}

    const QDateTime& startDate() const { return startDate_; }
    const QDateTime& endDate() const { return endDate_; }
    // None when no sample lies in the bucket (or the query asked for no sum); 0 is a real sum.
    std::optional<Quantity> sumQuantity() const { return sum_; }

private:
    QDateTime startDate_;
    QDateTime endDate_;
    std::optional<Quantity> sum_;
};

// The buckets of a statistics-collection query, computed as they are enumerated.
class StatisticsCollection {
public:
    virtual ~StatisticsCollection() = default;

    // Calls `block` for every bucket from the one holding `from` to the one holding `to`, oldest
    // first, buckets without samples included. Returns the error that stopped the enumeration.
    [[nodiscard]] virtual std::optional<HealthError>
    enumerateStatistics(const QDateTime& from, const QDateTime& to,
                        const std::function<void(const Statistics&)>& block) const = 0;
};

// Buckets of `intervalComponents` from `anchorDate` (both directions) in the user's calendar,
// each with the de-duplicated sum of the type's samples.
class StatisticsCollectionQuery final : public HealthQuery {
public:
    using ResultsHandler = std::function<void(const StatisticsCollectionQuery&,
                                              std::shared_ptr<const StatisticsCollection>,
                                              std::optional<HealthError>)>;

    StatisticsCollectionQuery(QuantityType type, std::optional<SamplePredicate> predicate, StatisticsOptions options,
                              QDateTime anchorDate, DateComponents intervalComponents)
        : HealthQuery(type, std::move(predicate)), options_(options), anchorDate_(std::move(anchorDate)),
          interval_(intervalComponents) {}

    // Called once, after execute, with the collection or with an error. Set it before execute.
    void setInitialResultsHandler(ResultsHandler handler) { handler_ = std::move(handler); }
    const ResultsHandler& initialResultsHandler() const { return handler_; }

    StatisticsOptions options() const { return options_; }
    const QDateTime& anchorDate() const { return anchorDate_; }
    const DateComponents& intervalComponents() const { return interval_; }

private:
    StatisticsOptions options_;
    QDateTime anchorDate_;
    DateComponents interval_;
    ResultsHandler handler_;
};

// Calls its handler once when executed and then after every committed write (by any process)
// that touches its type and may match its predicate, until stopped.
class ObserverQuery final : public HealthQuery {
public:
    using UpdateHandler = std::function<void(const ObserverQuery&, std::optional<HealthError>)>;

    ObserverQuery(QuantityType type, std::optional<SamplePredicate> predicate, UpdateHandler handler)
        : HealthQuery(type, std::move(predicate)), handler_(std::move(handler)) {}

    const UpdateHandler& updateHandler() const { return handler_; }

private:
    UpdateHandler handler_;
};

} // namespace dv
