// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "container/InjectedValues.h"

#include <mutex>
#include <vector>

namespace dv {

namespace {

// Holds the process-wide container members, one per accessor, and the list of actions that empties
// them all. The first call of an accessor runs registered(), which makes an empty member and
// enrols its reset; later calls return the same member. An accessor does not make the service
// itself: that happens in the member's get(), through the factory given to provide(), and get()
// throws if there is neither a value nor a factory. This mutex guards only the list of resets,
// while each member guards its value with its own locks.
std::mutex registryMutex;
// Lives for the process, like the members: a pool task may still enrol a member while the program
// exits, and must not find the list already destroyed.
std::vector<std::function<void()>>& resetters() {
    // The list is made once, even when the first calls race, but its contents are not protected by
    // that, so callers hold registryMutex while they use it.
    static auto* list = new std::vector<std::function<void()>>;
    return *list;
}

// Makes the backing of one member and enrols it for resetAll().
template <typename T>
InjectedMember<T>& registered() {
    // The service types may be incomplete here, because a member holds only a shared_ptr and a
    // std::function of them.
    auto* member = new InjectedMember<T>;  // lives for the process
    std::lock_guard lock(registryMutex);
    // The lambda hides the member's type, so members of different types fit in one list. Its raw
    // pointer stays valid because the member is never deleted.
    resetters().push_back([member] { member->reset(); });
    return *member;
}

} // namespace

InjectedMember<Profile>& InjectedValues::profile() {
    // The static is what makes this one member: registered() returns a new one at each run. The
    // language runs the initialiser once even when threads race here, and later calls do not take
    // the registry lock. The accessors below follow the same pattern.
    static auto& member = registered<Profile>();
    return member;
}

InjectedMember<Clock>& InjectedValues::clock() {
    static auto& member = registered<Clock>();
    return member;
}

InjectedMember<UserDefaults>& InjectedValues::userDefaults() {
    static auto& member = registered<UserDefaults>();
    return member;
}

// A member of its own, with its own value: once it has been read, replacing userDefaults does not
// change what it returns.
InjectedMember<KeyValueStore>& InjectedValues::keyValueStore() {
    static auto& member = registered<KeyValueStore>();
    return member;
}

InjectedMember<GoalManaging>& InjectedValues::goalManager() {
    static auto& member = registered<GoalManaging>();
    return member;
}

// Its factory may read goalManager while this member is being made, because each member has its
// own creation lock. Two factories that read each other would wait forever.
InjectedMember<GoalObserving>& InjectedValues::goalObserver() {
    static auto& member = registered<GoalObserving>();
    return member;
}

InjectedMember<UnitManaging>& InjectedValues::unitManager() {
    static auto& member = registered<UnitManaging>();
    return member;
}

InjectedMember<UnitObserving>& InjectedValues::unitObserver() {
    static auto& member = registered<UnitObserving>();
    return member;
}

InjectedMember<AuthorizationPrompter>& InjectedValues::healthAccessPrompter() {
    static auto& member = registered<AuthorizationPrompter>();
    return member;
}

InjectedMember<SqliteHealthStore>& InjectedValues::healthStore() {
    static auto& member = registered<SqliteHealthStore>();
    return member;
}

InjectedMember<AnalyticsClient>& InjectedValues::analyticsClient() {
    static auto& member = registered<AnalyticsClient>();
    return member;
}

InjectedMember<AnalyticsProtocol>& InjectedValues::analytics() {
    static auto& member = registered<AnalyticsProtocol>();
    return member;
}

InjectedMember<UserNotificationCenter>& InjectedValues::notificationCenter() {
    static auto& member = registered<UserNotificationCenter>();
    return member;
}

// Calling the accessor makes only the holder, so a factory can be provided here before the
// application object can exist.
InjectedMember<Application>& InjectedValues::application() {
    static auto& member = registered<Application>();
    return member;
}

InjectedMember<Bundle>& InjectedValues::mainBundle() {
    static auto& member = registered<Bundle>();
    return member;
}

InjectedMember<DeepLinkManager>& InjectedValues::deepLinkManager() {
    static auto& member = registered<DeepLinkManager>();
    return member;
}

InjectedMember<VornUserManager>& InjectedValues::userManager() {
    static auto& member = registered<VornUserManager>();
    return member;
}

InjectedMember<VORNManager>& InjectedValues::vornManager() {
    static auto& member = registered<VORNManager>();
    return member;
}

InjectedMember<VornOneDeepLinkManager>& InjectedValues::vornOneDeepLinkManager() {
    static auto& member = registered<VornOneDeepLinkManager>();
    return member;
}

InjectedMember<HealthKitManager>& InjectedValues::healthKitManager() {
    static auto& member = registered<HealthKitManager>();
    return member;
}

// This role, healthPermissionManager and distanceObserver each keep their own pointer, so a test
// double meant for all of them has to be set on each.
InjectedMember<HealthKitStarting>& InjectedValues::healthKitStarter() {
    static auto& member = registered<HealthKitStarting>();
    return member;
}

InjectedMember<HealthKitPermissioning>& InjectedValues::healthPermissionManager() {
    static auto& member = registered<HealthKitPermissioning>();
    return member;
}

InjectedMember<DistanceObserver>& InjectedValues::distanceObserver() {
    static auto& member = registered<DistanceObserver>();
    return member;
}

InjectedMember<ScreenNavigating>& InjectedValues::navigation() {
    static auto& member = registered<ScreenNavigating>();
    return member;
}

InjectedMember<HapticFeedback>& InjectedValues::hapticFeedback() {
    static auto& member = registered<HapticFeedback>();
    return member;
}

InjectedMember<AIFeatureOpening>& InjectedValues::aiFeature() {
    static auto& member = registered<AIFeatureOpening>();
    return member;
}

InjectedMember<AppThemeManager>& InjectedValues::appThemeManager() {
    static auto& member = registered<AppThemeManager>();
    return member;
}

InjectedMember<LocalizationManager>& InjectedValues::localizationManager() {
    static auto& member = registered<LocalizationManager>();
    return member;
}

InjectedMember<SystemHelper>& InjectedValues::systemHelper() {
    static auto& member = registered<SystemHelper>();
    return member;
}

InjectedMember<VornDatabase>& InjectedValues::vornDatabase() {
    static auto& member = registered<VornDatabase>();
    return member;
}

InjectedMember<ImportFolderService>& InjectedValues::importFolderService() {
    static auto& member = registered<ImportFolderService>();
    return member;
}

InjectedMember<OnboardingContainerViewController>& InjectedValues::onboardingContainer() {
    static auto& member = registered<OnboardingContainerViewController>();
    return member;
}

InjectedMember<AnalyticsService>& InjectedValues::analyticsService() {
    static auto& member = registered<AnalyticsService>();
    return member;
}

// A factory that returns null leaves the value empty: get() then returns null and runs the factory
// again at the next read, until set() stores an object.
InjectedMember<FirebaseAnalyticsAdapterReporting>& InjectedValues::firebaseAnalyticsReporting() {
    static auto& member = registered<FirebaseAnalyticsAdapterReporting>();
    return member;
}

// Clears the values but keeps the factories, so the next read makes a new object without another
// provide(). Objects that consumers still hold live on until released.
void InjectedValues::resetAll() {
    // Held while the resets run, and std::mutex is not recursive, so the destructor of a released
    // service must not be the first to call some accessor, which would enrol a member under the
    // same lock.
    std::lock_guard lock(registryMutex);
    for (const auto& reset : resetters())
        reset();
}

} // namespace dv
