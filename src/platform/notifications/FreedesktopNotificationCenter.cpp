// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/notifications/FreedesktopNotificationCenter.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

namespace dv {

// Posts notifications over D-Bus and turns the service's signals back into user responses.
// addRequest sends an asynchronous Notify call and, once the reply brings the service's id, files
// the request in shown_ under it. The signals carry that id but not the request, so respond looks
// it up there, removes it and hands both to the delegate. An id that is not in shown_ gets no
// response.
Q_LOGGING_CATEGORY(lcNotifications, "dorezvorn.notifications")

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString defaultActionKey = QStringLiteral("default");
constexpr uint closedByUser = 2; // NotificationClosed reason "dismissed by the user"
constexpr int serverDefaultTimeout = -1;

} // namespace

FreedesktopNotificationCenter::FreedesktopNotificationCenter(QDBusConnection bus, QString applicationName)
    : bus_(std::move(bus)), applicationName_(std::move(applicationName)) {
    // Naming the service makes the bus deliver only its owner's signals.
    bus_.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                 SLOT(onActionInvoked(uint, QString)));
    bus_.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                 SLOT(onNotificationClosed(uint, uint)));
}

void FreedesktopNotificationCenter::addRequest(const NotificationRequest& request, AddCompletion completion) {
    // On this path the completion runs before addRequest returns; otherwise it runs later, when
    // the reply arrives.
    if (!bus_.isConnected()) {
        reportUnavailable(QStringLiteral("no session bus"));
        if (completion)
            completion(QStringLiteral("no session bus"));
        return;
    }
    QDBusMessage notify = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // Clicking the notification invokes the "default" action; desktops need not show its label.
    const QStringList actions{defaultActionKey, QCoreApplication::translate("DorezVorn", "Open")};
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("dorez-vorn")}};
    // Notify fixes the order and types of these arguments. The uint(0) is the id to replace, and
    // zero asks for a new notification.
    notify << applicationName_ << uint(0) << QStringLiteral("dorez-vorn") << request.content.title
           << request.content.body << actions << hints << serverDefaultTimeout;

    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(notify), this);
    // The watcher is a child of this object, which is also the connection's context, so the
    // completion does not run if the centre is destroyed before the reply.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request, completion](auto* call) {
        // The watcher is still emitting finished here, so its deletion waits for the event loop.
        call->deleteLater();
        const QDBusPendingReply<uint> reply = *call;
        if (reply.isError()) {
            reportUnavailable(reply.error().message());
            if (completion)
                completion(reply.error().message());
            return;
        }
        // A success ends the outage: three failures in a row log one warning, and a failure after
        // this line logs again.
        unavailableReported_ = false;
        shown_[reply.value()] = request;
        if (completion)
            completion({});
    });
}

void FreedesktopNotificationCenter::removeAllPendingNotificationRequests() {
    for (const auto& [notificationId, request] : shown_) {
        QDBusMessage close =
            QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"));
        close << notificationId;
        bus_.asyncCall(close);
    }
    // Forgetting the ids now means that the NotificationClosed signals these calls cause find no
    // entry and change nothing.
    shown_.clear();
}

void FreedesktopNotificationCenter::onActionInvoked(uint notificationId, const QString& actionKey) {
    respond(notificationId,
            actionKey == defaultActionKey ? NotificationResponse::defaultActionIdentifier : actionKey);
}

void FreedesktopNotificationCenter::onNotificationClosed(uint notificationId, uint reason) {
    // Reason 2 becomes a dismiss response, while reason 1, for example, drops the entry and the
    // delegate hears nothing.
    if (reason == closedByUser)
        respond(notificationId, NotificationResponse::dismissActionIdentifier);
    else
        shown_.erase(notificationId); // expired or closed by us: no answer from the user
}

void FreedesktopNotificationCenter::respond(uint notificationId, const QString& actionIdentifier) {
    // One answer per notification: servers report "closed by the user" right after an action too.
    const auto shown = shown_.find(notificationId);
    if (shown == shown_.end())
        return;
    // The response copies the request, so it outlives the erase below. Erasing before delivery
    // lets the delegate post or remove notifications without disturbing this lookup.
    const NotificationResponse response{actionIdentifier, shown->second};
    shown_.erase(shown);
    deliver(response);
}

void FreedesktopNotificationCenter::reportUnavailable(const QString& reason) {
    if (unavailableReported_)
        return;
    unavailableReported_ = true;
    qCWarning(lcNotifications).noquote() << "notifications are not shown:" << reason;
}

} // namespace dv
