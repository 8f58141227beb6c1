// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/NotificationServer.h"

#include <QDBusMessage>

namespace dv::test {

namespace {

// Plays the desktop's notification service on the given bus. Calls from the app arrive at the
// exported slots, which record them, while a test triggers the signals a real desktop would send
// back. Both directions use the path and interface named here.
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

NotificationServer::NotificationServer(QDBusConnection bus) : bus_(std::move(bus)) {
    // The object comes before the name, so a client that sees the service can already call it.
    serving_ =
        bus_.registerObject(path, this, QDBusConnection::ExportAllSlots) && bus_.registerService(interface);
}

uint NotificationServer::Notify(const QString& appName, uint, const QString&, const QString& summary,
                                const QString& body, const QStringList& actions, const QVariantMap& hints,
                                int) {
    // The id to replace is ignored: a replacement gets a new id and its own entry.
    const uint id = nextId_++;
    shown_.push_back({id, appName, summary, body, actions, hints});
    return id;
}

void NotificationServer::CloseNotification(uint id) {
    closeRequests_.push_back(id);
    // Any id is confirmed as closed, even one that was never shown.
    close(id, 3);
}

QStringList NotificationServer::GetCapabilities() {
    return {QStringLiteral("actions"), QStringLiteral("body")};
}

void NotificationServer::invokeAction(uint id, const QString& actionKey) {
    emitNotificationSignal(bus_, QStringLiteral("ActionInvoked"), {id, actionKey});
}

void NotificationServer::close(uint id, uint reason) {
    emitNotificationSignal(bus_, QStringLiteral("NotificationClosed"), {id, reason});
}

void emitNotificationSignal(QDBusConnection bus, const QString& name, const QVariantList& arguments) {
    // The signal names no destination, so it is broadcast.
    QDBusMessage message = QDBusMessage::createSignal(path, interface, name);
    message.setArguments(arguments);
    bus.send(message);
}

} // namespace dv::test
