// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notifications/LocalNotificationManager.h"

#include "activity/UserDefaults.h"
#include "platform/identity/NewIdentifier.h"
#include "platform/notifications/UserNotificationCenter.h"

namespace dv {

namespace {

// Sends the app's own notifications through the notification centre it was given. The stored
// setting is read for each notification and not kept, so a change applies from the next one on.
// Removal does not look at the setting and still works after notifications are switched off.
constexpr int notificationsOn = 1;

} // namespace

LocalNotificationManager::LocalNotificationManager(std::shared_ptr<UNUserNotificationProtocol> userNotificationCenter,
                                                   std::shared_ptr<const KeyValueStorageProtocol> storage)
    : userNotificationCenter_(std::move(userNotificationCenter)), storage_(std::move(storage)) {}

void LocalNotificationManager::sendNotification(const QString& title, const std::optional<QString>& body) {
    if (storage_->notificationState() != notificationsOn)
        return;
    NotificationContent content;
    content.title = title;
    if (body)
        content.body = *body;
    // The new identifier makes two notifications with the same text separate requests.
    userNotificationCenter_->add(NotificationRequest{newIdentifier(), content});
}

void LocalNotificationManager::removeAllPendingNotifications() {
    userNotificationCenter_->removeAllPendingNotificationRequests();
}

} // namespace dv
