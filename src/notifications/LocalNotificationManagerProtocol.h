// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace dv {

// What the milestone notifications need of the app's notification poster. Main thread.
class LocalNotificationManagerProtocol {
public:
    virtual ~LocalNotificationManagerProtocol() = default;
    // One notification, shown at once; nothing when the user has notifications switched off.
    virtual void sendNotification(const QString& title, const std::optional<QString>& body) = 0;
    // Closes what the app still shows, so that a newer notification replaces it.
    virtual void removeAllPendingNotifications() = 0;
};

} // namespace dv
