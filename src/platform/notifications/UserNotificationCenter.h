// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace dv {

// What a notification shows, and the payload handed back with the user's response.
struct NotificationContent {
    QString title;
    QString body;
    QVariantMap userInfo;
};

// One notification to post. Requests have no trigger: each is shown at once.
struct NotificationRequest {
    QString identifier;
    NotificationContent content;
};

// The user's answer to a notification: opened it, dismissed it or pressed one of its buttons.
struct NotificationResponse {
    // The notification itself was opened.
    static inline const QString defaultActionIdentifier = QStringLiteral("dorezvorn.notification.default");
    // The user closed the notification.
    static inline const QString dismissActionIdentifier = QStringLiteral("dorezvorn.notification.dismiss");

    // One of the two above, or the key of the button pressed.
    QString actionIdentifier;
    NotificationRequest request;
};

// Receives the user's responses, on the main thread. It calls completionHandler once when done.
class UserNotificationCenterDelegate {
public:
    virtual ~UserNotificationCenterDelegate() = default;
    virtual void didReceive(const NotificationResponse& response,
                            std::function<void()> completionHandler) = 0;
};

// The operations of the notification centre that posting code uses.
class UNUserNotificationProtocol {
public:
    // Called once the centre has taken or refused the request; an empty text means it was shown.
    using AddCompletion = std::function<void(const QString& error)>;

    virtual ~UNUserNotificationProtocol() = default;
    void add(const NotificationRequest& request, AddCompletion completion = {}) {
        addRequest(request, std::move(completion));
    }
    // Requests are shown at once, so the pending ones are those still on screen; they are closed.
    virtual void removeAllPendingNotificationRequests() = 0;

protected:
    virtual void addRequest(const NotificationRequest& request, AddCompletion completion) = 0;
};

// The app's notification centre: posts requests and reports the user's responses to its delegate.
class UserNotificationCenter : public UNUserNotificationProtocol {
public:
    // Held weakly: the owner of the delegate keeps it alive.
    void setDelegate(std::weak_ptr<UserNotificationCenterDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    std::shared_ptr<UserNotificationCenterDelegate> delegate() const { return delegate_.lock(); }

protected:
    // Hands a response to the delegate, if there is one.
    void deliver(const NotificationResponse& response);

private:
    std::weak_ptr<UserNotificationCenterDelegate> delegate_;
};

} // namespace dv
