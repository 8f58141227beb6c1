// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PushNotificationService.h"

#include "app/DeepLinkManager.h"
#include "container/InjectedValues.h"
#include "host/VornOneDeepLinkManager.h"
#include "notifications/PushMessage.h"
#include "platform/application/Application.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace dv {

// Turns an answered notification into navigation. The response is sorted into a button press or a
// tap, and the link is read from the payload only for the latter. What happens next depends on the
// application state: an active app handles the action or link at once, otherwise the deep link
// manager queues it for later.
PushNotificationService::PushNotificationService(std::shared_ptr<DeepLinkManager> manager)
    : deepLinkManager(std::move(manager)) {}

std::optional<QUrl> PushNotificationService::deepLinkURL(const QVariantMap& userInfo) {
    // The map is turned back into JSON so that PushMessage does the decoding; a payload it cannot
    // decode ends here without a link.
    const auto message = PushMessage::decode(QJsonDocument(QJsonObject::fromVariantMap(userInfo)).toJson());
    if (!message || !message->custom || !message->custom->additionalData)
        return std::nullopt;
    const auto& additionalData = *message->custom->additionalData;
    const auto deeplink = additionalData.constFind(QStringLiteral("deeplink"));
    if (deeplink == additionalData.constEnd())
        return std::nullopt;
    // Strict parsing rejects malformed text instead of repairing it, so a link with a bare space
    // in it gives nothing.
    const QUrl url(*deeplink, QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

void PushNotificationService::didReceive(const NotificationResponse& response,
                                         std::function<void()> completionHandler) {
    const QString& action = response.actionIdentifier;
    const bool active = InjectedValues::application().get()->applicationState() == ApplicationState::active;
    // An empty identifier counts as a tap, like the default and dismiss ones; whatever else
    // arrives is a button's own identifier.
    const bool buttonAction = !action.isEmpty() && action != NotificationResponse::defaultActionIdentifier &&
                              action != NotificationResponse::dismissActionIdentifier;
    if (buttonAction) {
        // Queuing needs the manager, so without one the press is dropped; the active branch is a
        // static call and works without it.
        if (!active) {
            if (deepLinkManager)
                deepLinkManager->enqueueActionIdentifier(action);
        } else {
            VornOneDeepLinkManager::handleButtonActions(action, VornActionSource::notification);
        }
    } else if (const auto url = deepLinkURL(response.request.content.userInfo); url && deepLinkManager) {
        // A dismissal counts as a tap: the link is followed either way.
        if (!active)
            deepLinkManager->enqueue(*url, VornActionSource::notification);
        else
            deepLinkManager->handleUrl(*url, VornActionSource::notification);
    }
    // Reached on every branch, also when there was no link or no manager, so the caller is told
    // once per response.
    completionHandler();
}

} // namespace dv
