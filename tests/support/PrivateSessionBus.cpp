// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PrivateSessionBus.h"

#include <QFile>
#include <QStandardPaths>

namespace dv::test {

namespace {

// Everyone may talk to and own anything; no service directories, so nothing is activated.
QByteArray configuration(const QString& socketDirectory) {
    // With unix:dir the daemon chooses the socket's name inside the directory, so its address must
    // be read from its output.
    return QByteArray(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=)") +
           socketDirectory.toUtf8() + R"(</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
}

} // namespace

PrivateSessionBus::PrivateSessionBus() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    // Each early return leaves address_ empty, which isRunning() reports as false.
    if (daemon.isEmpty() || !dir_.isValid())
        return;
    QFile config(dir_.filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly) || config.write(configuration(dir_.path())) < 0)
        return;
    // Closing flushes the text to disk before the daemon reads it.
    config.close();
    // The address goes to standard output, and --nofork keeps the daemon as the child that daemon_
    // can stop.
    daemon_.start(daemon, {QStringLiteral("--config-file=") + config.fileName(),
                           QStringLiteral("--print-address=1"), QStringLiteral("--nofork")});
    if (!daemon_.waitForStarted(5000))
        return;
    // Waits for a whole line, and gives up when 5 seconds pass without output or the daemon ends.
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus() {
    for (const QString& name : connectionNames_)
        QDBusConnection::disconnectFromBus(name);
    if (daemon_.state() == QProcess::NotRunning)
        return;
    daemon_.terminate();
    // The daemon gets 3 seconds to end by itself before it is killed.
    if (!daemon_.waitForFinished(3000)) {
        daemon_.kill();
        daemon_.waitForFinished(3000);
    }
}

QDBusConnection PrivateSessionBus::connect(const QString& name) {
    // Names are shared across the process, so each connection needs its own.
    connectionNames_.append(name);
    return QDBusConnection::connectToBus(address_, name);
}

QDBusConnection noSessionBus() {
    // Nothing listens at this path, so the returned connection is not connected.
    return QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/dorez-vorn-bus"),
                                         QStringLiteral("no-session-bus"));
}

} // namespace dv::test
