// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace dv {

// The kinds of link the umbrella takes, by the link's last path component.
enum class VornDynamicLinkType { vornOne };

QString rawValue(VornDynamicLinkType type);

// A link and its last path component.
struct VornDynamicLink {
    std::optional<QUrl> dynamicLink;
    std::optional<QString> path;
};

class DynamicLinksHandling {
public:
    virtual ~DynamicLinksHandling() = default;
    virtual std::optional<VornDynamicLink> dynamicLink(const QUrl& url) const = 0;
    // Calls completion with the URL's link; does nothing without a URL.
    virtual void handleDynamicLink(const std::optional<QUrl>& url,
                                   const std::function<void(const VornDynamicLink&)>& completion) const = 0;
};

// Every URL is its own link; the completion runs at once on the calling thread.
class VornDynamicLinksHandler final : public DynamicLinksHandling {
public:
    std::optional<VornDynamicLink> dynamicLink(const QUrl& url) const override;
    void handleDynamicLink(const std::optional<QUrl>& url,
                           const std::function<void(const VornDynamicLink&)>& completion) const override;
};

// The last component of the URL's path, percent-decoded: "home" for "https://host/a/home" and
// "dorezvorn:///home", "" for "dorezvorn://home" (no path), "/" for a path of just "/".
QString lastPathComponent(const QUrl& url);

} // namespace dv
