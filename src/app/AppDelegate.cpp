#include "app/AppDelegate.h"

#include "app/DeepLinkManager.h"
#include "container/InjectedValues.h"
#include "notifications/PushNotificationService.h"
#include "platform/application/Application.h"
#include "platform/notifications/UserNotificationCenter.h"

namespace dv {

AppDelegate::AppDelegate() : deepLinkManager_(DeepLinkManager::shared()) {}

void AppDelegate::applicationDidFinishLaunching() {
    const auto application = InjectedValues::application().get();
    application->clearShortcutItems();
    application->setApplicationIconBadgeNumber(0);

    pushNotificationService_ = std::make_shared<PushNotificationService>(deepLinkManager_);
    InjectedValues::notificationCenter().get()->setDelegate(pushNotificationService_);
}

} // namespace dv
