// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/FirebaseAnalyticsReporter.h"

#include "platform/analytics/AnalyticsClient.h"

namespace dv {

// Passes the host library's events to the client it shares ownership of, without the name clean-up
// of FireAnalytics: "step goal" keeps its space here.
FirebaseAnalyticsReporter::FirebaseAnalyticsReporter(std::shared_ptr<AnalyticsClient> client)
    : client_(std::move(client)) {}

void FirebaseAnalyticsReporter::logEvent(const QString& name, const QVariantMap& parameters) {
    client_->logEvent(name, parameters.isEmpty() ? std::nullopt : std::optional(parameters));
}

} // namespace dv
