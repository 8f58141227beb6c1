// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/VornOneDeepLinkManager.h"

#include "container/InjectedValues.h"

#include <QLoggingCategory>

namespace dv {

// Passes umbrella links and notification buttons to whichever instance the container holds: the
// static handlers fetch it and call its virtual take methods, so a subclass put there decides. The
// take methods here log what came and return false, which tells the caller to handle it elsewhere.
Q_LOGGING_CATEGORY(lcVornOne, "dorezvorn.vornone")

bool VornOneDeepLinkManager::handleUniversalLink(const QUrl& url, VornActionSource source) {
    // The pointer is used unchecked, so the container member must hold an instance.
    return InjectedValues::vornOneDeepLinkManager().get()->takeUniversalLink(url, source);
}

bool VornOneDeepLinkManager::handleButtonActions(const QString& identifier, VornActionSource source) {
    return InjectedValues::vornOneDeepLinkManager().get()->takeButtonAction(identifier, source);
}

bool VornOneDeepLinkManager::takeUniversalLink(const QUrl& url, VornActionSource) {
    qCInfo(lcVornOne).noquote() << "no umbrella app takes" << loggableLink(url);
    return false;
}

bool VornOneDeepLinkManager::takeButtonAction(const QString& identifier, VornActionSource) {
    qCInfo(lcVornOne).noquote() << "no umbrella app takes the notification action" << identifier;
    return false;
}

} // namespace dv
