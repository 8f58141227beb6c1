// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/SqliteHealthStore.h"

#include "platform/calendar/Calendar.h"
#include "platform/clock/Clock.h"
#include "platform/concurrency/Tasks.h"
#include "platform/healthstore/BucketGrid.h"
#include "platform/healthstore/HealthStorage.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>

namespace dv {

// Serves queries, observers, access answers and writes from one SQLite database. Work that reports
// through a callback is posted to a small worker pool, while calls that return a value run on the
// caller's thread. Database access leases a pooled connection and turns SQLite errors into
// HealthStoreFailure, and one mutex serializes the writes. Observers are driven by a change
// watcher: its reports are filtered by type and predicate, merged per observer and delivered on a
// worker. A store whose database could not be opened still exists, but has no connection pool and
// reports health data as unavailable.
Q_LOGGING_CATEGORY(lcHealthStore, "dorezvorn.healthstore")

namespace {

constexpr int workerThreads = 4;

HealthStoreFailure failure(HealthError::Code code, const QString& message) {
    return HealthStoreFailure(HealthError{code, message});
}

// Sums are kept to a millionth of the unit, so that float noise from splitting samples never
// turns 2 000 steps into 1 999.999999.
double rounded(double sum) { return std::round(sum * 1e6) / 1e6; }

// Holds only the parameters of the query; the samples are read at each enumeration, so a later
// enumeration sees later writes. It shares ownership of the connection pool and can therefore
// outlive the store.
class SqliteStatisticsCollection final : public StatisticsCollection {
public:
    SqliteStatisticsCollection(std::shared_ptr<sqlite::ConnectionPool> connections, QuantityType type,
                               std::optional<SamplePredicate> predicate, bool countsSamples, BucketGrid grid)
        : connections_(std::move(connections)), type_(type), predicate_(std::move(predicate)),
          countsSamples_(countsSamples), grid_(std::move(grid)) {}

    // Calls the block on the caller's thread while the snapshot is open, so a slow block keeps a
    // connection leased. On a database error, buckets already handed out stay delivered and the
    // error is returned.
    std::optional<HealthError> enumerateStatistics(const QDateTime& from, const QDateTime& to,
                                                   const std::function<void(const Statistics&)>& block) const override {
        if (!from.isValid() || !to.isValid())
            return HealthError{HealthError::Code::invalidArgument, QStringLiteral("invalid enumeration dates")};
        // A reversed range is not an error; it just has no buckets.
        if (to < from)
            return std::nullopt;
        // Both indices are inclusive: 3 and 5 give three buckets, and equal dates give one.
        const qint64 first = grid_.indexContaining(from);
        const qint64 last = grid_.indexContaining(to);
        try {
            // Declared in this order so that the transaction ends before its connection goes back
            // to the pool.
            std::optional<sqlite::ConnectionPool::Lease> connection;
            std::optional<sqlite::Transaction> snapshot;
            std::optional<storage::SourceRanking> ranking;
            // Without samples to count the database is not touched, and each bucket is reported
            // without a sum.
            if (countsSamples_) {
                connection.emplace(connections_->acquire());
                // One read transaction spans the ranking and all buckets, so a write committed
                // halfway through cannot mix old and new sums.
                snapshot.emplace(**connection, sqlite::Transaction::Kind::read);
                ranking = storage::SourceRanking::load(**connection, type_);
            }
            QDateTime start = grid_.start(first);
            for (qint64 index = first; index <= last; ++index) {
                // The end of a bucket is the start of the next one on the grid and is carried over
                // below, so buckets leave no gap and follow the grid even where their lengths
                // differ.
                const QDateTime end = grid_.start(index + 1);
                std::optional<Quantity> sum;
                if (countsSamples_) {
                    const storage::RangeSum range = storage::sumOver(**connection, type_, predicate_, *ranking,
                                                                     toMsecs(start), toMsecs(end));
                    // The sum stays empty when the range has no samples, which keeps "no data"
                    // apart from a sum of 0.
                    if (range.present)
                        sum = Quantity(type_.canonicalUnit(), rounded(range.sum));
                }
                block(Statistics(start, end, sum));
                start = end;
            }
            if (snapshot)
                snapshot->commit();
        } catch (const sqlite::Error& error) {
            return HealthError{HealthError::Code::databaseError, error.message()};
        }
        return std::nullopt;
    }

private:
    std::shared_ptr<sqlite::ConnectionPool> connections_;
    QuantityType type_;
    std::optional<SamplePredicate> predicate_;
    bool countsSamples_;
    BucketGrid grid_;
};

} // namespace

// Shared by the observer list and the posted deliveries, so stop can drop it from the list while a
// delivery is still waiting.
struct SqliteHealthStore::ObserverSlot {
    explicit ObserverSlot(std::shared_ptr<ObserverQuery> observer) : query(std::move(observer)) {}
    std::shared_ptr<ObserverQuery> query;
    // A call is waiting to start; later writes are seen by that call.
    std::atomic<bool> queued = false;
};

// Lets callbacks that may arrive after the store is gone (the prompter's answer) find out.
struct SqliteHealthStore::Lifetime {
    // Guards `closing` and is held while a task is started. Once the destructor has set the flag
    // under this mutex, no further task can reach the pool.
    std::mutex mutex;
    bool closing = false;
    SqliteHealthStore* store = nullptr;
};

// Does not let a database error escape: a failed open leaves connections_ null and keeps the
// reason for later messages.
SqliteHealthStore::SqliteHealthStore(QString databasePath, std::shared_ptr<const Clock> clock,
                                     std::shared_ptr<AuthorizationPrompter> prompter)
    : databasePath_(std::move(databasePath)), clock_(std::move(clock)), prompter_(std::move(prompter)),
      lifetime_(std::make_shared<Lifetime>()) {
    lifetime_->store = this;
    workers_.setMaxThreadCount(workerThreads);
    try {
        // Thrown as a SQLite error so that a missing folder takes the same path as a failed open.
        if (!QDir().mkpath(QFileInfo(databasePath_).absolutePath()))
            throw sqlite::Error(QStringLiteral("cannot create the folder"));
        auto connections = std::make_shared<sqlite::ConnectionPool>(databasePath_);
        // The first connection stays open in the pool: closing the last one checkpoints the
        // write-ahead log to disk and removes it, only for the first query to make it again.
        storage::prepareDatabase(*connections->acquire());
        // Set only after the preparation succeeded, so a non-null pool means a prepared database.
        connections_ = std::move(connections);
    } catch (const sqlite::Error& error) {
        unavailableReason_ = QStringLiteral("%1: %2").arg(databasePath_, error.message());
        damaged_ = sqlite::isDamage(error);
        // Whoever opens a damaged store tells the user, once.
        if (!damaged_)
            qCWarning(lcHealthStore) << "health store unavailable:" << unavailableReason_;
    }
}

// The order matters: refuse new tasks first, then stop the watcher that produces them, then wait
// for those already running, which use this store through a plain pointer.
SqliteHealthStore::~SqliteHealthStore() {
    {
        std::lock_guard lock(lifetime_->mutex);
        lifetime_->closing = true;
    }
    std::unique_ptr<ChangeWatcher> watcher;
    {
        std::lock_guard lock(observersMutex_);
        // Moved out so that it is destroyed without observersMutex_ held. Its callbacks lock that
        // mutex, and waiting for one of them while holding it would deadlock.
        watcher = std::move(watcher_);
    }
    watcher.reset();
    workers_.waitForDone();
}

// Once the store is closing or gone the task is dropped without a sound, so a completion inside it
// is not called.
void SqliteHealthStore::post(const std::weak_ptr<Lifetime>& lifetime, std::function<void(SqliteHealthStore&)> task) {
    const auto alive = lifetime.lock();
    if (!alive)
        return;
    std::lock_guard lock(alive->mutex);
    if (alive->closing)
        return;
    // A plain pointer is enough for the task, because the destructor waits for the pool before the
    // store's members go away.
    SqliteHealthStore* store = alive->store;
    startTask(store->workers_, [store, task = std::move(task)] { task(*store); });
}

void SqliteHealthStore::post(std::function<void(SqliteHealthStore&)> task) { post(lifetime_, std::move(task)); }

void SqliteHealthStore::requireAvailable() const {
    if (!connections_)
        throw failure(HealthError::Code::healthDataUnavailable,
                      QStringLiteral("health data is unavailable (%1)").arg(unavailableReason_));
}

// Takes no write lock and opens no transaction, so reads can run beside a write, and several
// statements in `work` may see different states unless it opens a transaction itself. Failures
// thrown by `work` pass through unchanged.
template <typename F>
auto SqliteHealthStore::withConnection(F&& work) const -> decltype(work(std::declval<sqlite::Connection&>())) {
    requireAvailable();
    try {
        auto connection = connections_->acquire();
        return work(*connection);
    } catch (const sqlite::Error& error) {
        throw failure(HealthError::Code::databaseError, error.message());
    }
}

// Any exception from `work` skips the commit. The mutex is the one a SampleWriter holds, so
// calling this on a thread that still has an open writer would block forever. Observers are not
// notified here; a caller that changes sample data does that afterwards.
template <typename F>
void SqliteHealthStore::writeTransaction(F&& work) {
    requireAvailable();
    {
        std::lock_guard lock(writeMutex_);
        try {
            auto connection = connections_->acquire();
            sqlite::Transaction transaction(*connection, sqlite::Transaction::Kind::write);
            work(*connection);
            transaction.commit();
        } catch (const sqlite::Error& error) {
            throw failure(HealthError::Code::databaseError, error.message());
        }
    }
}

bool SqliteHealthStore::isHealthDataAvailable() const { return connections_ != nullptr; }

std::optional<QuantityType> SqliteHealthStore::quantityType(const QString& identifier) const {
    return QuantityType::forIdentifier(identifier);
}

// Does not throw: a database error is logged and reads as undecided.
HKAuthorizationStatus SqliteHealthStore::authorizationStatus(const QuantityType& type) const {
    if (!connections_)
        return HKAuthorizationStatus::notDetermined;
    try {
        return withConnection([&](sqlite::Connection& connection) { return storage::readAccess(connection, type); });
    } catch (const HealthStoreFailure& error) {
        qCWarning(lcHealthStore) << "cannot read the access answers:" << error.error().message;
        return HKAuthorizationStatus::notDetermined;
    }
}

void SqliteHealthStore::getRequestStatusForAuthorization(const std::vector<QuantityType>& readTypes,
                                                         RequestStatusCompletion completion) {
    post([readTypes, completion = std::move(completion)](SqliteHealthStore& store) {
        try {
            // Thrown inside the try so that the completion reports it like any other failure, with
            // the status `unknown`.
            if (readTypes.empty())
                throw failure(HealthError::Code::invalidArgument, QStringLiteral("no types to read"));
            const bool undecided = store.withConnection([&](sqlite::Connection& connection) {
                // One undecided type is enough to need a request, so the loop stops at the first.
                for (const QuantityType& type : readTypes) {
                    if (storage::readAccess(connection, type) == HKAuthorizationStatus::notDetermined)
                        return true;
                }
                return false;
            });
            completion(undecided ? HKAuthorizationRequestStatus::shouldRequest
                                 : HKAuthorizationRequestStatus::unnecessary,
                       std::nullopt);
        } catch (const HealthStoreFailure& error) {
            completion(HKAuthorizationRequestStatus::unknown, error.error());
        }
    });
}

// Runs in up to three stages: a worker finds the undecided types, the prompter asks about them,
// and a second task stores the answers. Types already answered are not asked about again.
void SqliteHealthStore::requestAuthorization(const std::vector<QuantityType>& readTypes,
                                             AuthorizationCompletion completion) {
    post([readTypes, completion = std::move(completion)](SqliteHealthStore& store) {
        std::vector<QuantityType> undecided;
        try {
            if (readTypes.empty())
                throw failure(HealthError::Code::invalidArgument, QStringLiteral("no types to read"));
            store.withConnection([&](sqlite::Connection& connection) {
                for (const QuantityType& type : readTypes) {
                    if (storage::readAccess(connection, type) == HKAuthorizationStatus::notDetermined)
                        undecided.push_back(type);
                }
            });
        } catch (const HealthStoreFailure& error) {
            completion(false, error.error());
            return;
        }
        // True means that nothing is left to ask, not that access was granted; all types may have
        // been denied earlier.
        if (undecided.empty()) {
            completion(true, std::nullopt);
            return;
        }
        // The answer can arrive long after this task, so the callback holds a weak reference
        // instead of the store itself.
        std::weak_ptr<Lifetime> lifetime = store.lifetime_;
        store.prompter_->prompt(undecided, [lifetime, undecided, completion](std::optional<AuthorizationAnswers> answers) {
            // Moves the database write off whichever thread the prompter answers on.
            post(lifetime, [undecided, answers, completion](SqliteHealthStore& alive) {
                alive.storeAnswers(undecided, answers, completion);
            });
        });
    });
}

void SqliteHealthStore::storeAnswers(const std::vector<QuantityType>& asked,
                                     const std::optional<AuthorizationAnswers>& answers,
                                     const AuthorizationCompletion& completion) {
    // Nothing is stored for a closed sheet, so the types stay undecided and can be asked about
    // again.
    if (!answers) {
        completion(false, HealthError{HealthError::Code::userCanceled,
                                      QStringLiteral("the access sheet was closed without an answer")});
        return;
    }
    try {
        // One transaction for all answers: either all of them are stored or none.
        writeTransaction([&](sqlite::Connection& connection) {
            for (const QuantityType& type : asked) {
                const auto answer = answers->find(type);
                // A type without an answer is skipped and keeps its current status; answers for
                // types that were not asked about are ignored.
                if (answer != answers->end())
                    storage::setReadAccess(connection, type,
                                           answer->second ? HKAuthorizationStatus::sharingAuthorized
                                                          : HKAuthorizationStatus::sharingDenied);
            }
        });
    } catch (const HealthStoreFailure& error) {
        completion(false, error.error());
        return;
    }
    completion(true, std::nullopt);
}

void SqliteHealthStore::execute(const std::shared_ptr<HealthQuery>& query) {
    // markExecuted claims the query, so a second execute of the same object stops here.
    if (!query || !query->markExecuted()) {
        qCWarning(lcHealthStore) << "a query runs only once";
        return;
    }
    if (auto statistics = std::dynamic_pointer_cast<StatisticsCollectionQuery>(query)) {
        post([statistics](SqliteHealthStore& store) {
            // The handler gets one of the two: a collection, or an error with a null collection.
            std::shared_ptr<const StatisticsCollection> collection;
            std::optional<HealthError> error;
            try {
                collection = store.makeCollection(*statistics);
            } catch (const HealthStoreFailure& failed) {
                error = failed.error();
            }
            // A query stopped while its task was waiting is no longer active, and its handler is
            // then skipped.
            statistics->runIfActive([&] {
                if (statistics->initialResultsHandler())
                    statistics->initialResultsHandler()(*statistics, collection, error);
            });
            // A statistics query delivers one result and is finished.
            statistics->deactivate();
        });
    } else if (auto observer = std::dynamic_pointer_cast<ObserverQuery>(query)) {
        startObserving(observer);
    }
}

std::shared_ptr<const StatisticsCollection>
SqliteHealthStore::makeCollection(const StatisticsCollectionQuery& query) const {
    requireAvailable();
    // Checked before the access, so an invalid anchor or interval is reported even for a type that
    // has not been authorized.
    BucketGrid grid = bucketGrid(query.anchorDate(), query.intervalComponents());
    const QuantityType type = query.quantityType();
    const auto access =
        withConnection([&](sqlite::Connection& connection) { return storage::readAccess(connection, type); });
    if (access == HKAuthorizationStatus::notDetermined)
        throw failure(HealthError::Code::authorizationNotDetermined,
                      QStringLiteral("reading %1 has not been authorized").arg(type.identifier()));
    // A denied type reads as a type without samples, so that a refusal cannot be told apart.
    const bool countsSamples = access == HKAuthorizationStatus::sharingAuthorized &&
                               query.options() == StatisticsOptions::cumulativeSum;
    return std::make_shared<SqliteStatisticsCollection>(connections_, type, query.predicate(), countsSamples,
                                                        std::move(grid));
}

// Skips the access check and counts samples even for a denied or undecided type. It also takes no
// predicate, so all samples of the type are considered.
std::shared_ptr<const StatisticsCollection> SqliteHealthStore::ownerStatistics(const QuantityType& type,
                                                                             const QDateTime& anchor,
                                                                             DateComponents interval) const {
    requireAvailable();
    return std::make_shared<SqliteStatisticsCollection>(connections_, type, std::nullopt, true,
                                                        bucketGrid(anchor, interval));
}

// Rejects an invalid grid here, so a collection is built only with a valid one. The calendar is
// the one current at this call.
BucketGrid SqliteHealthStore::bucketGrid(const QDateTime& anchor, DateComponents interval) {
    BucketGrid grid(Calendar::current(), anchor, interval);
    if (!grid.isValid())
        throw failure(HealthError::Code::invalidArgument, QStringLiteral("invalid anchor date or interval"));
    return grid;
}

// Registers the observer and gives it a first call without waiting for a change. An observer that
// cannot be served gets one call with the error and is not registered.
void SqliteHealthStore::startObserving(const std::shared_ptr<ObserverQuery>& query) {
    auto slot = std::make_shared<ObserverSlot>(query);
    if (!connections_) {
        fire(slot, HealthError{HealthError::Code::healthDataUnavailable, QStringLiteral("health data is unavailable")});
        return;
    }
    {
        std::lock_guard lock(observersMutex_);
        // The watcher starts with the first observer. Checking and creating it under the mutex
        // keeps two simultaneous starts from making two.
        if (!watcher_) {
            try {
                watcher_ = std::make_unique<ChangeWatcher>(
                    databasePath_,
                    [this](const std::vector<ChangeWatcher::Change>& changes, bool missedSome) {
                        onChanges(changes, missedSome);
                    },
                    [this](const QString& message) { onWatchFailure(message); });
            } catch (const sqlite::Error& error) {
                // watcher_ is still null here, so the next observer tries to start it again.
                fire(slot, HealthError{HealthError::Code::databaseError, error.message()});
                return;
            }
        }
        // Registered before the first call, so a change reported in between is not lost.
        observers_.push_back(slot);
    }
    fire(slot, std::nullopt);
}

void SqliteHealthStore::fire(const std::shared_ptr<ObserverSlot>& slot, std::optional<HealthError> error) {
    // Merges bursts: while a call is waiting, further ones are dropped. A hundred reports before
    // the worker starts lead to one call, which keeps the error it was posted with.
    if (slot->queued.exchange(true))
        return;
    post([slot, error](SqliteHealthStore& store) {
        // Cleared before the delivery, so a change that arrives while the handler runs queues
        // another call. Clearing it afterwards would lose that change.
        slot->queued.store(false);
        store.deliver(*slot, error);
    });
}

// Reads the access at delivery time, so an answer given since the change was reported takes
// effect. An error passed in is delivered without that check.
void SqliteHealthStore::deliver(const ObserverSlot& slot, std::optional<HealthError> error) const {
    ObserverQuery& query = *slot.query;
    if (!error) {
        HKAuthorizationStatus access = HKAuthorizationStatus::notDetermined;
        try {
            access = withConnection(
                [&](sqlite::Connection& connection) { return storage::readAccess(connection, query.quantityType()); });
        } catch (const HealthStoreFailure& failed) {
            error = failed.error();
        }
        // Changes of a denied type are not announced, as if it had none.
        if (!error && access == HKAuthorizationStatus::sharingDenied)
            return;
        if (!error && access == HKAuthorizationStatus::notDetermined)
            error = HealthError{HealthError::Code::authorizationNotDetermined,
                                QStringLiteral("reading %1 has not been authorized").arg(query.quantityType().identifier())};
    }
    // Skips the handler if the query was stopped while this call was waiting.
    query.runIfActive([&] {
        if (query.updateHandler())
            query.updateHandler()(query, error);
    });
}

// Collects the observers under the lock and fires after releasing it, so the mutex is not held
// while tasks are posted.
void SqliteHealthStore::onChanges(const std::vector<ChangeWatcher::Change>& changes, bool missedSome) {
    std::vector<std::shared_ptr<ObserverSlot>> touched;
    {
        std::lock_guard lock(observersMutex_);
        for (const auto& slot : observers_) {
            const ObserverQuery& query = *slot->query;
            // When reports were missed, the changed types are unknown, so every observer is
            // called. Otherwise mayMatch rules out writes beyond the predicate: a write from 1000
            // to 5000 cannot concern a predicate that ends at 900.
            const bool touches =
                missedSome || std::any_of(changes.begin(), changes.end(), [&](const ChangeWatcher::Change& change) {
                    return change.type == query.quantityType() &&
                           (!query.predicate() || query.predicate()->mayMatch(change.range));
                });
            if (touches)
                touched.push_back(slot);
        }
    }
    for (const auto& slot : touched)
        fire(slot, std::nullopt);
}

// Tells every observer about the failure but leaves all of them registered.
void SqliteHealthStore::onWatchFailure(const QString& message) {
    std::vector<std::shared_ptr<ObserverSlot>> current;
    {
        std::lock_guard lock(observersMutex_);
        current = observers_;
    }
    for (const auto& slot : current)
        fire(slot, HealthError{HealthError::Code::databaseError, message});
}

void SqliteHealthStore::stop(const std::shared_ptr<HealthQuery>& query) {
    if (!query)
        return;
    // Deactivated before the removal, so a delivery already posted finds the query inactive. For a
    // statistics query this is all that happens, as it is not in the observer list.
    query->deactivate();
    std::lock_guard lock(observersMutex_);
    std::erase_if(observers_, [&](const auto& slot) { return slot->query == query; });
}

// Confirms only after the transaction has been committed.
void SqliteHealthStore::enableBackgroundDelivery(const QuantityType& type, UpdateFrequency frequency,
                                                 DeliveryCompletion completion) {
    post([type, frequency, completion = std::move(completion)](SqliteHealthStore& store) {
        try {
            store.writeTransaction([&](sqlite::Connection& connection) {
                sqlite::Statement statement = connection.prepare(
                    "INSERT OR REPLACE INTO background_delivery(type, frequency) VALUES(?1, ?2)");
                statement.bind(1, type.raw()).bind(2, static_cast<int>(frequency)).run();
            });
        } catch (const HealthStoreFailure& error) {
            completion(false, error.error());
            return;
        }
        completion(true, std::nullopt);
    });
}

// Observers are not called from here: the nudge makes the watcher look, and its report goes
// through onChanges. Without a watcher there is nobody to tell.
void SqliteHealthStore::committed() {
    std::lock_guard lock(observersMutex_);
    if (watcher_)
        watcher_->nudge();
}

// The writer holds writeMutex_ until it commits or is destroyed, so a thread must not begin a
// second write or call another writing method meanwhile. It refers to the pool, the mutex and this
// store, and must be gone before the store is.
std::unique_ptr<SampleWriter> SqliteHealthStore::beginWrite() {
    requireAvailable();
    return std::make_unique<SampleWriter>(*connections_, writeMutex_, toMsecs(clock_->now()), [this] { committed(); });
}

// All or nothing: if add rejects one sample, the exception destroys the writer uncommitted and the
// earlier samples are dropped too.
qint64 SqliteHealthStore::save(const std::vector<QuantitySample>& samples) {
    const auto writer = beginWrite();
    for (const QuantitySample& sample : samples)
        writer->add(sample);
    writer->commit();
    return writer->addedCount();
}

std::vector<SourceSummary> SqliteHealthStore::sources(const QuantityType& type) const {
    return withConnection(
        [&](sqlite::Connection& connection) { return storage::SourceRanking::summaries(connection, type); });
}

// Replaces the whole order for the type. An empty list clears it, and sources that are not listed
// lose their earlier position.
void SqliteHealthStore::setSourcePriority(const QuantityType& type, const QStringList& names) {
    writeTransaction([&](sqlite::Connection& connection) {
        // Holds only sources that have samples of this type, so a source known from another type
        // counts as unknown below.
        std::map<QString, qint64> idsByKey;
        {
            sqlite::Statement statement = connection.prepare(
                "SELECT s.name_key, s.id FROM type_sources ts JOIN sources s ON s.id = ts.source_id WHERE ts.type = ?1");
            statement.bind(1, type.raw());
            while (statement.step())
                idsByKey.emplace(statement.text(0), statement.int64(1));
        }
        std::vector<qint64> order;
        for (const QString& name : names) {
            // Matched by normalized key. An unknown name throws out of the transaction, which
            // leaves the previous order in place.
            const auto found = idsByKey.find(storage::sourceNameKey(name));
            if (found == idsByKey.end())
                throw failure(HealthError::Code::invalidArgument,
                              QStringLiteral("no source named '%1' has %2 samples").arg(name, type.name()));
            // A repeated source keeps its first position: A, B, A becomes A, B.
            if (std::find(order.begin(), order.end(), found->second) == order.end())
                order.push_back(found->second);
        }
        {
            sqlite::Statement statement = connection.prepare("DELETE FROM source_priority WHERE type = ?1");
            statement.bind(1, type.raw()).run();
        }
        for (std::size_t position = 0; position < order.size(); ++position) {
            sqlite::Statement statement =
                connection.prepare("INSERT INTO source_priority(type, source_id, position) VALUES(?1, ?2, ?3)");
            statement.bind(1, type.raw()).bind(2, order[position]).bind(3, static_cast<qint64>(position)).run();
        }
        // The ranking is loaded after the inserts so that it includes the new order. That order
        // can change how overlaps count on any day, hence the full rebuild.
        storage::rebuildAllTotals(connection, type, storage::SourceRanking::load(connection, type));
        sqlite::Statement extent =
            connection.prepare("SELECT MIN(first_start_ms), MAX(last_end_ms) FROM type_sources WHERE type = ?1");
        extent.bind(1, type.raw());
        // MIN over no rows still yields one row, holding NULL, so the null check keeps a type
        // without samples from recording a change. Otherwise the recorded range spans all samples,
        // with both flags set so that no user-entered filter rules it out.
        if (extent.step() && !extent.isNull(0))
            storage::recordChange(connection, type, {extent.int64(0), extent.int64(1), true, true});
    });
    // Called once the transaction is committed and the write lock released, so the watcher finds
    // the recorded change.
    committed();
}

void SqliteHealthStore::setAuthorizationStatus(const QuantityType& type, HKAuthorizationStatus status) {
    writeTransaction([&](sqlite::Connection& connection) { storage::setReadAccess(connection, type, status); });
}

std::optional<UpdateFrequency> SqliteHealthStore::backgroundDeliveryFrequency(const QuantityType& type) const {
    return withConnection([&](sqlite::Connection& connection) -> std::optional<UpdateFrequency> {
        sqlite::Statement statement = connection.prepare("SELECT frequency FROM background_delivery WHERE type = ?1");
        statement.bind(1, type.raw());
        if (!statement.step())
            return std::nullopt;
        const qint64 raw = statement.int64(0);
        // A stored number outside the enumeration reads as no setting instead of being cast to an
        // invalid value.
        if (raw < static_cast<int>(UpdateFrequency::immediate) || raw > static_cast<int>(UpdateFrequency::weekly))
            return std::nullopt;
        return static_cast<UpdateFrequency>(raw);
    });
}

} // namespace dv
