// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "insights/VornAIFeature.h"

#include "container/InjectedValues.h"
#include "insights/InsightsViewModel.h"
#include "ui/ScreenNavigation.h"

namespace dv {

void VornAIFeature::openAIFeature() {
    InjectedValues::navigation().get()->push(Screen::insightsSheet, std::make_unique<InsightsViewModel>());
}

} // namespace dv
