// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Goal.h"
#include "settings/ChoiceListViewModel.h"

#include <array>
#include <cstddef>

namespace dv {

// What the goal editor shows and does, whoever drives it: the three goals in a fixed order
// (`shouldDismiss` and the rows come with every editor), the check, the choice, and the
// editor's appearance.
class EditGoalViewDataSourceable : public ChoiceListViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a protocol: the goal editor's view model implements it")

public:
    using ChoiceListViewModel::ChoiceListViewModel;

    static constexpr std::array<Goal, 3> goals = allGoals;
    virtual bool isSelected(Goal goal) const = 0;
    // Applies the goal (even the one already selected) and asks to be dismissed.
    virtual void select(Goal goal) = 0;
    // The screen appeared / disappeared.
    Q_INVOKABLE virtual void onAppear() = 0;
    Q_INVOKABLE virtual void onDisappear() = 0;

protected:
    int choiceCount() const override { return static_cast<int>(goals.size()); }
    void selectChoice(int index) override { select(goals.at(static_cast<std::size_t>(index))); }
};

} // namespace dv
