// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Goal.h"
#include "container/Injected.h"
#include "platform/reactive/Cancellable.h"
#include "settings/ChoiceListViewModel.h"

#include <array>
#include <optional>

namespace dv {

class GoalManaging;
class AnalyticsProtocol;

// The goal editor: the three goals with their daily steps, the current one checked. Choosing a
// goal applies it, logs which one and closes the editor.
class EditGoalViewModel : public ChoiceListViewModel {
    Q_OBJECT
    QML_ELEMENT
    // "light", "recommended" or "high".
    Q_PROPERTY(QString selectedGoal READ selectedGoalRawValue NOTIFY selectedGoalChanged)

public:
    explicit EditGoalViewModel(QObject* parent = nullptr);

    static constexpr std::array<Goal, 3> goals = allGoals;
    std::optional<Goal> selectedGoal() const { return selectedGoal_; }
    QString selectedGoalRawValue() const;
    bool isSelected(Goal goal) const { return selectedGoal_ == goal; }
    // Applies the goal (even the one already selected), logs it and asks to be dismissed.
    void select(Goal goal);

    // The screen appeared / disappeared.
    Q_INVOKABLE void onAppear();
    Q_INVOKABLE void onDisappear();

    QString title() const override;
    QList<ChoiceRow> rows() const override;

signals:
    void selectedGoalChanged();

protected:
    int choiceCount() const override { return static_cast<int>(goals.size()); }
    void selectChoice(int index) override { select(goals.at(static_cast<std::size_t>(index))); }

private:
    void setSelectedGoal(Goal goal);

    Injected<GoalManaging> goalManager_;
    Injected<AnalyticsProtocol> analytics_;
    Cancellable cancellable_;
    std::optional<Goal> selectedGoal_;
};

} // namespace dv
