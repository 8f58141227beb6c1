#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

class QTcpSocket;

namespace dv::test {

// A minimal HTTP server on 127.0.0.1 that records each request and answers with scripted status
// codes (204 once the script is used up), one request per connection.
class LoopbackHttpServer : public QObject {
public:
    struct Request {
        QByteArray method;
        QUrl target;
        QByteArray body;
    };

    LoopbackHttpServer();

    QUrl url(const QString& path) const;
    void respondWith(const QList<int>& statuses) { statuses_ = statuses; }
    const QList<Request>& requests() const { return requests_; }

    // Stops accepting connections (clients then get "connection refused") and resumes on the same port.
    void stop() { server_.close(); }
    bool resume() { return server_.listen(QHostAddress::LocalHost, port_); }

private:
    void read(QTcpSocket* socket);

    QTcpServer server_;
    quint16 port_ = 0;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<int> statuses_;
    QList<Request> requests_;
};

} // namespace dv::test
