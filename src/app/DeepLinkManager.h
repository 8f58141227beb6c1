// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/VornDynamicLinks.h"
#include "host/VornDeepLinkManager.h"

#include <memory>
#include <optional>

namespace dv {

// The app's deep links: holds pending links until the app's UI is in place, routes the app's own
// paths ("home") and hands the umbrella's ("vornOne") to the umbrella first.
class DeepLinkManager : public VornDeepLinkManager {
    Q_OBJECT

public:
    explicit DeepLinkManager(std::shared_ptr<DynamicLinksHandling> handler);

    // The one shared instance (a container member).
    static std::shared_ptr<DeepLinkManager> shared();

    // A URL the desktop opened with the app; true unless the link has no path.
    bool openURL(const QUrl& url);
    // A web link meant for the app; nothing without one.
    void openUniversalLink(const std::optional<QUrl>& url);
    // Delivers the pending links, but only once the app's UI is in place.
    void checkForPendingDeepLinks() override;

    bool appUILoaded() const { return appUILoaded_; }
    // Set when the app's UI has replaced onboarding; it stays set.
    void setAppUILoaded() { appUILoaded_ = true; }

    // The app's own paths: true for "home", which the app already shows.
    bool handleAppSpecificUrl(const QUrl& url, VornActionSource source) override;

private:
    std::optional<QString> pathOf(const QUrl& url) const;
    // The umbrella's links go to the umbrella first; what it does not take goes to the base routing.
    void route(const QUrl& url, const std::optional<QString>& path);

    std::shared_ptr<DynamicLinksHandling> handler_;
    bool appUILoaded_ = false;
};

} // namespace dv
