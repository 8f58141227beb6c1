// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Observer queries: when they fire, on which thread, and for writes of another process.
#include "HealthStoreTestSupport.h"

#include "support/TestProfile.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace dv;
using namespace dv::test;

namespace {

// Counts the calls of one observer query.
struct Calls {
    // Raised last by the handler in observe(), after the other two fields, so a test that has seen
    // count reach a number can already read errors and onCallersThread for that call.
    std::atomic<int> count = 0;
    std::atomic<int> errors = 0;
    std::atomic<bool> onCallersThread = false;
};

// Runs an observer query whose handler records into calls by reference. The caller owns calls and
// has to keep it alive for as long as the handler may run; the returned query is what stop()
// needs.
std::shared_ptr<ObserverQuery> observe(SqliteHealthStore& store, QuantityType type, Calls& calls,
                                       std::optional<SamplePredicate> predicate = std::nullopt) {
    // Taken here because execute() below runs on this same thread; the handler compares its own
    // thread with it.
    const auto caller = std::this_thread::get_id();
    auto query = std::make_shared<ObserverQuery>(
        type, std::move(predicate), [&calls, caller](const ObserverQuery&, std::optional<HealthError> error) {
            if (std::this_thread::get_id() == caller)
                calls.onCallersThread = true;
            if (error)
                ++calls.errors;
            ++calls.count;
        });
    store.execute(query);
    return query;
}

// Proves that an observer stayed quiet: the store looks at committed writes in their order and
// hands the calls they cause to its workers in that order, so once the witness has been called
// for a later write, a call for any earlier one would have been started already.
class Witness {
public:
    // Waits for the call that executing the query causes by itself. Without that wait, the first
    // call could arrive during seesALaterWrite() and pass for the answer to its write.
    explicit Witness(SqliteHealthStore& store) : store_(store), query_(observe(store, energy(), calls_)) {
        called_ = waitUntil([&] { return calls_.count == 1; });
    }
    // The handler refers to calls_, so the query is stopped before the members go away.
    ~Witness() { store_.stop(query_); }

    // Writes energy at a minute of its own and waits until the witness has been called for it.
    [[nodiscard]] bool seesALaterWrite() {
        // Read before the save: the call may come in before save() returns, and a count taken
        // afterwards would already include it, leaving the wait below to time out.
        const int before = calls_.count;
        // The first write gets 00:00, the second 00:01 and so on. A repeated sample would add
        // nothing new, and a write that adds nothing does not call observers. The date lies days
        // before the samples the tests write.
        const QDateTime start = at("2024-03-10T00:00:00Z").addSecs(60 * writes_++);
        // The pointers from constData() stay valid because the temporary byte arrays live until
        // the end of the whole save() statement.
        store_.save({sample(energy(), start.toString(Qt::ISODate).toUtf8().constData(),
                            start.addSecs(60).toString(Qt::ISODate).toUtf8().constData(), 1, "Witness")});
        // If the first call did not arrive in the constructor, this fails without writing off that
        // time again, so the test stops at its first use of the witness.
        return called_ && waitUntil([&] { return calls_.count > before; });
    }

private:
    SqliteHealthStore& store_;
    // Declared before query_, because members are initialised in this order and query_'s
    // initialiser hands calls_ to observe().
    Calls calls_;
    std::shared_ptr<ObserverQuery> query_;
    bool called_ = false;
    int writes_ = 0;
};

TEST(ObserverQuery, FiresOnceWhenExecutedAndAfterEveryWriteOfItsType) {
    StoreFixture fixture;
    // The witness observes energy while the query under test observes steps, so the witness's own
    // writes do not raise calls.count.
    Witness witness(fixture.store());
    Calls calls;
    const auto query = observe(fixture.store(), steps(), calls);
    ASSERT_TRUE(waitUntil([&] { return calls.count == 1; }));

    fixture.store().save({sample(steps(), "2024-03-15T10:00:00Z", "2024-03-15T10:01:00Z", 90, "Watch", "Watch")});
    ASSERT_TRUE(waitUntil([&] { return calls.count == 2; }));
    fixture.store().save({sample(energy(), "2024-03-15T10:00:00Z", "2024-03-15T10:01:00Z", 4, "Watch", "Watch")});
    ASSERT_TRUE(witness.seesALaterWrite());
    // A write that adds nothing new is no change either.
    fixture.store().save({sample(steps(), "2024-03-15T10:00:00Z", "2024-03-15T10:01:00Z", 90, "Watch", "Watch")});
    ASSERT_TRUE(witness.seesALaterWrite());
    // The two calls are the one on execution and the one for the first steps sample; neither the
    // energy sample nor the repeated steps sample added a third.
    EXPECT_EQ(calls.count, 2);
    EXPECT_FALSE(calls.onCallersThread);
    EXPECT_EQ(calls.errors, 0);

    fixture.store().stop(query);
    EXPECT_FALSE(query->isActive());
    // The hour is new, so this is a real change that the query would have reported while active.
    // The count staying at 2 is therefore the effect of stop().
    fixture.store().save({sample(steps(), "2024-03-15T11:00:00Z", "2024-03-15T11:01:00Z", 90, "Watch", "Watch")});
    ASSERT_TRUE(witness.seesALaterWrite());
    EXPECT_EQ(calls.count, 2);
}

TEST(ObserverQuery, FiresOnlyForWritesThatMayMatchItsPredicate) {
    StoreFixture fixture;
    Calls calls;
    // Together with the exclusion of user entries below, this makes a predicate of two halves, and
    // each of the first two steps writes fails exactly one of them.
    const auto today = SamplePredicate::forSamples(at("2024-03-15T00:00:00Z"), at("2024-03-15T23:59:59Z"),
                                                   SamplePredicate::Options::strictStartDate);
    const auto query = observe(fixture.store(), steps(), calls,
                               SamplePredicate::andPredicate({today, excludingUserEntered()}));
    ASSERT_TRUE(waitUntil([&] { return calls.count == 1; }));
    Witness witness(fixture.store());
    // Fails on the date: it is not user-entered but starts the day before.
    fixture.store().save({sample(steps(), "2024-03-14T10:00:00Z", "2024-03-14T10:01:00Z", 90, "Watch", "Watch")});
    // Fails on the metadata: it starts on the right day but is marked as user-entered.
    fixture.store().save({sample(steps(), "2024-03-15T10:00:00Z", "2024-03-15T10:00:00Z", 900, "Health", "", true)});
    ASSERT_TRUE(witness.seesALaterWrite());
    EXPECT_EQ(calls.count, 1);
    // Meets both halves. Without this call, a query that had simply gone dead would pass the check
    // above too.
    fixture.store().save({sample(steps(), "2024-03-15T10:00:00Z", "2024-03-15T10:01:00Z", 90, "Watch", "Watch")});
    EXPECT_TRUE(waitUntil([&] { return calls.count == 2; }));
    fixture.store().stop(query);
}

// A second process writes into the same profile directory, so the observer here has to learn of a
// change that did not go through its own store object.
TEST(ObserverQuery, FiresForAWriteOfAnotherProcess) {
    StoreFixture fixture;
    Calls calls;
    const auto query = observe(fixture.store(), steps(), calls);
    ASSERT_TRUE(waitUntil([&] { return calls.count == 1; }));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TZ", "UTC");
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(DOREZVORN_EXECUTABLE),
                {"--profile", fixture.directory(), "add", "steps", "250", "--start", "2024-03-15T09:00:00Z", "--end",
                 "2024-03-15T09:05:00Z", "--device", "phone"});
    ASSERT_TRUE(child.waitForFinished(30000));
    // Prints what the child wrote to its error output, as the exit code alone would not tell why
    // it refused the sample.
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

    EXPECT_TRUE(waitUntil([&] { return calls.count == 2; }));
    // The 250 steps are readable through this process's store as well, so the observer was called
    // for data it can then query.
    EXPECT_DOUBLE_EQ(*sumBetween(fixture.store(), steps(), "2024-03-15T09:00:00Z", DateComponents{0, 0, 1}), 250);
    fixture.store().stop(query);
}

TEST(ObserverQuery, KeepsQuietAboutADeniedTypeAndReportsAnUndecidedOne) {
    StoreFixture fixture;
    fixture.store().setAuthorizationStatus(steps(), HKAuthorizationStatus::sharingDenied);
    fixture.store().setAuthorizationStatus(energy(), HKAuthorizationStatus::notDetermined);
    Calls denied;
    Calls undecided;
    const auto deniedQuery = observe(fixture.store(), steps(), denied);
    const auto undecidedQuery = observe(fixture.store(), energy(), undecided);
    // For an undecided type the call on execution still comes, but carries an error. errors is
    // raised before count, so it can be checked right after this wait.
    ASSERT_TRUE(waitUntil([&] { return undecided.count == 1; }));
    EXPECT_EQ(undecided.errors, 1);
    Witness witness(fixture.store());  // undecided too: it is called with errors
    fixture.store().save({sample(steps(), "2024-03-15T10:00:00Z", "2024-03-15T10:01:00Z", 90, "Watch", "Watch")});
    ASSERT_TRUE(witness.seesALaterWrite());
    // Zero, not one: for a denied type even the call on execution is left out, and no error hints
    // at the denial.
    EXPECT_EQ(denied.count, 0);
    fixture.store().stop(deniedQuery);
    fixture.store().stop(undecidedQuery);
}

TEST(ObserverQuery, AHandlerMayStopItsOwnQuery) {
    StoreFixture fixture;
    std::atomic<int> count = 0;
    // Declared ahead of its assignment because the handler captures it by reference. A copy
    // captured while the query is still being built would be null; the assignment is complete
    // before execute() can lead to a call.
    std::shared_ptr<ObserverQuery> query;
    SqliteHealthStore& store = fixture.store();
    query = std::make_shared<ObserverQuery>(steps(), std::nullopt,
                                            [&](const ObserverQuery&, std::optional<HealthError>) {
                                                ++count;
                                                // Runs inside the query's own handler, so stop()
                                                // must neither wait for that handler to end nor take
                                                // a lock the calling worker still holds.
                                                store.stop(query);
                                            });
    store.execute(query);
    ASSERT_TRUE(waitUntil([&] { return count == 1; }));
    Witness witness(store);
    store.save({sample(steps(), "2024-03-15T10:00:00Z", "2024-03-15T10:01:00Z", 90, "Watch", "Watch")});
    ASSERT_TRUE(witness.seesALaterWrite());
    EXPECT_EQ(count, 1);
}

} // namespace
