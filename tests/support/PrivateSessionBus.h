// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace dv::test {

// A dbus-daemon of the test's own, which activates no services; stopped when this goes away.
// Tests do not depend on the session bus of the machine, and pass where there is none.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // False when dbus-daemon is missing or did not start.
    bool isRunning() const { return !address_.isEmpty(); }
    // A new connection to the bus, closed with the bus.
    QDBusConnection connect(const QString& name);

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    QStringList connectionNames_;
};

// A connection to no bus at all, as on a machine without a session.
QDBusConnection noSessionBus();

} // namespace dv::test
