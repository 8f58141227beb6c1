// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/AnalyticsProtocol.h"

namespace dv {

// Narrows the package's accepted dynamic types to the app's by turning a UUID away first; other
// accepted values are rewrapped unchanged through the inherited protected constructor.
std::optional<AnalyticsProperty> AnalyticsProperty::fromVariant(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QUuid)
        return std::nullopt;
    const auto property = VornAnalytics::AnalyticsProperty::fromVariant(value);
    return property ? std::optional(AnalyticsProperty(property->value(), nullptr)) : std::nullopt;
}

} // namespace dv
