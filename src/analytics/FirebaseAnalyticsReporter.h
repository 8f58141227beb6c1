// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analytics/FirebaseAnalyticsAdapterReporting.h"

#include <memory>

namespace dv {

class AnalyticsClient;

// The host library's direct path to the analytics client: names and keys are logged as given.
class FirebaseAnalyticsReporter final : public FirebaseAnalyticsAdapterReporting {
public:
    explicit FirebaseAnalyticsReporter(std::shared_ptr<AnalyticsClient> client);
    // An empty dictionary logs the event without parameters.
    void logEvent(const QString& name, const QVariantMap& parameters) override;

private:
    std::shared_ptr<AnalyticsClient> client_;
};

} // namespace dv
