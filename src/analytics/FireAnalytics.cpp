// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/FireAnalytics.h"

#include "platform/analytics/AnalyticsClient.h"

namespace dv::VornAnalytics {

namespace {

// Two names that become equal keep one of their values.
QVariantMap sanitizedParameters(const AnalyticsProperties& properties) {
    QVariantMap parameters;
    // The map runs in key order and insert replaces, so the last name wins: of "a b" and "a/b",
    // both "a_b", the value of "a/b" stays.
    for (const auto& [name, property] : properties)
        parameters.insert(sanitizedName(name), property.value());
    return parameters;
}

// None stays none and an empty map stays an empty map, so setDefaultParameters can still tell
// clearing the defaults from passing no entries.
std::optional<QVariantMap> sanitizedParameters(const std::optional<AnalyticsProperties>& properties) {
    return properties ? std::optional(sanitizedParameters(*properties)) : std::nullopt;
}

} // namespace

FireAnalytics::FireAnalytics(std::shared_ptr<AnalyticsClient> client) : client_(std::move(client)) {}

void FireAnalytics::trackEvent(const QString& name, const std::optional<AnalyticsProperties>& properties) {
    client_->logEvent(sanitizedName(name), sanitizedParameters(properties));
}

void FireAnalytics::setDefaultParameters(const std::optional<AnalyticsProperties>& properties) {
    client_->setDefaultEventParameters(sanitizedParameters(properties));
}

void FireAnalytics::setUserProperties(const AnalyticsProperties& properties) {
    const auto& client = client_;
    for (const auto& [name, property] : properties) {
        // The client takes the text first and the name second. Names that become equal are not
        // merged here: each is sent, in key order.
        if (const auto text = userPropertyText(property))
            client->setUserProperty(*text, sanitizedName(name));
    }
}

} // namespace dv::VornAnalytics
