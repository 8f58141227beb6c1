// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>

namespace dv {

// The device's haptic engine. A desktop has none, so a feedback is only counted: callers still
// ask at the same moments as on a device, and tests can see that they did.
class HapticFeedback {
public:
    // One short tap, as when a switch snaps into place.
    void impactOccurred() { ++impacts_; }
    int impactCount() const { return impacts_; }

private:
    std::atomic<int> impacts_ = 0;
};

} // namespace dv
