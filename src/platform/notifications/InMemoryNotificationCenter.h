// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/notifications/UserNotificationCenter.h"

#include <QList>

namespace dv {

// A notification centre that keeps everything in memory: what was posted, what is still showing,
// and a way to answer a notification as the user would. For tests and runs without a desktop.
class InMemoryNotificationCenter final : public UserNotificationCenter {
public:
    void removeAllPendingNotificationRequests() override;

    // Every request ever added, oldest first.
    const QList<NotificationRequest>& addedRequests() const { return added_; }
    // The requests added since the last removal, oldest first.
    const QList<NotificationRequest>& pendingRequests() const { return pending_; }
    int removalCount() const { return removals_; }

    // Answers a pending notification as the user would. True when the delegate called its
    // completion handler exactly once; false when there is no such notification or no delegate.
    bool respond(const QString& requestIdentifier, const QString& actionIdentifier);

protected:
    void addRequest(const NotificationRequest& request, AddCompletion completion) override;

private:
    QList<NotificationRequest> added_;
    QList<NotificationRequest> pending_;
    int removals_ = 0;
};

} // namespace dv
