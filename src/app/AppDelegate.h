// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/application/UserActivity.h"

#include <QVariantMap>
#include <memory>

namespace dv {

class DeepLinkManager;
class PushNotificationService;

// The shell's part of the app's launch.
class AppDelegate {
public:
    AppDelegate();

    // In order: the localisation manager, the analytics start-up configuration, the host's user
    // manager started (its events delegate, the configuration values, its initialize), the
    // launcher's quick actions and badge cleared, the analytics service told of the launch, the
    // steps observer started, and the push service made the delegate of the notification centre.
    void applicationDidFinishLaunching(const QVariantMap& launchOptions = {});

    // A web link handed to the app: routed as a universal link. Always true.
    bool continueUserActivity(const UserActivity& activity);

    std::shared_ptr<PushNotificationService> pushNotificationService() const {
        return pushNotificationService_;
    }

private:
    void startHost(const QVariantMap& launchOptions);

    std::shared_ptr<DeepLinkManager> deepLinkManager_;
    std::shared_ptr<PushNotificationService> pushNotificationService_;
};

} // namespace dv
