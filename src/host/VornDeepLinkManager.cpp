// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/VornDeepLinkManager.h"

#include "host/VornOneDeepLinkManager.h"

#include <QLoggingCategory>

namespace dv {

// Filters incoming links, queues those that come too early and routes the rest. enqueue and
// handleUrl both test a link against AcceptedLinks, and an accepted one reaches the subclass
// through handleAppSpecificUrl. Links and notification actions wait in one shared list, which is
// what keeps their arrival order when checkForPendingDeepLinks delivers them.
Q_LOGGING_CATEGORY(lcDeepLinks, "dorezvorn.deeplinks")

bool AcceptedLinks::accepts(const QUrl& url) const {
    if (!url.isValid())
        return false;
    // A link of the app's own scheme is accepted whatever its host or path.
    if (url.scheme().compare(scheme, Qt::CaseInsensitive) == 0)
        return true;
    return url.scheme() == QLatin1String("https") && !universalLinkHost.isEmpty() &&
           url.host().compare(universalLinkHost, Qt::CaseInsensitive) == 0 && url.userInfo().isEmpty() &&
           (url.port() == -1 || url.port() == 443);
}

QString loggableLink(const QUrl& url) {
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

VornDeepLinkManager::VornDeepLinkManager(AcceptedLinks acceptedLinks)
    : acceptedLinks_(std::move(acceptedLinks)) {}

void VornDeepLinkManager::enqueue(const QUrl& url, VornActionSource source) {
    // Tested on arrival, so a foreign link never shows up in pendingDeepLinks.
    if (!acceptedLinks_.accepts(url)) {
        qCInfo(lcDeepLinks).noquote() << "dropped a link that is not the app's:" << loggableLink(url);
        return;
    }
    pending_.append(PendingLink{url, source});
}

void VornDeepLinkManager::enqueueActionIdentifier(const QString& identifier) {
    pending_.append(identifier);
}

bool VornDeepLinkManager::handleUrl(const QUrl& url, VornActionSource source) {
    // Tested here too, because callers can come straight to this method without the queue.
    if (!acceptedLinks_.accepts(url)) {
        qCInfo(lcDeepLinks).noquote() << "dropped a link that is not the app's:" << loggableLink(url);
        return false;
    }
    if (handleAppSpecificUrl(url, source))
        return true;
    qCInfo(lcDeepLinks).noquote() << "no screen takes the link" << loggableLink(url);
    return false;
}

void VornDeepLinkManager::checkForPendingDeepLinks() {
    // Handling one may queue more; those wait for the next check.
    const QList<Pending> due = std::exchange(pending_, {});
    for (const Pending& item : due) {
        // The result is not used: a link no screen takes is logged by handleUrl and not queued
        // again.
        if (const auto* link = std::get_if<PendingLink>(&item))
            handleUrl(link->url, link->source);
        else
            VornOneDeepLinkManager::handleButtonActions(std::get<QString>(item),
                                                        VornActionSource::notification);
    }
}

QList<QUrl> VornDeepLinkManager::pendingDeepLinks() const {
    QList<QUrl> links;
    // Waiting actions are skipped, so the position in this result is not the position in the
    // queue.
    for (const Pending& item : pending_)
        if (const auto* link = std::get_if<PendingLink>(&item))
            links.append(link->url);
    return links;
}

QStringList VornDeepLinkManager::pendingActionIdentifiers() const {
    QStringList identifiers;
    for (const Pending& item : pending_)
        if (const auto* identifier = std::get_if<QString>(&item))
            identifiers.append(*identifier);
    return identifiers;
}

} // namespace dv
