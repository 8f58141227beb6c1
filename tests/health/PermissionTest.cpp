// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The permission state, the reading switch, the steps observer and the return to the foreground.
#include "support/HealthFixture.h"

#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"
#include "app/CompositionRoot.h"
#include "container/InjectedValues.h"
#include "platform/application/Application.h"
#include "platform/concurrency/Tasks.h"
#include "platform/profile/Profile.h"
#include "support/FocusedWindow.h"
#include "support/PrivateSessionBus.h"

#include <QDir>
#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dv {
namespace {

using Decision = ScriptedAuthorizationPrompter::Decision;
using test::HealthFixture;
using test::Recorder;
using test::waitUntil;

// Drives the health manager through its permission request, its reading switch and the app's
// return to the foreground, and checks what it publishes, stores and registers as a result. Most
// tests take a HealthFixture, act on its manager, then wait with waitUntil or settle, because
// statuses and values arrive later than the call that asks for them. Subscriptions and signal
// spies are set up before the action, and a new subscriber at once receives the current value, so
// the expected counts start from one and not from zero. The last test checks how the container
// shares the one manager between its roles.
TEST(HealthPermission, FreshInstallIsUndecidedUntilTheAnswerGivenInAdvanceArrives) {
    HealthFixture health({.prompt = Decision::allowAll, .answered = false});
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 3000);
    HealthKitManager& manager = health.manager();
    EXPECT_EQ(manager.authorizationStatus(), HKAuthorizationStatus::notDetermined);

    std::vector<std::optional<HKAuthorizationStatus>> statuses;
    bool allOnMain = true;
    const Cancellable subscription = manager.authorizationStatusPublisher().sink(
        [&](const std::optional<HKAuthorizationStatus>& status) {
            allOnMain = allOnMain && isMainThread();
            statuses.push_back(status);
        });
    // Checked without waiting: the sink has to be called with the current status during the
    // subscription itself. The answer to the request then makes the second entry.
    ASSERT_EQ(statuses, (std::vector<std::optional<HKAuthorizationStatus>>{HKAuthorizationStatus::notDetermined}));

    manager.requestPermission();
    ASSERT_TRUE(waitUntil([&] { return statuses.size() == 2; }));
    EXPECT_EQ(statuses.back(), HKAuthorizationStatus::sharingAuthorized);
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(health.prompter().promptCount(), 1);
    // With reading on, the observer is registered and the values are loaded.
    ASSERT_TRUE(manager.stepsObserverQuery());
    EXPECT_TRUE(manager.stepsObserverQuery()->isActive());
    ASSERT_TRUE(waitUntil([&] { return manager.todaysStepsSubject().value().has_value(); }));
    EXPECT_EQ(manager.todaysStepsSubject().value()->stepCount, 3000);
    EXPECT_EQ(manager.lastSentCategory(), StepRecord::Category::today);
    EXPECT_EQ(health.store().backgroundDeliveryFrequency(QuantityType(QuantityType::Kind::stepCount)),
              UpdateFrequency::immediate);
}

TEST(HealthPermission, AnsweredAlreadyOpensTheHealthDataWindowAndRefreshesWithoutASheet) {
    HealthFixture health;
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 4200);
    QSignalSpy windowRequests(InjectedValues::application().get().get(), &Application::healthDataWindowRequested);
    HealthKitManager& manager = health.manager();
    const Recorder todays(manager.todaysStepsSubject());

    manager.requestPermission();
    ASSERT_TRUE(waitUntil([&] { return windowRequests.count() == 1; }));
    // One entry comes from subscribing and one from the refresh, so a count of 2 means a single
    // refresh.
    ASSERT_TRUE(waitUntil([&] { return todays.count() == 2; }));
    EXPECT_EQ(todays.last()->stepCount, 4200);
    EXPECT_EQ(health.prompter().promptCount(), 0);
}

TEST(HealthPermission, ADeviceWithoutHealthDataEndsInSharingDenied) {
    test::TestProfile profile;
    // A folder where the database file should be: the store cannot open it.
    ASSERT_TRUE(QDir(InjectedValues::profile().get()->filePath(QStringLiteral("health.sqlite"))).mkpath("."));
    // Both replacements come before the manager's first read below, which is when it is made. A
    // member that already exists is not rebuilt when another one is replaced.
    InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
    InjectedValues::notificationCenter().set(std::make_shared<InMemoryNotificationCenter>());
    HealthKitManager& manager = *InjectedValues::healthKitManager().get();
    ASSERT_FALSE(InjectedValues::healthStore().get()->isHealthDataAvailable());

    std::optional<HKAuthorizationStatus> latest;
    const Cancellable subscription =
        manager.authorizationStatusPublisher().sink([&](const auto& status) { latest = status; });
    manager.requestPermission();
    // `latest` starts empty, and an empty optional equals no status, so the wait can end only
    // after sharingDenied has really been delivered.
    ASSERT_TRUE(waitUntil([&] { return latest == HKAuthorizationStatus::sharingDenied; }));
    HealthFixture::settle();
}

TEST(HealthPermission, SwitchingReadingOffStopsTheObserverAtOnceAndOnAgainAsksAgain) {
    HealthFixture health;
    health.defaults().set(StoredKeys::notifications, qint64(1));
    HealthKitManager& manager = health.manager();
    manager.startObservingSteps();
    // Kept by the test because the manager gives up its own reference when reading goes off; the
    // query can then still be asked whether it is active.
    const auto observer = manager.stepsObserverQuery();
    ASSERT_TRUE(observer && observer->isActive());
    HealthFixture::settle();

    manager.setAppleHealthReading(false);
    // No settle comes before these checks, so the observer must be stopped, and the switch stored,
    // before setAppleHealthReading returns.
    EXPECT_FALSE(observer->isActive());
    EXPECT_EQ(manager.stepsObserverQuery(), nullptr);
    EXPECT_EQ(health.defaults().boolean(StoredKeys::appleHealthReadingEnabled), false);
    // Steps written now wake nobody: no milestone is checked or posted.
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 5000);
    HealthFixture::settle();
    EXPECT_TRUE(health.notifications().addedRequests().isEmpty());
    manager.startObservingSteps();
    EXPECT_EQ(manager.stepsObserverQuery(), nullptr) << "no observer while reading is off";

    // Created only now, so that the count of 1 stands for the request made by switching reading on
    // again.
    QSignalSpy windowRequests(InjectedValues::application().get().get(), &Application::healthDataWindowRequested);
    manager.setAppleHealthReading(true);
    EXPECT_EQ(health.defaults().boolean(StoredKeys::appleHealthReadingEnabled), true);
    EXPECT_TRUE(waitUntil([&] { return windowRequests.count() == 1; })) << "answered already: the window opens";
}

TEST(HealthPermission, SkippingThePermissionSwitchesReadingOff) {
    HealthFixture health;
    health.manager().skipPermission();
    EXPECT_FALSE(health.manager().isAppleHealthReadingEnabled());
    EXPECT_EQ(health.defaults().boolean(StoredKeys::appleHealthReadingEnabled), false);
}

// One row of the table: statusChanges and readingEnabled set the scene, refreshes and
// restartsObserver are the outcome. The observer is restarted only when the status changed and
// reading is on.
struct ForegroundCase {
    const char* name;
    bool statusChanges;
    bool readingEnabled;
    bool refreshes;
    bool restartsObserver;

    friend void PrintTo(const ForegroundCase& c, std::ostream* out) { *out << c.name; }
};

class HealthForeground : public ::testing::TestWithParam<ForegroundCase> {};

TEST_P(HealthForeground, ReturningChecksTheStatusAgain) {
    const ForegroundCase& c = GetParam();
    HealthFixture health;
    health.defaults().set(StoredKeys::appleHealthReadingEnabled, c.readingEnabled);
    HealthKitManager& manager = health.manager();
    // With reading off this registers nothing, so observerBefore is null. The comparison at the
    // end is then null against null, which agrees with the rows that expect no restart.
    manager.startObservingSteps();
    const auto observerBefore = manager.stepsObserverQuery();
    HealthFixture::settle();
    // Subscribed after settling, so values loaded at the start are not counted as refreshes. Each
    // recorder begins with one entry, the current value.
    const Recorder todays(manager.todaysStepsSubject());
    const Recorder statuses(manager.currentStatusStepsPermissionSubject());
    // Only the store learns of the new status here; the manager is expected to find it when the
    // app returns to the foreground.
    if (c.statusChanges)
        health.store().setAuthorizationStatus(QuantityType(QuantityType::Kind::stepCount),
                                              HKAuthorizationStatus::notDetermined);

    {
        // The focused window is what brings the app to the foreground. It stays open while the
        // events and the loads they start are worked off.
        test::FocusedWindow window;
        ASSERT_TRUE(window.hasFocus());
        test::processEvents();
        HealthFixture::settle();
    }

    EXPECT_EQ(statuses.count(), c.statusChanges ? 2u : 1u);
    if (c.statusChanges) {
        EXPECT_EQ(statuses.last(), HKAuthorizationStatus::notDetermined);
    }
    EXPECT_EQ(todays.count(), c.refreshes ? 2u : 1u);
    EXPECT_EQ(manager.stepsObserverQuery() != observerBefore, c.restartsObserver);
}

// The four rows are all the combinations of status change and reading switch. With the status
// changed and reading off, for example, statuses counts 1 + 1 = 2 while todays stays at 1.
INSTANTIATE_TEST_SUITE_P(
    StatusAndSwitch, HealthForeground,
    ::testing::Values(ForegroundCase{"UnchangedOnlyRefreshes", false, true, true, false},
                      ForegroundCase{"ChangedWithReadingOnRestartsTheObserverAndRefreshes", true, true, true, true},
                      ForegroundCase{"ChangedWithReadingOffRefreshesNothing", true, false, false, false},
                      ForegroundCase{"UnchangedWithReadingOffRefreshes", false, false, true, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(HealthContainer, OneManagerServesFourRolesAndIsMadeByTheFirstRead) {
    HealthFixture health;
    // Read before the manager itself, so that a derived role is what brings the object into being;
    // the manager read next must find that same one.
    const auto distance = InjectedValues::distanceObserver().get();
    const auto manager = InjectedValues::healthKitManager().get();
    // Each role is a different base class and may lie at a different address within the manager,
    // so the manager is cast to the role before the pointers are compared.
    EXPECT_EQ(static_cast<DistanceObserver*>(manager.get()), distance.get());
    EXPECT_EQ(static_cast<HealthKitStarting*>(manager.get()), InjectedValues::healthKitStarter().get().get());
    EXPECT_EQ(static_cast<HealthKitPermissioning*>(manager.get()),
              InjectedValues::healthPermissionManager().get().get());

    // A derived member keeps the object it took on its first read.
    InjectedValues::healthKitManager().set(makeHealthKitManager(InjectedValues::healthStore().get()));
    // The starter was first read above, before the replacement, so it still gives the object that
    // `manager` holds.
    EXPECT_EQ(InjectedValues::healthKitStarter().get().get(), static_cast<HealthKitStarting*>(manager.get()));
}

} // namespace
} // namespace dv
