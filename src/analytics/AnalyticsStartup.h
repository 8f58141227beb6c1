// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFuture>

namespace dv {

// Run once at launch, on the main thread: configures the analytics client with errors-only
// logging, registers the host's reporter in the host's injected values, and starts a background
// check of the user's cloud profile, which switches collection on (consent given or never asked)
// or off (consent refused). No profile leaves collection as it is. The future ends with the check.
QFuture<void> configureAnalyticsAtStartup();

} // namespace dv
