// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFuture>

#include <memory>

namespace dv {

class AnalyticsClient;

// Run once at launch, on the main thread: configures `client` with errors-only logging,
// registers the host's reporter over it in the host's injected values, and starts a background
// check of the user's cloud profile, which switches collection on (consent given or never asked)
// or off (consent refused). No profile leaves collection as it is. The future ends with the check.
QFuture<void> configureAnalyticsAtStartup(std::shared_ptr<AnalyticsClient> client);

} // namespace dv
