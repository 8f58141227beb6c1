// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <variant>

namespace dv {

// Where a link or an action came from.
enum class VornActionSource {
    app = 0,
    notification = 1, // a notification the user answered
    shortcut = 2,
    scene = 3, // opened by the desktop or another program
};

// The links an app takes from outside: its own URL scheme, and https links of its one
// universal-link host. Everything else is somebody else's and is never acted on.
struct AcceptedLinks {
    QString scheme;
    QString universalLinkHost;

    bool accepts(const QUrl& url) const;
};

// Holds links that arrive before the app can show them, and routes links to the app's own
// handling. Links the app does not accept are dropped with a log line, never opened.
class VornDeepLinkManager : public QObject {
    Q_OBJECT

public:
    explicit VornDeepLinkManager(AcceptedLinks acceptedLinks);

    const AcceptedLinks& acceptedLinks() const { return acceptedLinks_; }

    // Keeps the link until checkForPendingDeepLinks().
    void enqueue(const QUrl& url, VornActionSource source);
    // Keeps a notification button's action until checkForPendingDeepLinks().
    void enqueueActionIdentifier(const QString& identifier);
    // Routes a link now; true when the app handled it.
    bool handleUrl(const QUrl& url, VornActionSource source);
    // Delivers what was kept, in arrival order.
    Q_INVOKABLE virtual void checkForPendingDeepLinks();

    // What is waiting, oldest first.
    QList<QUrl> pendingDeepLinks() const;
    QStringList pendingActionIdentifiers() const;

protected:
    // The app's own routing of an accepted link; true when it handled it.
    virtual bool handleAppSpecificUrl(const QUrl& url, VornActionSource source) = 0;

private:
    struct PendingLink {
        QUrl url;
        VornActionSource source;
    };
    using Pending = std::variant<PendingLink, QString>; // a link or an action identifier

    AcceptedLinks acceptedLinks_;
    QList<Pending> pending_;
};

// The text of a link for the log: no user name, password, query or fragment, which may carry secrets.
QString loggableLink(const QUrl& url);

} // namespace dv
