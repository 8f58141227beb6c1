// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Read access per type, the request through the prompter, and a store that cannot be opened.
#include "HealthStoreTestSupport.h"

#include "container/InjectedValues.h"
#include "support/TestProfile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <future>
#include <thread>

using namespace dv;
using namespace dv::test;

namespace {

// The one list of types that both helpers below pass to the store, so a status query asks about
// the same types as the request before it.
std::vector<QuantityType> readTypes() { return {steps(), energy(), distance()}; }

// What the handler was given, taken out of it as one value so that the assertions run in the test
// and not inside the handler.
struct Completion {
    bool success = false;
    std::optional<HealthError> error;
    // True if the handler ran on the very thread that called requestAuthorization.
    bool onCallersThread = false;
};

// Makes the asynchronous request a blocking call: the handler fulfils the promise and get() waits
// for it. The handler may capture locals by reference because this function does not return before
// the value is set. A handler that is never called hangs the test, and one called twice makes
// set_value throw.
Completion request(HealthStore& store) {
    std::promise<Completion> done;
    const auto caller = std::this_thread::get_id();
    store.requestAuthorization(readTypes(), [&](bool success, std::optional<HealthError> error) {
        done.set_value({success, error, std::this_thread::get_id() == caller});
    });
    return done.get_future().get();
}

// Waits in the same way as request(), but drops the error, so a failed query shows only in the
// status it returns.
HKAuthorizationRequestStatus requestStatus(HealthStore& store) {
    std::promise<HKAuthorizationRequestStatus> done;
    store.getRequestStatusForAuthorization(
        readTypes(), [&](HKAuthorizationRequestStatus status, std::optional<HealthError>) { done.set_value(status); });
    return done.get_future().get();
}

class Authorization : public ::testing::Test {
protected:
    // A request asks only about undecided types, so all of them are put back to notDetermined
    // before a test body runs, whatever the fixture has set.
    Authorization() {
        for (const QuantityType& type : QuantityType::all())
            fixture.store().setAuthorizationStatus(type, HKAuthorizationStatus::notDetermined);
    }
    StoreFixture fixture;
    // Declared after the fixture because members are initialised in the order of their
    // declaration, and this reference needs the fixture's store to exist.
    SqliteHealthStore& store = fixture.store();
};

TEST_F(Authorization, TheFirstRequestAsksOnceAndTheAnswersAreKept) {
    EXPECT_EQ(store.authorizationStatus(steps()), HKAuthorizationStatus::notDetermined);
    EXPECT_EQ(requestStatus(store), HKAuthorizationRequestStatus::shouldRequest);

    const Completion first = request(store);
    EXPECT_TRUE(first.success);
    EXPECT_FALSE(first.error);
    // The handler has to arrive on another thread, so callers must not expect it to have run
    // inside requestAuthorization.
    EXPECT_FALSE(first.onCallersThread);
    EXPECT_EQ(fixture.prompter().promptCount(), 1);
    for (const QuantityType& type : readTypes())
        EXPECT_EQ(store.authorizationStatus(type), HKAuthorizationStatus::sharingAuthorized);
    // With all three types decided there is nothing left to ask, which turns shouldRequest into
    // unnecessary.
    EXPECT_EQ(requestStatus(store), HKAuthorizationRequestStatus::unnecessary);

    // Answered: asking again shows nothing.
    EXPECT_TRUE(request(store).success);
    EXPECT_EQ(fixture.prompter().promptCount(), 1);

    // After reopening, the answer has to come from what was stored. The store is fetched from the
    // fixture again here instead of through the reference taken at construction.
    fixture.reopen();
    EXPECT_EQ(fixture.store().authorizationStatus(distance()), HKAuthorizationStatus::sharingAuthorized);
}

TEST_F(Authorization, DenyingIsStoredAndDismissingLeavesTheTypesUndecided) {
    fixture.prompter().setDecision(ScriptedAuthorizationPrompter::Decision::dismiss);
    // Dismissing is a failed request with userCanceled and decides nothing, unlike the denial
    // below, which is an answer.
    const Completion dismissed = request(store);
    EXPECT_FALSE(dismissed.success);
    ASSERT_TRUE(dismissed.error);
    EXPECT_EQ(dismissed.error->code, HealthError::Code::userCanceled);
    EXPECT_EQ(store.authorizationStatus(steps()), HKAuthorizationStatus::notDetermined);

    // Steps are decided before the second request, so that denyAll meets one type it must leave
    // alone and two it must deny.
    store.setAuthorizationStatus(steps(), HKAuthorizationStatus::sharingAuthorized);
    fixture.prompter().setDecision(ScriptedAuthorizationPrompter::Decision::denyAll);
    // Success means that the request was answered, not that access was granted: it is true here
    // although the answer was no.
    EXPECT_TRUE(request(store).success);
    // Only the undecided types were asked about.
    EXPECT_EQ(store.authorizationStatus(steps()), HKAuthorizationStatus::sharingAuthorized);
    EXPECT_EQ(store.authorizationStatus(energy()), HKAuthorizationStatus::sharingDenied);
    EXPECT_EQ(store.authorizationStatus(distance()), HKAuthorizationStatus::sharingDenied);
}

TEST_F(Authorization, BackgroundDeliveryIsStoredPerType) {
    std::promise<bool> done;
    store.enableBackgroundDelivery(steps(), UpdateFrequency::immediate,
                                   [&](bool success, std::optional<HealthError>) { done.set_value(success); });
    EXPECT_TRUE(done.get_future().get());
    EXPECT_EQ(store.backgroundDeliveryFrequency(steps()), UpdateFrequency::immediate);
    // A type that was not enabled has no frequency at all, so the optional is empty.
    EXPECT_FALSE(store.backgroundDeliveryFrequency(energy()));
}

TEST(QuantityTypes, OnlyTheThreeIdentifiersHaveATypeAndUnitsConvert) {
    StoreFixture fixture;
    EXPECT_EQ(fixture.store().quantityType(HKQuantityTypeIdentifierStepCount), steps());
    EXPECT_EQ(fixture.store().quantityType(HKQuantityTypeIdentifierDistanceWalkingRunning), distance());
    EXPECT_EQ(fixture.store().quantityType(HKQuantityTypeIdentifierActiveEnergyBurned), energy());
    // An identifier outside the three gives an empty result.
    EXPECT_FALSE(fixture.store().quantityType("HKQuantityTypeIdentifierHeartRate"));

    // A mile is 1609.344 m, so this one quantity reads as 1 mile and, divided by 1000, as 1.609344
    // km.
    const Quantity metres(HealthUnit::meter(), 1609.344);
    EXPECT_DOUBLE_EQ(metres.doubleValue(HealthUnit::mile()), 1);
    EXPECT_DOUBLE_EQ(metres.doubleValue(HealthUnit::meterWithKiloPrefix()), 1.609344);
    EXPECT_DOUBLE_EQ(Quantity(HealthUnit::kilojoule(), 4.184).doubleValue(HealthUnit::kilocalorie()), 1);
    // A length has no value as a count. The conversion answers NaN, which equals nothing, itself
    // included, hence isnan.
    EXPECT_TRUE(std::isnan(metres.doubleValue(HealthUnit::count())));
}

// The parameter is the text written to the database path, except for "folder", which puts a
// directory there.
class UnavailableStore : public ::testing::TestWithParam<const char*> {};

TEST_P(UnavailableStore, ReportsUnavailableAndLeavesTheFileAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("health.sqlite");
    const QByteArray content = GetParam();
    if (content == "folder") {
        QDir().mkpath(path);
    } else {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The prompter would allow everything, so the failure and the prompt count of 0 below come
    // from the store, which gives up before asking.
    auto prompter = std::make_shared<ScriptedAuthorizationPrompter>(ScriptedAuthorizationPrompter::Decision::allowAll);
    SqliteHealthStore store(path, std::make_shared<FixedClock>(at("2024-03-15T10:30:00Z")), prompter);

    EXPECT_FALSE(store.isHealthDataAvailable());
    EXPECT_FALSE(store.unavailableReason().isEmpty());
    EXPECT_EQ(store.authorizationStatus(steps()), HKAuthorizationStatus::notDetermined);
    const Completion requested = request(store);
    EXPECT_FALSE(requested.success);
    ASSERT_TRUE(requested.error);
    EXPECT_EQ(requested.error->code, HealthError::Code::healthDataUnavailable);
    EXPECT_EQ(requestStatus(store), HKAuthorizationRequestStatus::unknown);
    EXPECT_EQ(prompter->promptCount(), 0);

    // Statistics and observer queries hand the error to their handlers, while save() below throws
    // it. Callers need both ways of handling an unavailable store.
    const auto result = runStatistics(store, steps(), std::nullopt, at("2024-03-15T00:00:00Z"), DateComponents{0, 1, 0},
                                      at("2024-03-15T00:00:00Z"), at("2024-03-15T00:00:00Z"));
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, HealthError::Code::healthDataUnavailable);
    std::promise<std::optional<HealthError>> observed;
    store.execute(std::make_shared<ObserverQuery>(
        steps(), std::nullopt, [&](const ObserverQuery&, std::optional<HealthError> error) { observed.set_value(error); }));
    EXPECT_TRUE(observed.get_future().get());
    EXPECT_THROW(store.save({sample(steps(), "2024-03-15T10:00:00Z", "2024-03-15T10:00:00Z", 1, "x")}),
                 HealthStoreFailure);

    // The store must not overwrite or repair a file it cannot open, so the bytes are compared with
    // those written. A directory has no bytes to compare.
    if (content != "folder") {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), content);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, UnavailableStore,
                         ::testing::Values("folder", "this is not a database, it is a text file that happens to be "
                                                     "long enough for SQLite to read its header and reject it."));

TEST(HealthStoreMember, IsTheProfilesStoreShared) {
    // The profile has to exist before the store is fetched, as the store's path is expected inside
    // its folder.
    TestProfile profile;
    const auto store = InjectedValues::healthStore().get();
    EXPECT_EQ(store, InjectedValues::healthStore().get());
    EXPECT_EQ(store->databasePath(), profile.filePath("health.sqlite"));
    EXPECT_TRUE(store->isHealthDataAvailable());
}

} // namespace
