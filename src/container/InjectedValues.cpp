// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "container/InjectedValues.h"

#include "activity/GoalManager.h"
#include "activity/UnitManager.h"
#include "activity/UserDefaults.h"
#include "analytics/AnalyticsService.h"
#include "app/Constants.h"
#include "app/DeepLinkManager.h"
#include "app/VORNManager.h"
#include "health/HealthKitManager.h"
#include "health/HealthKitRoles.h"
#include "host/Bundle.h"
#include "host/HapticFeedback.h"
#include "host/ScreenNavigation.h"
#include "host/VornOneDeepLinkManager.h"
#include "host/insights/VornAIFeature.h"
#include "host/VornUserManager.h"
#include "notifications/LocalNotificationManager.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/application/Application.h"
#include "platform/clock/Clock.h"
#include "platform/healthstore/AuthorizationPrompter.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "platform/notifications/FreedesktopNotificationCenter.h"
#include "platform/profile/Profile.h"

#include <mutex>
#include <vector>

namespace dv {

namespace {

// Builds the app's shared objects on demand. Each accessor keeps a static reference to a backing
// made by registered(), and the factory runs only when that backing's get() finds no value.
// Factories fetch what they need through the other accessors, so dependencies are created first
// without a fixed start-up order. They must not form a cycle, because a backing holds its creation
// lock while its factory runs. An object keeps the dependencies it was given, so a replacement has
// to be set before its users are created. This mutex guards the list of reset callbacks.
std::mutex registryMutex;
// Lives for the process, like the members: a pool task may still enrol a member while the program
// exits, and must not find the list already destroyed.
std::vector<std::function<void()>>& resetters() {
    static auto* list = new std::vector<std::function<void()>>;
    return *list;
}

// Makes the backing of one member and enrols it for resetAll().
template <typename T>
InjectedMember<T>& registered(typename InjectedMember<T>::Factory factory) {
    auto* member = new InjectedMember<T>(std::move(factory));  // lives for the process
    // Two accessors may be called for the first time on different threads; each static is
    // initialised safely by itself, but they share this list.
    std::lock_guard lock(registryMutex);
    // Capturing the bare pointer is sound because the backing is never deleted.
    resetters().push_back([member] { member->reset(); });
    return *member;
}

} // namespace

InjectedMember<Profile>& InjectedValues::profile() {
    // The call only makes the backing; the default directory is asked for when the first get()
    // runs the lambda.
    static auto& member = registered<Profile>([] { return std::make_shared<Profile>(Profile::defaultDirectory()); });
    return member;
}

InjectedMember<Clock>& InjectedValues::clock() {
    static auto& member = registered<Clock>([] { return std::make_shared<SystemClock>(); });
    return member;
}

InjectedMember<UserDefaults>& InjectedValues::userDefaults() {
    // Reading the defaults creates the profile first, as the file lies in its folder. A test that
    // wants another folder has to set the profile before this member is read.
    static auto& member = registered<UserDefaults>(
        [] { return std::make_shared<UserDefaults>(profile().get()->filePath(QStringLiteral("defaults.json"))); });
    return member;
}

InjectedMember<GoalManaging>& InjectedValues::goalManager() {
    static auto& member = registered<GoalManaging>([] { return std::make_shared<GoalManager>(userDefaults().get()); });
    return member;
}

InjectedMember<GoalObserving>& InjectedValues::goalObserver() {
    // Hands out the goal manager's own object through another interface, so goals set there and
    // observed here belong to one instance. The pointer is kept once read: replacing goalManager()
    // later does not change this member.
    static auto& member = registered<GoalObserving>([] { return goalManager().get(); });
    return member;
}

InjectedMember<UnitManaging>& InjectedValues::unitManager() {
    // Takes the same defaults member as the goal manager, so both normally share one instance.
    static auto& member = registered<UnitManaging>([] { return std::make_shared<UnitManager>(userDefaults().get()); });
    return member;
}

InjectedMember<UnitObserving>& InjectedValues::unitObserver() {
    // Shares the unit manager's object in the way goalObserver() shares the goal manager's.
    static auto& member = registered<UnitObserving>([] { return unitManager().get(); });
    return member;
}

InjectedMember<AuthorizationPrompter>& InjectedValues::healthAccessPrompter() {
    static auto& member = registered<AuthorizationPrompter>([] {
        // The default prompter is scripted to dismiss. Another one must be set before
        // healthStore() is first read, since the store receives its prompter on creation.
        return std::make_shared<ScriptedAuthorizationPrompter>(ScriptedAuthorizationPrompter::Decision::dismiss);
    });
    return member;
}

InjectedMember<SqliteHealthStore>& InjectedValues::healthStore() {
    // The profile, clock and prompter are created as needed while this member's creation lock is
    // held, so none of their factories may read healthStore().
    static auto& member = registered<SqliteHealthStore>([] {
        return std::make_shared<SqliteHealthStore>(profile().get()->filePath(QStringLiteral("health.sqlite")),
                                                   clock().get(), healthAccessPrompter().get());
    });
    return member;
}

InjectedMember<AnalyticsClient>& InjectedValues::analyticsClient() {
    static auto& member = registered<AnalyticsClient>([] {
        // Fetched once, so the outbox and the settings file come from the same folder even if the
        // profile is replaced meanwhile.
        const auto folder = profile().get();
        return std::make_shared<AnalyticsClient>(folder->filePath(analyticsOutboxFileName),
                                                 AnalyticsUploadSettings::load(folder->filePath(analyticsSettingsFileName)),
                                                 clock().get());
    });
    return member;
}

InjectedMember<AnalyticsProtocol>& InjectedValues::analytics() {
    // Takes the service's shared object instead of making one; after a reset the next read asks
    // shared() again.
    static auto& member = registered<AnalyticsProtocol>([] { return AnalyticsService::shared(); });
    return member;
}

InjectedMember<UserNotificationCenter>& InjectedValues::notificationCenter() {
    static auto& member = registered<UserNotificationCenter>([] {
        // Uses the session bus, as application() does, so both depend on the user's desktop
        // session and not on the system bus.
        return std::make_shared<FreedesktopNotificationCenter>(QDBusConnection::sessionBus(), Constants::displayName());
    });
    return member;
}

InjectedMember<Application>& InjectedValues::application() {
    static auto& member = registered<Application>([] { return std::make_shared<Application>(QDBusConnection::sessionBus()); });
    return member;
}

InjectedMember<Bundle>& InjectedValues::mainBundle() {
    static auto& member =
        registered<Bundle>([] { return std::make_shared<Bundle>(Bundle::fromFile(Bundle::infoDictionaryResource)); });
    return member;
}

InjectedMember<DeepLinkManager>& InjectedValues::deepLinkManager() {
    // The links handler is made together with the manager and is not a member of the container, so
    // it can only be replaced by setting a whole new manager.
    static auto& member = registered<DeepLinkManager>(
        [] { return std::make_shared<DeepLinkManager>(std::make_shared<VornDynamicLinksHandler>()); });
    return member;
}

InjectedMember<VornUserManager>& InjectedValues::userManager() {
    static auto& member = registered<VornUserManager>([] { return std::make_shared<VornUserManager>(); });
    return member;
}

InjectedMember<VORNManager>& InjectedValues::vornManager() {
    static auto& member = registered<VORNManager>([] { return std::make_shared<VORNManager>(); });
    return member;
}

InjectedMember<VornOneDeepLinkManager>& InjectedValues::vornOneDeepLinkManager() {
    static auto& member = registered<VornOneDeepLinkManager>([] { return std::make_shared<VornOneDeepLinkManager>(); });
    return member;
}

InjectedMember<HealthKitManager>& InjectedValues::healthKitManager() {
    static auto& member = registered<HealthKitManager>([] {
        // Fetched once, so the notification manager and the health manager work on the same
        // defaults object.
        const auto storage = userDefaults().get();
        // The notification manager is made here for this object alone; a test reaches it by
        // replacing notificationCenter() before the first read.
        return HealthKitManager::create(healthStore().get(),
                                        std::make_shared<LocalNotificationManager>(notificationCenter().get(), storage),
                                        storage);
    });
    return member;
}

InjectedMember<HealthKitStarting>& InjectedValues::healthKitStarter() {
    // This member and the next two give out the one health manager under narrower interfaces. Each
    // keeps its own pointer, so a test double set on healthKitManager() reaches only those not yet
    // read; the others must be set separately.
    static auto& member = registered<HealthKitStarting>([] { return healthKitManager().get(); });
    return member;
}

InjectedMember<HealthKitPermissioning>& InjectedValues::healthPermissionManager() {
    static auto& member = registered<HealthKitPermissioning>([] { return healthKitManager().get(); });
    return member;
}

InjectedMember<DistanceObserver>& InjectedValues::distanceObserver() {
    static auto& member = registered<DistanceObserver>([] { return healthKitManager().get(); });
    return member;
}

InjectedMember<ScreenNavigating>& InjectedValues::navigation() {
    static auto& member = registered<ScreenNavigating>([] { return std::make_shared<ScreenNavigator>(nullptr); });
    return member;
}

InjectedMember<HapticFeedback>& InjectedValues::hapticFeedback() {
    static auto& member = registered<HapticFeedback>([] { return std::make_shared<HapticFeedback>(); });
    return member;
}

InjectedMember<AIFeatureOpening>& InjectedValues::aiFeature() {
    static auto& member = registered<AIFeatureOpening>([] { return std::make_shared<VornAIFeature>(); });
    return member;
}

void InjectedValues::resetAll() {
    // Held while the callbacks run, and dropping a value may destroy its object. A destructor
    // reached from here must not call an accessor for the first time, because registered() would
    // wait for this same mutex.
    std::lock_guard lock(registryMutex);
    // The callbacks stay in the list, since the accessors' statics never enrol again and a later
    // resetAll() needs them. Objects still held elsewhere live on with their old dependencies,
    // while an Injected handle gets a new object at its next access.
    for (const auto& reset : resetters())
        reset();
}

} // namespace dv
