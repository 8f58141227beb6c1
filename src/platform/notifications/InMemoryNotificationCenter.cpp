// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/notifications/InMemoryNotificationCenter.h"

#include <algorithm>
#include <memory>

namespace dv {

// Records requests in two lists and completes each add at once with an empty error. added_ keeps
// the full history, while pending_ loses an entry when it is answered and is emptied by a removal.
// respond looks only in pending_.
void InMemoryNotificationCenter::addRequest(const NotificationRequest& request, AddCompletion completion) {
    added_.append(request);
    pending_.append(request);
    if (completion)
        completion({});
}

void InMemoryNotificationCenter::removeAllPendingNotificationRequests() {
    pending_.clear();
    ++removals_;
}

bool InMemoryNotificationCenter::respond(const QString& requestIdentifier, const QString& actionIdentifier) {
    const auto shown =
        std::find_if(pending_.begin(), pending_.end(), [&](const NotificationRequest& request) {
            return request.identifier == requestIdentifier;
        });
    const auto target = delegate();
    if (shown == pending_.end() || !target)
        return false;
    const NotificationResponse response{actionIdentifier, *shown};
    pending_.erase(shown);
    auto completions = std::make_shared<int>(0);
    // The counter is shared, so a handler the delegate keeps and calls later is still valid, but
    // only calls made before didReceive returns count.
    target->didReceive(response, [completions] { ++*completions; });
    return *completions == 1;
}

} // namespace dv
