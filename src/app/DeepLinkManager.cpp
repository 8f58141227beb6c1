// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DeepLinkManager.h"

#include "app/BuildSettings.h"
#include "container/InjectedValues.h"
#include "host/VornOneDeepLinkManager.h"

#include <QPointer>

namespace dv {

DeepLinkManager::DeepLinkManager(std::shared_ptr<DynamicLinksHandling> handler)
    : VornDeepLinkManager(BuildSettings::acceptedLinks()), handler_(std::move(handler)) {}

std::shared_ptr<DeepLinkManager> DeepLinkManager::shared() {
    return InjectedValues::deepLinkManager().get();
}

// Empty in two cases: the handler finds no link, or the link it finds has no path.
std::optional<QString> DeepLinkManager::pathOf(const QUrl& url) const {
    const auto link = handler_->dynamicLink(url);
    return link ? link->path : std::nullopt;
}

bool DeepLinkManager::openURL(const QUrl& url) {
    const auto path = pathOf(url);
    if (!path) {
        handleUrl(url, VornActionSource::scene);
        return false;
    }
    route(url, path);
    return true;
}

void DeepLinkManager::openUniversalLink(const std::optional<QUrl>& url) {
    if (!url)
        return;
    // A handler may run the completion later, so the lambda keeps its own copy of the URL and a
    // pointer that turns null if this object is destroyed first.
    const QPointer<DeepLinkManager> weakSelf(this);
    handler_->handleDynamicLink(url, [weakSelf, url = *url](const VornDynamicLink& link) {
        if (weakSelf)
            weakSelf->route(url, link.path);
    });
}

void DeepLinkManager::route(const QUrl& url, const std::optional<QString>& path) {
    // Links that are not the app's go straight to the base, which drops them; the umbrella never sees them.
    const bool umbrellaLink = path == rawValue(VornDynamicLinkType::vornOne) && acceptedLinks().accepts(url);
    if (umbrellaLink && VornOneDeepLinkManager::handleUniversalLink(url, VornActionSource::scene))
        return;
    handleUrl(url, VornActionSource::scene);
}

// Before the UI is in place this returns without touching the queue, so the links stay for a later
// call.
void DeepLinkManager::checkForPendingDeepLinks() {
    if (appUILoaded_)
        VornDeepLinkManager::checkForPendingDeepLinks();
}

// A missing path never equals "home", so it gives false.
bool DeepLinkManager::handleAppSpecificUrl(const QUrl& url, VornActionSource) {
    return pathOf(url) == QStringLiteral("home");
}

} // namespace dv
