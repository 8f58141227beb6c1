// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace dv {

class KeyValueStorageProtocol;
class UNUserNotificationProtocol;

// Posts the app's own notifications, only while the user has them switched on ("notifications"
// holds 1). It never asks for notification permission; the desktop decides whether to show them.
// Main thread.
class LocalNotificationManager {
public:
    LocalNotificationManager(std::shared_ptr<UNUserNotificationProtocol> userNotificationCenter,
                             std::shared_ptr<const KeyValueStorageProtocol> storage);

    // One notification, shown at once, with a new identifier; nothing when the setting is not 1.
    void sendNotification(const QString& title, const std::optional<QString>& body);
    // Closes what the app still shows, so that a newer notification replaces it.
    void removeAllPendingNotifications();

private:
    std::shared_ptr<UNUserNotificationProtocol> userNotificationCenter_;
    std::shared_ptr<const KeyValueStorageProtocol> storage_;
};

} // namespace dv
