// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "host/VornDeepLinkManager.h"

#include <QString>
#include <QUrl>
#include <memory>

namespace dv {

// The maker's umbrella links ("vornOne") and the buttons of its notifications. The container holds
// the instance that answers; this one takes nothing, since no umbrella app exists on this platform,
// and a build that bundles one puts its own in the container.
class VornOneDeepLinkManager {
public:
    virtual ~VornOneDeepLinkManager() = default;

    // True when the umbrella took the link.
    static bool handleUniversalLink(const QUrl& url, VornActionSource source);
    // True when the umbrella took the notification button's action.
    static bool handleButtonActions(const QString& identifier, VornActionSource source);

protected:
    virtual bool takeUniversalLink(const QUrl& url, VornActionSource source);
    virtual bool takeButtonAction(const QString& identifier, VornActionSource source);
};

} // namespace dv
