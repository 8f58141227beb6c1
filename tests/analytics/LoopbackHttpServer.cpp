/*
 * Accepts connections on a free loopback port, gathers the bytes of each socket until a whole
 * request is there, records it and answers with the next scripted status. Everything runs in
 * signal handlers, so the thread that owns the server must keep its event loop turning.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>

namespace dv::test {

LoopbackHttpServer::LoopbackHttpServer() {
    // Port 0 lets the system choose a free port; it is remembered so that resume() can listen on
    // it again.
    server_.listen(QHostAddress::LocalHost, 0);
    port_ = server_.serverPort();
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl LoopbackHttpServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path));
}

void LoopbackHttpServer::read(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    // A request may arrive in pieces; the buffer keeps them until the next call.
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    qsizetype length = 0;
    for (const QByteArray& line : lines) {
        // The name with its colon is 15 characters long, so the value starts there. Without this
        // header the length stays 0.
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    if (buffer.size() < headerEnd + 4 + length)
        return;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    requests_.append({requestLine.value(0), QUrl(QString::fromLatin1(requestLine.value(1))), buffer.mid(headerEnd + 4, length)});
    // The buffer is a reference into this hash, so the body has to be copied out before the entry
    // is removed.
    buffers_.remove(socket);

    const int status = statuses_.isEmpty() ? 204 : statuses_.takeFirst();
    socket->write(QStringLiteral("HTTP/1.1 %1 Scripted\r\nContent-Length: 0\r\nConnection: close\r\n\r\n").arg(status).toLatin1());
    socket->disconnectFromHost();
}

} // namespace dv::test
