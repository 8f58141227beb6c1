// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LinkProperties.h"

#include "FuzzSupport.h"

namespace dv::fuzz {

// Drives one link through the manager's entry points and judges what the recorder collected
// against a rule of its own. The UI is marked as loaded once, at construction, before any link is
// delivered. Each delivery ends by emptying the records, so a later check sees only its own link.
LinkProperties::LinkProperties() { links_.manager->setAppUILoaded(); }

bool isAppsOwnLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("dorezvorn"))
        return true;
    // QUrl reports -1 when no port is written, so a bare host and an explicit 443 both pass, while
    // 8443 does not.
    return scheme == QLatin1String("https") && url.host().toLower() == QLatin1String("links.dorezvorn.app") &&
           url.userName().isEmpty() && url.password().isEmpty() && (url.port() == -1 || url.port() == 443);
}

void LinkProperties::deliver(const QUrl& url) {
    DeepLinkManager& manager = *links_.manager;
    manager.handleUrl(url, VornActionSource::notification);
    manager.openURL(url);
    manager.openUniversalLink(url);
    // Queued first, then drained by the next call, so this path too has run before the records are
    // checked.
    manager.enqueue(url, VornActionSource::scene);
    manager.checkForPendingDeepLinks();
    for (const QUrl& routed : links_.manager->routed + links_.vornOne->links) {
        check(isAppsOwnLink(routed), "only the app's own links reach its routing or the umbrella");
        // `open` checks the link and sends its encoded form; the app reads that back.
        check(isAppsOwnLink(QUrl::fromEncoded(routed.toEncoded(), QUrl::StrictMode)),
              "a link the app takes is still its own when sent between processes");
    }
    links_.manager->routed.clear();
    links_.manager->sources.clear();
    links_.vornOne->links.clear();
}

} // namespace dv::fuzz
