// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/LoopbackHttpServer.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

namespace dv::test {

namespace {

// Accepts connections on a loopback port, gathers each socket's bytes until a request is whole,
// records it, sends the next scripted response and hangs up. HTTP and HTTPS share this path,
// because makeServer() hides the difference behind QTcpServer. Everything is driven by socket
// signals, so the server's thread must run its event loop for a client to get an answer. A
// certificate or key file that can't be opened is read as empty bytes.
QByteArray tlsFile(const char* name) {
    QFile file(QStringLiteral(DOREZVORN_TEST_DATA_DIR "/tls/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<QTcpServer> makeServer(LoopbackHttpServer::Transport transport) {
    if (transport == LoopbackHttpServer::Transport::http)
        return std::make_unique<QTcpServer>();
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(tlsFile("loopback.crt")));
    // The key is parsed as an elliptic-curve key, so a replacement file must hold that kind.
    configuration.setPrivateKey(QSslKey(tlsFile("loopback.key"), QSsl::Ec));
    // Clients are not asked for a certificate of their own.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    return server;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(Transport transport) : transport_(transport), server_(makeServer(transport)) {
    // Port 0 lets the system pick a free port, so the real number is known only after listening.
    server_->listen(QHostAddress::LocalHost, 0);
    port_ = server_->serverPort();
    // A TLS connection is handed out once its handshake is done.
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            // A refused socket never gets the disconnected handler below, so it is scheduled for
            // deletion here.
            if (refusing_) {
                socket->abort();
                socket->deleteLater();
                ++refusedConnections_;
                continue;
            }
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Bytes may have come before readyRead was connected, and no further signal is due for
            // them.
            if (socket->bytesAvailable() > 0)
                read(socket);
        }
    });
}

QUrl LoopbackHttpServer::url(const QString& path) const {
    const QString scheme = transport_ == Transport::https ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(port_).arg(path));
}

void LoopbackHttpServer::respondWith(const QList<int>& statuses) {
    responses_.clear();
    for (const int status : statuses)
        responses_.append(Response{status, {}});
}

void LoopbackHttpServer::trustLoopbackCertificate() {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Changes the process-wide default, which lasts beyond this server and reaches connections
    // that take the default configuration afterwards.
    configuration.addCaCertificates(QSslCertificate::fromData(tlsFile("loopback.crt")));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void LoopbackHttpServer::read(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    // The partial bytes stay in buffers_ until the next readyRead.
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    qsizetype length = 0;
    for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    // With headerEnd at 80 and a length of 12, the request is whole at 96 bytes.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    requests_.append({requestLine.value(0), QUrl(QString::fromLatin1(requestLine.value(1))), buffer.mid(headerEnd + 4, length)});
    // This ends the life of `buffer`, so the request had to be copied out first.
    buffers_.remove(socket);

    const Response response = responses_.isEmpty() ? Response{} : responses_.takeFirst();
    QByteArray answer = QStringLiteral("HTTP/1.1 %1 Scripted\r\nContent-Length: %2\r\nConnection: close\r\n")
                            .arg(response.status)
                            .arg(response.body.size())
                            .toLatin1();
    if (!response.body.isEmpty())
        answer += "Content-Type: application/json\r\n";
    socket->write(answer + "\r\n" + response.body);
    // Closes only after the pending answer has been written.
    socket->disconnectFromHost();
}

} // namespace dv::test
