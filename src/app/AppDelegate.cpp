#include "app/AppDelegate.h"

#include "analytics/AnalyticsProtocol.h"
#include "analytics/AnalyticsStartup.h"
#include "app/DeepLinkManager.h"
#include "container/InjectedValues.h"
#include "health/HealthKitRoles.h"
#include "host/hostsettings/LanguageSettings.h"
#include "notifications/PushNotificationService.h"
#include "platform/application/Application.h"
#include "platform/notifications/UserNotificationCenter.h"

namespace dv {

AppDelegate::AppDelegate() : deepLinkManager_(DeepLinkManager::shared()) {}

void AppDelegate::applicationDidFinishLaunching() {
    // Screens read the language as they are built, so the chosen one is set before any of them.
    LanguageSettings::applyStoredLanguage();
    // The cloud-profile check runs on the pool; nothing waits for it.
    configureAnalyticsAtStartup();

    const auto application = InjectedValues::application().get();
    application->clearShortcutItems();
    application->setApplicationIconBadgeNumber(0);
    InjectedValues::analytics().get()->applicationDidLaunch();
    // The first use of the health members: milestone notifications need the observer from launch on.
    InjectedValues::healthKitStarter().get()->startObservingSteps();

    pushNotificationService_ = std::make_shared<PushNotificationService>(deepLinkManager_);
    InjectedValues::notificationCenter().get()->setDelegate(pushNotificationService_);
}

} // namespace dv
