// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "insights/VornAIFeature.h"

#include "insights/InsightsViewModel.h"
#include "ui/ScreenNavigation.h"

namespace dv {

// Puts a new insights view model, with its own copy of the sources, on the navigation stack at
// each opening, so the selected question starts afresh every time.
VornAIFeature::VornAIFeature(std::shared_ptr<ScreenNavigating> navigation, InsightSources sources)
    : navigation_(std::move(navigation)), sources_(std::move(sources)) {}

void VornAIFeature::openAIFeature() {
    navigation_->push(Screen::insightsSheet, std::make_unique<InsightsViewModel>(sources_));
}

} // namespace dv
