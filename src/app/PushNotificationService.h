// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/notifications/UserNotificationCenter.h"

#include <QUrl>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace dv {

class DeepLinkManager;

// The delegate of the notification centre: a tap on a notification (or its dismissal) routes the
// payload's deep link, a button goes to the umbrella. Notifications the app posts itself carry no
// link, so answering them changes nothing.
class PushNotificationService final : public UserNotificationCenterDelegate {
public:
    explicit PushNotificationService(std::shared_ptr<DeepLinkManager> deepLinkManager);

    // The link under "custom"."a"."deeplink" of a notification's payload; nothing when the payload
    // has another shape or the text is not a URL.
    static std::optional<QUrl> deepLinkURL(const QVariantMap& userInfo);

    void didReceive(const NotificationResponse& response, std::function<void()> completionHandler) override;

    std::shared_ptr<DeepLinkManager> deepLinkManager;
};

} // namespace dv
