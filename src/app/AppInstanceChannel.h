// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QUrl>

namespace dv {

// The local socket through which `dorez-vorn open URL` hands a link to the app already running on
// the same profile folder. It lives in the user's runtime folder, is open to the user only, and the
// app also checks that each peer runs as the same user.
QString appInstanceChannelName(const QString& profileDirectory);

// The running app's end: accepts one link per connection and answers whether it took it.
class AppInstanceServer final : public QObject {
    Q_OBJECT

public:
    explicit AppInstanceServer(QString profileDirectory, QObject* parent = nullptr);

    // False when another app on the same profile already listens, or the socket cannot be made.
    bool listen();

signals:
    void linkReceived(const QUrl& url);

private:
    void accept();

    QString name_;
    QLocalServer server_;
};

enum class LinkDelivery {
    delivered,         // the running app took the link
    noRunningInstance, // nobody listens on the profile's channel
    refused,           // something listens, but did not take the link
};

// Hands the link to the app running on the profile folder; waits at most a few seconds.
LinkDelivery sendLinkToRunningInstance(const QString& profileDirectory, const QUrl& url);

} // namespace dv
