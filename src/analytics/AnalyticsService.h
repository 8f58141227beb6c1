// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analytics/AnalyticsProtocol.h"
#include "analytics/VornUserManagerAnalyticsProtocol.h"

#include <memory>

namespace dv {

// The name a host profile value is sent under, such as "AppStore_Country" or "sb_user_id".
QString profilePropertyName(VornUserProfileProperty property);

// The one sink of the app's analytics: turns typed events and parameters into names and hands
// them to the analytics proxy. It is also the host library's analytics sink, so the host's
// events reach the same proxy. Keeps no state besides the proxy; callable from any thread.
class AnalyticsService final : public AnalyticsProtocol, public VornUserManagerAnalyticsProtocol {
public:
    explicit AnalyticsService(std::shared_ptr<VornAnalytics::VornAnalyticsExtendedProtocol> analytics);

    const std::shared_ptr<VornAnalytics::VornAnalyticsExtendedProtocol>& analytics() const { return analytics_; }

    void trackEvent(AnalyticsEvent event, const std::optional<AnalyticsParameters>& parameters = std::nullopt) override;
    void applicationDidLaunch() override;

    // The host's operations. Profile values go under profilePropertyName(); in the last two, a
    // value that is not an AnalyticsProperty is sent as its text and a warning is printed.
    void trackEvent(const VornUserManagerAnalyticsEvents& event) override;
    void trackEvent(const VornUserManagerAnalyticsEvents& event, const VornUserProfileValues& values) override;
    void setExtendedProperties(const VornUserProfileValues& values) override;
    void setDefaultParameters(const VornUserProfileValues& values) override;
    void setUserProperties(const VornUserProfileValues& values) override;
    void trackEvent(const QString& name, const std::optional<QVariantMap>& properties) override;
    void setUserProfile(const QVariantMap& properties) override;

private:
    const std::shared_ptr<VornAnalytics::VornAnalyticsExtendedProtocol> analytics_;
};

} // namespace dv
