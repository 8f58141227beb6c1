#pragma once

#include <memory>

namespace dv {

class DeepLinkManager;
class PushNotificationService;

// The shell's part of the app's launch.
class AppDelegate {
public:
    AppDelegate();

    // In order: the localisation manager, the analytics start-up configuration, the launcher's
    // quick actions and badge cleared, the analytics service told of the launch, the steps
    // observer started, and the push service made the delegate of the notification centre.
    void applicationDidFinishLaunching();

    std::shared_ptr<PushNotificationService> pushNotificationService() const {
        return pushNotificationService_;
    }

private:
    std::shared_ptr<DeepLinkManager> deepLinkManager_;
    std::shared_ptr<PushNotificationService> pushNotificationService_;
};

} // namespace dv
