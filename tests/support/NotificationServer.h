// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace dv::test {

// A desktop notification service for tests: owns org.freedesktop.Notifications on a bus, keeps
// what it is asked to show, and answers as a user would on command.
class NotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown {
        uint id;
        QString applicationName;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    explicit NotificationServer(QDBusConnection bus);
    // False when the service name or the object could not be registered.
    bool isServing() const { return serving_; }

    const std::vector<Shown>& shown() const { return shown_; }
    const std::vector<uint>& closeRequests() const { return closeRequests_; }

    // The user clicks the notification ("default") or one of its buttons.
    void invokeAction(uint id, const QString& actionKey);
    // The notification closes; reason 2 is "dismissed by the user".
    void close(uint id, uint reason);

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout);
    void CloseNotification(uint id);
    QStringList GetCapabilities();

private:
    QDBusConnection bus_;
    bool serving_ = false;
    uint nextId_ = 1;
    std::vector<Shown> shown_;
    std::vector<uint> closeRequests_;
};

// Sends a signal of the notification interface from any connection, as a spoofing peer would.
void emitNotificationSignal(QDBusConnection bus, const QString& name, const QVariantList& arguments);

} // namespace dv::test
