// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analytics/VornAnalytics.h"
#include <memory>

namespace dv {
class AnalyticsClient;
}

namespace dv::VornAnalytics {

// The tracker that logs to the analytics client, with every space and "/" in event, parameter
// and user-property names turned into "_".
class FireAnalytics final : public VornAnalyticsProtocol {
public:
    explicit FireAnalytics(std::shared_ptr<AnalyticsClient> client);

    void trackEvent(const QString& name, const std::optional<AnalyticsProperties>& properties) override;
    void setDefaultParameters(const std::optional<AnalyticsProperties>& properties) override;
    // A value without a user-property text (an array) is skipped.
    void setUserProperties(const AnalyticsProperties& properties) override;

private:
    std::shared_ptr<AnalyticsClient> client_;
};

} // namespace dv::VornAnalytics
