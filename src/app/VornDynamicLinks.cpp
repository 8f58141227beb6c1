// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/VornDynamicLinks.h"

namespace dv {

QString rawValue(VornDynamicLinkType type) {
    switch (type) {
    case VornDynamicLinkType::vornOne:
        return QStringLiteral("vornOne");
    }
    return {};
}

QString lastPathComponent(const QUrl& url) {
    QString path = url.path(QUrl::FullyDecoded);
    // Trailing slashes would leave the last component empty: "/a/home//" becomes "/a/home" and
    // gives "home". The size check keeps a lone "/", which is returned whole below because
    // splitting it would give "".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path == QLatin1String("/"))
        return path;
    return path.section(QLatin1Char('/'), -1);
}

// The path is always set here, though it may be empty.
std::optional<VornDynamicLink> VornDynamicLinksHandler::dynamicLink(const QUrl& url) const {
    return VornDynamicLink{url, lastPathComponent(url)};
}

void VornDynamicLinksHandler::handleDynamicLink(
    const std::optional<QUrl>& url, const std::function<void(const VornDynamicLink&)>& completion) const {
    if (!url)
        return;
    if (auto link = dynamicLink(*url))
        completion(*link);
}

} // namespace dv
