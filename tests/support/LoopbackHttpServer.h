// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

class QTcpSocket;

namespace dv::test {

// A minimal HTTP server on 127.0.0.1 that records each request and answers with scripted
// responses (204 without a body once the script is used up), one request per connection. Over
// HTTPS it shows the certificate in tests/data/tls, which trustLoopbackCertificate() makes this
// process trust.
class LoopbackHttpServer : public QObject {
public:
    enum class Transport { http, https };

    struct Request {
        QByteArray method;
        QUrl target;
        QByteArray body;
    };
    struct Response {
        int status = 204;
        QByteArray body;  // sent as application/json
    };

    explicit LoopbackHttpServer(Transport transport = Transport::http);

    QUrl url(const QString& path) const;
    void respondWith(const QList<int>& statuses);
    void respondWith(const QList<Response>& responses) { responses_ = responses; }
    const QList<Request>& requests() const { return requests_; }

    // Stops answering: each connection is reset as soon as it comes, so clients get a network
    // error. The server keeps listening, since a closed port may be taken by another socket (even
    // by a client's own connection attempt) before the server could listen on it again.
    void stop() { refusing_ = true; }
    void resume() { refusing_ = false; }
    // The connections reset while stopped.
    int refusedConnections() const { return refusedConnections_; }

    // Adds the loopback certificate to the authorities this process trusts.
    static void trustLoopbackCertificate();

private:
    void read(QTcpSocket* socket);

    const Transport transport_;
    std::unique_ptr<QTcpServer> server_;
    quint16 port_ = 0;
    bool refusing_ = false;
    int refusedConnections_ = 0;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<Response> responses_;
    QList<Request> requests_;
};

} // namespace dv::test
