// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "insights/InsightsLoader.h"

#include <memory>

namespace dv {

class ScreenNavigating;

// The host's AI feature, as the AI button opens it.
class AIFeatureOpening {
public:
    virtual ~AIFeatureOpening() = default;
    virtual void openAIFeature() = 0;
};

// Opens the insights sheet on the window's navigation stack.
class VornAIFeature final : public AIFeatureOpening {
public:
    VornAIFeature(std::shared_ptr<ScreenNavigating> navigation, InsightSources sources);
    void openAIFeature() override;

private:
    std::shared_ptr<ScreenNavigating> navigation_;
    InsightSources sources_;  // handed to each sheet it opens
};

} // namespace dv
