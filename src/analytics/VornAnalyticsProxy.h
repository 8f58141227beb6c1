// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analytics/VornAnalytics.h"

#include <memory>
#include <vector>

namespace dv {
class AnalyticsClient;
}

namespace dv::VornAnalytics {

// Forwards every call to each of its trackers in order, on the caller's thread. The extended
// operations reach only trackers that support them.
class VornAnalyticsProxy final : public VornAnalyticsExtendedProtocol, public VornAnalyticsProxyProtocol {
public:
    // One new tracker per element, in order, duplicates kept, each recording into `client`.
    VornAnalyticsProxy(const std::vector<AnalyticsTracker>& trackers, const std::shared_ptr<AnalyticsClient>& client);

    const std::vector<std::shared_ptr<VornAnalyticsProtocol>>& trackers() const { return trackers_; }

    void trackEvent(const QString& name, const std::optional<AnalyticsProperties>& properties) override;
    void setDefaultParameters(const std::optional<AnalyticsProperties>& properties) override;
    void setUserProperties(const AnalyticsProperties& properties) override;
    void setExtendedProperties(const AnalyticsProperties& properties) override;
    void applicationDidLaunch() override;
    std::shared_ptr<FireAnalytics> tracker(AnalyticsTracker kind) const override;

private:
    template <typename Operation>
    void forEachExtended(Operation operation);

    const std::vector<std::shared_ptr<VornAnalyticsProtocol>> trackers_;
};

} // namespace dv::VornAnalytics
