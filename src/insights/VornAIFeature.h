// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace dv {

// The host's AI feature, as the AI button opens it.
class AIFeatureOpening {
public:
    virtual ~AIFeatureOpening() = default;
    virtual void openAIFeature() = 0;
};

// Opens the insights sheet on the window's navigation stack.
class VornAIFeature final : public AIFeatureOpening {
public:
    void openAIFeature() override;
};

} // namespace dv
