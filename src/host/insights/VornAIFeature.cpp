// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/insights/VornAIFeature.h"

#include "container/InjectedValues.h"
#include "host/ScreenNavigation.h"
#include "host/insights/InsightsViewModel.h"

namespace dv {

void VornAIFeature::openAIFeature() {
    InjectedValues::navigation().get()->push(Screen::insightsSheet, std::make_unique<InsightsViewModel>());
}

} // namespace dv
