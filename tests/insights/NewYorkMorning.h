// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/HealthFixture.h"

namespace dv::test {

// Wednesday 6 March 2024, 10:00 in New York; the goal is 10 000 steps. The insights' fixed moment.
inline HealthFixture::Options newYork() {
    HealthFixture::Options options;
    options.now = "2024-03-06T10:00:00-05:00";
    options.zone = "America/New_York";
    return options;
}

} // namespace dv::test
