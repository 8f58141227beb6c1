// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/FirebaseAnalyticsReporter.h"

#include "container/InjectedValues.h"
#include "platform/analytics/AnalyticsClient.h"

namespace dv {

// Takes host events straight to the injected client, bypassing the proxy and sanitizedName(); an
// empty map becomes no parameters, so the two cases look alike to the client.
FirebaseAnalyticsReporter::FirebaseAnalyticsReporter() : client_(&InjectedValues::analyticsClient) {}

void FirebaseAnalyticsReporter::logEvent(const QString& name, const QVariantMap& parameters) {
    client_->logEvent(name, parameters.isEmpty() ? std::nullopt : std::optional(parameters));
}

} // namespace dv
