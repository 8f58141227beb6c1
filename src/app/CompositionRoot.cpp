// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CompositionRoot.h"

#include "activity/GoalManager.h"
#include "activity/UnitManager.h"
#include "activity/UserDefaults.h"
#include "analytics/AnalyticsService.h"
#include "app/Constants.h"
#include "app/DeepLinkManager.h"
#include "app/VORNManager.h"
#include "container/InjectedValues.h"
#include "health/HealthKitManager.h"
#include "health/HealthKitRoles.h"
#include "healthdata/HealthDataWindowModel.h"
#include "host/Bundle.h"
#include "host/HapticFeedback.h"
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
#include "platform/notifications/FreedesktopNotificationCenter.h"
#include "platform/profile/Profile.h"
#include "ui/ScreenNavigation.h"

namespace dv {

void fillInjectedValues() {
    InjectedValues::profile().provide([] { return std::make_shared<Profile>(Profile::defaultDirectory()); });
    InjectedValues::clock().provide([] { return std::make_shared<SystemClock>(); });
    InjectedValues::userDefaults().provide([] {
        return std::make_shared<UserDefaults>(
            InjectedValues::profile().get()->filePath(QStringLiteral("defaults.json")));
    });
    InjectedValues::keyValueStore().provide([] { return InjectedValues::userDefaults().get(); });
    InjectedValues::goalManager().provide(
        [] { return std::make_shared<GoalManager>(InjectedValues::userDefaults().get()); });
    InjectedValues::goalObserver().provide([] { return InjectedValues::goalManager().get(); });
    InjectedValues::unitManager().provide(
        [] { return std::make_shared<UnitManager>(InjectedValues::userDefaults().get()); });
    InjectedValues::unitObserver().provide([] { return InjectedValues::unitManager().get(); });
    InjectedValues::healthAccessPrompter().provide([] {
        return std::make_shared<ScriptedAuthorizationPrompter>(
            ScriptedAuthorizationPrompter::Decision::dismiss);
    });
    InjectedValues::healthStore().provide([] {
        return std::make_shared<SqliteHealthStore>(
            InjectedValues::profile().get()->filePath(QStringLiteral("health.sqlite")),
            InjectedValues::clock().get(), InjectedValues::healthAccessPrompter().get());
    });
    InjectedValues::analyticsClient().provide([] {
        const auto folder = InjectedValues::profile().get();
        return std::make_shared<AnalyticsClient>(
            folder->filePath(analyticsOutboxFileName),
            AnalyticsUploadSettings::load(folder->filePath(analyticsSettingsFileName)),
            InjectedValues::clock().get());
    });
    InjectedValues::analytics().provide([] { return AnalyticsService::shared(); });
    InjectedValues::notificationCenter().provide([] {
        return std::make_shared<FreedesktopNotificationCenter>(QDBusConnection::sessionBus(),
                                                               Constants::displayName());
    });
    InjectedValues::application().provide(
        [] { return std::make_shared<Application>(QDBusConnection::sessionBus()); });
    InjectedValues::mainBundle().provide(
        [] { return std::make_shared<Bundle>(Bundle::fromFile(Bundle::infoDictionaryResource)); });
    InjectedValues::deepLinkManager().provide(
        [] { return std::make_shared<DeepLinkManager>(std::make_shared<VornDynamicLinksHandler>()); });
    InjectedValues::userManager().provide([] { return std::make_shared<VornUserManager>(); });
    InjectedValues::vornManager().provide([] { return std::make_shared<VORNManager>(); });
    InjectedValues::vornOneDeepLinkManager().provide(
        [] { return std::make_shared<VornOneDeepLinkManager>(); });
    InjectedValues::healthKitManager().provide([] {
        const auto storage = InjectedValues::userDefaults().get();
        return HealthKitManager::create({
            .healthStore = InjectedValues::healthStore().get(),
            .userNotificationCenter =
                std::make_shared<LocalNotificationManager>(InjectedValues::notificationCenter().get(), storage),
            .storage = storage,
            .unitObserver = InjectedValues::unitObserver().get(),
            .goalObserver = InjectedValues::goalObserver().get(),
            .clock = InjectedValues::clock().get(),
            .application = InjectedValues::application().get(),
            .analytics = InjectedValues::analytics().get(),
        });
    });
    InjectedValues::healthKitStarter().provide([] { return InjectedValues::healthKitManager().get(); });
    InjectedValues::healthPermissionManager().provide(
        [] { return InjectedValues::healthKitManager().get(); });
    InjectedValues::distanceObserver().provide([] { return InjectedValues::healthKitManager().get(); });
    InjectedValues::navigation().provide([] { return std::make_shared<ScreenNavigator>(nullptr); });
    InjectedValues::hapticFeedback().provide([] { return std::make_shared<HapticFeedback>(); });
    InjectedValues::aiFeature().provide(
        [] { return std::make_shared<VornAIFeature>(InjectedValues::navigation().get(), insightSources()); });
}

HealthDataServices healthDataServices() {
    return {InjectedValues::healthStore().get(), InjectedValues::clock().get(), InjectedValues::unitObserver().get()};
}

InsightSources insightSources() {
    return {InjectedValues::clock().get(), InjectedValues::goalObserver().get(), InjectedValues::unitObserver().get(),
            InjectedValues::healthPermissionManager().get(), InjectedValues::healthKitManager().get()};
}

} // namespace dv
