// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppInstanceChannel.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>
#include <functional>
#include <sys/socket.h>
#include <unistd.h>

namespace dv {

// Passes a link from a second process to the app already running on the same profile, over a local
// socket. Both ends derive the socket's path from the profile folder, so they meet without any
// other arrangement. The sender connects, writes one encoded URL ending in a newline and waits for
// a one-line answer; the server checks the peer's user, parses the line, answers, closes the
// connection and only then emits the link.
Q_LOGGING_CATEGORY(lcInstance, "dorezvorn.instance")

namespace {

constexpr qint64 maximumLinkBytes = 16 * 1024;
// Applies to each wait separately: a sender waits once for the connection and once for the answer,
// so up to ten seconds in total.
constexpr int replyTimeoutMs = 5000;
const QByteArray tookLink = "ok\n";
const QByteArray refusedLink = "refused\n";

// The kernel supplies these credentials, not the peer. A failed lookup counts as a different user.
bool peerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == getuid();
}

// Runs the event loop until the socket is done or the time is up.
void waitFor(QLocalSocket& socket, const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer::singleShot(replyTimeoutMs, &loop, &QEventLoop::quit);
    const auto check = [&] {
        if (done() || socket.state() == QLocalSocket::UnconnectedState)
            loop.quit();
    };
    QObject::connect(&socket, &QLocalSocket::connected, &loop, check);
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, check);
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    // The socket may have connected or failed before the handlers above were attached; without
    // this test the loop would sit until the timeout for a signal that has already passed.
    if (!done() && socket.state() != QLocalSocket::UnconnectedState)
        loop.exec();
}

} // namespace

QString appInstanceChannelName(const QString& profileDirectory) {
    // The first 16 hex digits (64 bits) keep the path short, since Unix socket paths have a small
    // length limit. The text itself is hashed, so both ends must spell the folder the same way.
    const QByteArray profile =
        QCryptographicHash::hash(profileDirectory.toUtf8(), QCryptographicHash::Sha256);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/dorez-vorn-") + QString::fromLatin1(profile.toHex().left(16));
}

AppInstanceServer::AppInstanceServer(QString profileDirectory, QObject* parent)
    : QObject(parent), name_(appInstanceChannelName(profileDirectory)) {
    // Takes effect only if set before listening starts.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &AppInstanceServer::accept);
}

bool AppInstanceServer::listen() {
    // Listening replaces whatever socket file is there, so a live app is asked first.
    QLocalSocket probe;
    probe.connectToServer(name_);
    if (probe.waitForConnected(500)) {
        qCInfo(lcInstance) << "another app on this profile already receives links";
        return false;
    }
    if (server_.listen(name_))
        return true;
    // A socket left by an app that ended without cleaning up.
    if (server_.serverError() != QAbstractSocket::AddressInUseError)
        return false;
    QLocalServer::removeServer(name_);
    return server_.listen(name_);
}

void AppInstanceServer::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        // Connected ahead of the peer check so that an aborted socket is freed too.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            qCWarning(lcInstance) << "refused a link from another user's program";
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > maximumLinkBytes) {
                socket->abort();
                return;
            }
            // A link can arrive in pieces; until its newline is there, wait for the next
            // readyRead.
            if (!socket->canReadLine())
                return;
            const QUrl url = QUrl::fromEncoded(socket->readLine().trimmed(), QUrl::StrictMode);
            const bool took = url.isValid() && !url.isEmpty();
            // "ok" means the line parsed as a URL, not that a screen opened. Answering before the
            // signal keeps the sender from waiting on its handlers.
            socket->write(took ? tookLink : refusedLink);
            socket->disconnectFromServer();
            if (took)
                emit linkReceived(url);
        });
    }
}

LinkDelivery sendLinkToRunningInstance(const QString& profileDirectory, const QUrl& url) {
    QLocalSocket socket;
    socket.connectToServer(appInstanceChannelName(profileDirectory));
    waitFor(socket, [&] { return socket.state() == QLocalSocket::ConnectedState; });
    if (socket.state() != QLocalSocket::ConnectedState)
        return LinkDelivery::noRunningInstance;
    // The encoded form holds no raw newline, so the one added here marks the end of the link.
    socket.write(url.toEncoded() + '\n');
    waitFor(socket, [&] { return socket.canReadLine(); });
    return socket.canReadLine() && socket.readLine() == tookLink ? LinkDelivery::delivered
                                                                 : LinkDelivery::refused;
}

} // namespace dv
