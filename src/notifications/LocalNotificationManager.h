// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notifications/LocalNotificationManagerProtocol.h"

#include <memory>

namespace dv {

class KeyValueStorageProtocol;
class UNUserNotificationProtocol;

// Posts the app's own notifications, only while the user has them switched on ("notifications"
// holds 1). It never asks for notification permission; the desktop decides whether to show them.
// Main thread.
class LocalNotificationManager final : public LocalNotificationManagerProtocol {
public:
    LocalNotificationManager(std::shared_ptr<UNUserNotificationProtocol> userNotificationCenter,
                             std::shared_ptr<const KeyValueStorageProtocol> storage);

    // With a new identifier; nothing when the setting is not 1.
    void sendNotification(const QString& title, const std::optional<QString>& body) override;
    void removeAllPendingNotifications() override;

private:
    std::shared_ptr<UNUserNotificationProtocol> userNotificationCenter_;
    std::shared_ptr<const KeyValueStorageProtocol> storage_;
};

} // namespace dv
