// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppDelegate.h"

#include "analytics/AnalyticsProtocol.h"
#include "analytics/AnalyticsService.h"
#include "analytics/AnalyticsStartup.h"
#include "app/Constants.h"
#include "app/DeepLinkManager.h"
#include "app/PushNotificationService.h"
#include "app/VORNManager.h"
#include "container/InjectedValues.h"
#include "health/HealthKitRoles.h"
#include "host/Bundle.h"
#include "host/VornUserManager.h"
#include "host/hostsettings/LanguageSettings.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/application/Application.h"
#include "platform/notifications/UserNotificationCenter.h"

namespace dv {

AppDelegate::AppDelegate() : deepLinkManager_(DeepLinkManager::shared()) {}

void AppDelegate::applicationDidFinishLaunching(const QVariantMap& launchOptions) {
    // Screens read the language as they are built, so the chosen one is set before any of them.
    LanguageSettings::applyStoredLanguage(*InjectedValues::keyValueStore().get());
    // The cloud-profile check runs on the pool; nothing waits for it.
    configureAnalyticsAtStartup(InjectedValues::analyticsClient().get());
    startHost(launchOptions);

    const auto application = InjectedValues::application().get();
    application->clearShortcutItems();
    application->setApplicationIconBadgeNumber(0);
    InjectedValues::analytics().get()->applicationDidLaunch();
    // The first use of the health members: milestone notifications need the observer from launch on.
    InjectedValues::healthKitStarter().get()->startObservingSteps();

    pushNotificationService_ = std::make_shared<PushNotificationService>(deepLinkManager_);
    InjectedValues::notificationCenter().get()->setDelegate(pushNotificationService_);
}

void AppDelegate::startHost(const QVariantMap& launchOptions) {
    namespace API = Constants::APIConstants;
    const auto userManager = VornUserManager::shared();
    userManager->setAnalyticsEventsDelegate(VORNManager::shared());

    VornUserManagerConfiguration configuration;
    configuration.oneSignalID = API::configurationValue(API::oneSignalIdKey);
    configuration.adjustToken = API::configurationValue(API::adjustTokenKey);
    configuration.adjustEventToken = API::configurationValue(API::adjustEventTokenKey);
    configuration.supabaseKey = API::configurationValue(Bundle::isSandbox() ? API::supabaseDebugKeyKey : API::supabaseKeyKey);
    configuration.appleAppID = API::configurationValue(API::appIdKey);
    configuration.firebaseAppInstanceID = InjectedValues::analyticsClient().get()->appInstanceID();
    configuration.analytics = InjectedValues::analyticsService().get();
    configuration.launchOptions = launchOptions;
    configuration.deepLinkManager = deepLinkManager_;

    const std::weak_ptr<VornUserManager> weakUserManager = userManager;
    userManager->initialize(std::move(configuration), [weakUserManager] {
        const auto manager = weakUserManager.lock();
        if (!manager)
            return;
        manager->setAppInfo(Constants::displayName(), API::configurationValue(API::appIdKey));
        // The user id only serves uploaded analytics: without an upload nothing leaves the machine.
        if (!InjectedValues::analyticsClient().get()->isUploadConfigured())
            return;
        // The request loads the TLS stack and the system's certificates: not before the window shows.
        InjectedValues::application().get()->afterFirstFrame([weakUserManager] {
            if (const auto stillThere = weakUserManager.lock())
                stillThere->startAnalyticsServerReporting(
                    API::configurationValue(API::appIdKey), API::configurationValue(API::analyticsServerBaseUrlKey),
                    [](const QString& userId) { InjectedValues::analyticsClient().get()->setUserID(userId); });
        });
    });
}

bool AppDelegate::continueUserActivity(const UserActivity& activity) {
    deepLinkManager_->openUniversalLink(activity.webpageURL);
    return true;
}

} // namespace dv
