// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analytics/AnalyticsEvent.h"
#include "analytics/VornAnalytics.h"

#include <map>
#include <optional>

namespace dv {

// A value the app's events may carry: String, Int, Double, Float, Bool, Date or an array.
class AnalyticsProperty : public VornAnalytics::AnalyticsProperty {
public:
    using VornAnalytics::AnalyticsProperty::AnalyticsProperty;
    AnalyticsProperty(const QUuid&) = delete;

    // The property a dynamic value holds, or none when its type is not one of the above.
    static std::optional<AnalyticsProperty> fromVariant(const QVariant& value);
};

using AnalyticsParameters = std::map<AnalyticsParameter, AnalyticsProperty>;

// What the app's screens and services report through. Most events carry no parameters.
class AnalyticsProtocol {
public:
    virtual ~AnalyticsProtocol() = default;
    virtual void trackEvent(AnalyticsEvent event, const std::optional<AnalyticsParameters>& parameters = std::nullopt) = 0;
    // Once during launch.
    virtual void applicationDidLaunch() = 0;
};

} // namespace dv
