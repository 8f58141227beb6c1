// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/VORNManager.h"

#include "container/InjectedValues.h"
#include "platform/analytics/AnalyticsClient.h"

namespace dv {

std::shared_ptr<VORNManager> VORNManager::shared() {
    return InjectedValues::vornManager().get();
}

void VORNManager::log(const QString& name, const std::optional<QVariantMap>& parameters) {
    // The host names its events itself; they bypass the app's event table.
    InjectedValues::analyticsClient().get()->logEvent(name, parameters);
}

} // namespace dv
