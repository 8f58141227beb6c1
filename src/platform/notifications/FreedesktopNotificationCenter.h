// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/notifications/UserNotificationCenter.h"

#include <QDBusConnection>
#include <QObject>
#include <map>

namespace dv {

// The notification centre of the desktop session: org.freedesktop.Notifications on the session bus.
// Without a bus or a notification service posting does nothing and the log says so once per outage;
// only signals of the service's owner about notifications this centre posted count as responses.
class FreedesktopNotificationCenter final : public QObject, public UserNotificationCenter {
    Q_OBJECT

public:
    // applicationName is what the desktop shows as the sender.
    FreedesktopNotificationCenter(QDBusConnection bus, QString applicationName);

    void removeAllPendingNotificationRequests() override;

protected:
    void addRequest(const NotificationRequest& request, AddCompletion completion) override;

private slots:
    void onActionInvoked(uint notificationId, const QString& actionKey);
    void onNotificationClosed(uint notificationId, uint reason);

private:
    void reportUnavailable(const QString& reason);
    void respond(uint notificationId, const QString& actionIdentifier);

    QDBusConnection bus_;
    QString applicationName_;
    std::map<uint, NotificationRequest> shown_; // by the service's id, until closed or answered
    bool unavailableReported_ = false;
};

} // namespace dv
