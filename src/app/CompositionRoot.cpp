// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CompositionRoot.h"

#include "activity/GoalManager.h"
#include "activity/UnitManager.h"
#include "activity/UserDefaults.h"
#include "analytics/AnalyticsService.h"
#include "analytics/FirebaseAnalyticsAdapterReporting.h"
#include "analytics/VornAnalyticsProxy.h"
#include "analytics/VornDatabase.h"
#include "app/Constants.h"
#include "app/DeepLinkManager.h"
#include "app/GlobalConstants.h"
#include "app/ScreenPages.h"
#include "app/VORNManager.h"
#include "container/InjectedValues.h"
#include "health/HealthKitManager.h"
#include "health/HealthKitRoles.h"
#include "healthdata/HealthDataWindowModel.h"
#include "healthdata/ImportFolderService.h"
#include "host/Bundle.h"
#include "host/HapticFeedback.h"
#include "host/OnboardingContainerViewController.h"
#include "host/VornOneDeepLinkManager.h"
#include "host/VornUserManager.h"
#include "insights/InsightsLoader.h"
#include "insights/VornAIFeature.h"
#include "notifications/LocalNotificationManager.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/application/Application.h"
#include "platform/clock/Clock.h"
#include "platform/healthstore/AuthorizationPrompter.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "platform/healthstore/import/FolderWatch.h"
#include "platform/notifications/FreedesktopNotificationCenter.h"
#include "platform/profile/Profile.h"
#include "ui/AppThemeManager.h"
#include "ui/LocalizationManager.h"
#include "ui/ScreenNavigation.h"

#include <QLocale>

namespace dv {

namespace {

// The objects QML and the host reach by their shared instance: made here like every other member,
// so a test's reset forgets them too.
void provideAppWideObjects() {
    // The lambda reads the key-value store when it runs, not when it is registered, so these
    // recipes may name members whose own recipes stand elsewhere.
    InjectedValues::appThemeManager().provide(
        [] { return std::make_shared<AppThemeManager>(InjectedValues::keyValueStore().get()); });
    // Follows the system language until the user or the command line chooses one.
    InjectedValues::localizationManager().provide(
        [] { return std::make_shared<LocalizationManager>(QLocale().name().section('_', 0, 0)); });
    // Making the helper also makes the Application, so its first read has to wait for the
    // QGuiApplication.
    InjectedValues::systemHelper().provide(
        [] { return std::make_shared<SystemHelper>(InjectedValues::application().get()); });
    InjectedValues::vornDatabase().provide([] { return std::make_shared<VornDatabase>(); });
    // The service is handed the container's own health store, so imported samples go to the same
    // store object the other services were given.
    InjectedValues::importFolderService().provide([] {
        return std::make_shared<ImportFolderService>(
            InjectedValues::profile().get()->filePath(importWatchStateFileName), InjectedValues::healthStore().get(),
            InjectedValues::notificationCenter().get());
    });
    // The localization manager is handed over as a plain object, without a share in its ownership;
    // the container's pointer is what keeps it alive.
    InjectedValues::onboardingContainer().provide([] {
        return std::make_shared<OnboardingContainerViewController>(*InjectedValues::localizationManager().get(),
                                                                   InjectedValues::keyValueStore().get());
    });
    // The proxy gets a list with one tracker, and its client is the container's, so whatever else
    // reads that member works with the same client and outbox.
    InjectedValues::analyticsService().provide([] {
        return std::make_shared<AnalyticsService>(std::make_shared<VornAnalytics::VornAnalyticsProxy>(
            std::vector{VornAnalytics::AnalyticsTracker::firebase}, InjectedValues::analyticsClient().get()));
    });
    // Start-up sets the reporter.
    InjectedValues::firebaseAnalyticsReporting().provide(
        [] { return std::shared_ptr<FirebaseAnalyticsAdapterReporting>(); });
}

} // namespace

// Registers recipes without running them. The lambdas capture nothing and ask the container for
// what they need, so one read pulls in a whole chain: the first read of healthStore makes the
// profile, then the clock and the prompter where they do not exist yet. For the same reason two
// recipes must not read each other, directly or through others, as neither could then be finished.
void fillInjectedValues() {
    // The services below work out their file paths from the profile at the moment they are made.
    // Another profile therefore has to be in place before the first of them is read, or some files
    // would lie in one folder and the rest in the other.
    InjectedValues::profile().provide([] { return std::make_shared<Profile>(Profile::defaultDirectory()); });
    InjectedValues::clock().provide([] { return std::make_shared<SystemClock>(); });
    InjectedValues::userDefaults().provide([] {
        return std::make_shared<UserDefaults>(
            InjectedValues::profile().get()->filePath(QStringLiteral("defaults.json")));
    });
    // Hands out the UserDefaults object itself under its interface type, so the theme and
    // onboarding settings share one object and one defaults.json with the goals and units.
    InjectedValues::keyValueStore().provide([] { return InjectedValues::userDefaults().get(); });
    InjectedValues::goalManager().provide(
        [] { return std::make_shared<GoalManager>(InjectedValues::userDefaults().get()); });
    // The observer is the manager itself, seen through a narrower type. A second GoalManager here
    // would be a separate object from the one through which goals are changed; the unit pair below
    // follows the same rule.
    InjectedValues::goalObserver().provide([] { return InjectedValues::goalManager().get(); });
    InjectedValues::unitManager().provide(
        [] { return std::make_shared<UnitManager>(InjectedValues::userDefaults().get()); });
    InjectedValues::unitObserver().provide([] { return InjectedValues::unitManager().get(); });
    InjectedValues::healthAccessPrompter().provide([] {
        return std::make_shared<ScriptedAuthorizationPrompter>(
            ScriptedAuthorizationPrompter::Decision::dismiss);
    });
    // startNewHealthStore() resets this member, after which the next read runs this recipe again
    // and opens health.sqlite at the same path. Services made before such a reset were given the
    // earlier store object, so the damaged store has to be dealt with before they are read.
    InjectedValues::healthStore().provide([] {
        return std::make_shared<SqliteHealthStore>(
            InjectedValues::profile().get()->filePath(QStringLiteral("health.sqlite")),
            InjectedValues::clock().get(), InjectedValues::healthAccessPrompter().get());
    });
    // The upload settings are loaded once, while the client is being made; a later change to the
    // settings file reaches only a client made after it.
    InjectedValues::analyticsClient().provide([] {
        const auto folder = InjectedValues::profile().get();
        return std::make_shared<AnalyticsClient>(
            folder->filePath(analyticsOutboxFileName),
            AnalyticsUploadSettings::load(folder->filePath(analyticsSettingsFileName)),
            InjectedValues::clock().get());
    });
    // Same object as analyticsService, so events sent through either member take one path.
    InjectedValues::analytics().provide([] { return InjectedValues::analyticsService().get(); });
    InjectedValues::notificationCenter().provide([] {
        return std::make_shared<FreedesktopNotificationCenter>(QDBusConnection::sessionBus(),
                                                               Constants::displayName());
    });
    // The session bus is asked for inside the lambda, so filling the container needs neither a
    // running application object nor a bus connection.
    InjectedValues::application().provide(
        [] { return std::make_shared<Application>(QDBusConnection::sessionBus()); });
    InjectedValues::mainBundle().provide(
        [] { return std::make_shared<Bundle>(Bundle::fromFile(Bundle::infoDictionaryResource)); });
    // Pending links and the "UI loaded" flag live in this object. After a reset the next read
    // gives a manager whose flag is false again, so it holds links back until setAppUILoaded() is
    // called anew.
    InjectedValues::deepLinkManager().provide(
        [] { return std::make_shared<DeepLinkManager>(std::make_shared<VornDynamicLinksHandler>()); });
    InjectedValues::userManager().provide([] { return std::make_shared<VornUserManager>(); });
    InjectedValues::vornManager().provide([] { return std::make_shared<VORNManager>(); });
    InjectedValues::vornOneDeepLinkManager().provide(
        [] { return std::make_shared<VornOneDeepLinkManager>(); });
    // Goes through the same function that tests call with their own store, so both get a manager
    // wired alike.
    InjectedValues::healthKitManager().provide([] { return makeHealthKitManager(InjectedValues::healthStore().get()); });
    // The starter, the permission manager and the distance observer are all the one health manager
    // under different role types. Separate managers would each have their own state over the same
    // store.
    InjectedValues::healthKitStarter().provide([] { return InjectedValues::healthKitManager().get(); });
    InjectedValues::healthPermissionManager().provide(
        [] { return InjectedValues::healthKitManager().get(); });
    InjectedValues::distanceObserver().provide([] { return InjectedValues::healthKitManager().get(); });
    InjectedValues::navigation().provide([] { return std::make_shared<ScreenNavigator>(pageOf, nullptr); });
    InjectedValues::hapticFeedback().provide([] { return std::make_shared<HapticFeedback>(); });
    // insightSources() runs inside the lambda, so the first read of this feature also makes the
    // health manager and, through it, the store, the analytics and the notification centre.
    InjectedValues::aiFeature().provide(
        [] { return std::make_shared<VornAIFeature>(InjectedValues::navigation().get(), insightSources()); });
    provideAppWideObjects();
}

// Each call builds a new manager with a notification manager of its own and does not register the
// result; sharing one instance is the work of the healthKitManager member. Only the store comes
// from the caller, the rest from the container, which must be filled first.
std::shared_ptr<HealthKitManager> makeHealthKitManager(std::shared_ptr<HealthStore> store) {
    // Read once, so that the health manager and its notification manager keep their values in the
    // same storage.
    const auto storage = InjectedValues::userDefaults().get();
    // Designated initializers must follow the order in which the struct declares its fields; a
    // field added out of order does not compile.
    return HealthKitManager::create({
        .healthStore = std::move(store),
        .userNotificationCenter =
            std::make_shared<LocalNotificationManager>(InjectedValues::notificationCenter().get(), storage),
        .storage = storage,
        .unitObserver = InjectedValues::unitObserver().get(),
        .goalObserver = InjectedValues::goalObserver().get(),
        .clock = InjectedValues::clock().get(),
        .application = InjectedValues::application().get(),
        .analytics = InjectedValues::analytics().get(),
    });
}

// The values are matched to the struct's fields by position, so their order here must change
// together with the struct.
HealthDataServices healthDataServices() {
    return {InjectedValues::healthStore().get(), InjectedValues::clock().get(), InjectedValues::unitObserver().get(),
            InjectedValues::importFolderService().get()};
}

// The permission manager and the health manager at the end are one object passed under two types.
// Reading them last changes nothing for the observers, which the health manager takes from the
// same members.
InsightSources insightSources() {
    return {InjectedValues::clock().get(), InjectedValues::goalObserver().get(), InjectedValues::unitObserver().get(),
            InjectedValues::healthPermissionManager().get(), InjectedValues::healthKitManager().get()};
}

} // namespace dv
