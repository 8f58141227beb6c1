// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/VornStyle.h"

namespace dv {

QColor VornColors::gray(int colorProfile) const {
    // Only the first profile exists; any other number gets it too.
    Q_UNUSED(colorProfile)
    return gray(VornColorProfile::first);
}

} // namespace dv
