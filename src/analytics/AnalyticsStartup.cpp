// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/AnalyticsStartup.h"

#include "analytics/FirebaseAnalyticsReporter.h"
#include "analytics/VornDatabase.h"
#include "container/InjectedValues.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/concurrency/Tasks.h"

namespace dv {

// Finishes configuring the client before registering the reporter, so events that come through the
// reporter meet a configured client, and leaves the profile lookup to a detached task.
QFuture<void> configureAnalyticsAtStartup(std::shared_ptr<AnalyticsClient> client) {
    client->configure();
    client->setLoggerLevel(AnalyticsLoggerLevel::error);
    InjectedValues::firebaseAnalyticsReporting().set(std::make_shared<FirebaseAnalyticsReporter>(client));
    // The task captures its own reference to the client, so the client stays alive until the check
    // ends even if the caller drops the future.
    return detachedTask([client] {
        const auto database = VornDatabase::shared();
        const auto profile = database->getCurrentUserProfile([&database] { return database->userIdFromJWT(); });
        if (profile)
            client->setAnalyticsCollectionEnabled(profile->analyticsCollectionEnabled.value_or(true));
    });
}

} // namespace dv
