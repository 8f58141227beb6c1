#pragma once

#include <memory>

namespace dv {

class DeepLinkManager;
class PushNotificationService;

// The shell's part of the app's launch.
class AppDelegate {
public:
    AppDelegate();

    // The launcher's quick actions and badge are cleared, and the push service becomes the
    // delegate of the notification centre.
    void applicationDidFinishLaunching();

    std::shared_ptr<PushNotificationService> pushNotificationService() const {
        return pushNotificationService_;
    }

private:
    std::shared_ptr<DeepLinkManager> deepLinkManager_;
    std::shared_ptr<PushNotificationService> pushNotificationService_;
};

} // namespace dv
