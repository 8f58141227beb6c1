// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/AuthorizationPrompter.h"
#include "platform/healthstore/BucketGrid.h"
#include "platform/healthstore/ChangeWatcher.h"
#include "platform/healthstore/HealthStore.h"
#include "platform/healthstore/SampleWriter.h"

#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace dv {

class Clock;

// The device health store of this platform: one SQLite database (WAL) in the profile folder that
// the app, the command line and importers share, also from several processes at once.
//
// Statistics add samples of several sources without double counting (see CoverageSweep) in
// calendar-correct buckets of the user's zone; observers fire after every committed write of any
// process. Handlers run on the store's own worker threads. A database that cannot be opened makes
// the store unavailable: health data reads as unavailable and every operation reports an error.
class SqliteHealthStore final : public HealthStore {
public:
    SqliteHealthStore(QString databasePath, std::shared_ptr<const Clock> clock,
                      std::shared_ptr<AuthorizationPrompter> prompter);
    ~SqliteHealthStore() override;
    SqliteHealthStore(const SqliteHealthStore&) = delete;
    SqliteHealthStore& operator=(const SqliteHealthStore&) = delete;

    bool isHealthDataAvailable() const override;
    std::optional<QuantityType> quantityType(const QString& identifier) const override;
    HKAuthorizationStatus authorizationStatus(const QuantityType& type) const override;
    void getRequestStatusForAuthorization(const std::vector<QuantityType>& readTypes,
                                          RequestStatusCompletion completion) override;
    void requestAuthorization(const std::vector<QuantityType>& readTypes, AuthorizationCompletion completion) override;
    void execute(const std::shared_ptr<HealthQuery>& query) override;
    void stop(const std::shared_ptr<HealthQuery>& query) override;
    void enableBackgroundDelivery(const QuantityType& type, UpdateFrequency frequency,
                                  DeliveryCompletion completion) override;

    // The store's own operations, for importers, the command line and the Health data window.
    // They run on the caller's thread and throw HealthStoreFailure.

    const QString& databasePath() const { return databasePath_; }
    // Why the store is unavailable; empty while it is available.
    const QString& unavailableReason() const { return unavailableReason_; }
    // The file is there but is no database SQLite can read (overwritten, cut short). The store
    // never writes over it: it stays unavailable until the file is moved aside.
    bool isDamaged() const { return damaged_; }

    // One transaction; see SampleWriter. Writers of this process take turns.
    std::unique_ptr<SampleWriter> beginWrite();
    // Writes the samples in one transaction; returns how many were new.
    qint64 save(const std::vector<QuantitySample>& samples);

    // The type's sources, highest priority first.
    std::vector<SourceSummary> sources(const QuantityType& type) const;
    // Puts the named sources first, in this order; the others follow in the default order. An
    // empty list restores the default order. Names match ignoring differences in spaces; an
    // unknown name is an invalidArgument error.
    void setSourcePriority(const QuantityType& type, const QStringList& names);
    // The merged totals as the store shows them to its owner (the Health data window): every
    // sample counts, whatever this app may read.
    std::shared_ptr<const StatisticsCollection> ownerStatistics(const QuantityType& type, const QDateTime& anchor,
                                                                DateComponents interval) const;
    // Stores an answer as the access sheet would; notDetermined forgets it.
    void setAuthorizationStatus(const QuantityType& type, HKAuthorizationStatus status);
    std::optional<UpdateFrequency> backgroundDeliveryFrequency(const QuantityType& type) const;

private:
    struct ObserverSlot;
    struct Lifetime;

    static void post(const std::weak_ptr<Lifetime>& lifetime, std::function<void(SqliteHealthStore&)> task);
    void post(std::function<void(SqliteHealthStore&)> task);
    std::shared_ptr<const StatisticsCollection> makeCollection(const StatisticsCollectionQuery& query) const;
    static BucketGrid bucketGrid(const QDateTime& anchor, DateComponents interval);
    void startObserving(const std::shared_ptr<ObserverQuery>& query);
    void fire(const std::shared_ptr<ObserverSlot>& slot, std::optional<HealthError> error);
    void deliver(const ObserverSlot& slot, std::optional<HealthError> error) const;
    void onChanges(const std::vector<ChangeWatcher::Change>& changes, bool missedSome);
    void onWatchFailure(const QString& message);
    void storeAnswers(const std::vector<QuantityType>& asked, const std::optional<AuthorizationAnswers>& answers,
                      const AuthorizationCompletion& completion);
    void committed();
    void requireAvailable() const;
    template <typename F>
    auto withConnection(F&& work) const -> decltype(work(std::declval<sqlite::Connection&>()));
    template <typename F>
    void writeTransaction(F&& work);

    QString databasePath_;
    std::shared_ptr<const Clock> clock_;
    std::shared_ptr<AuthorizationPrompter> prompter_;
    std::shared_ptr<sqlite::ConnectionPool> connections_;  // null while unavailable
    QString unavailableReason_;
    bool damaged_ = false;
    std::mutex writeMutex_;

    std::mutex observersMutex_;
    std::vector<std::shared_ptr<ObserverSlot>> observers_;
    std::unique_ptr<ChangeWatcher> watcher_;

    std::shared_ptr<Lifetime> lifetime_;
    QThreadPool workers_;
};

} // namespace dv
