// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Goal.h"
#include "platform/reactive/Cancellable.h"
#include "settings/EditGoalViewDataSourceable.h"

#include <memory>
#include <optional>

namespace dv {

class GoalManaging;
class AnalyticsProtocol;

// The goal editor: the three goals with their daily steps, the current one checked. Choosing a
// goal applies it, logs which one and closes the editor.
class EditGoalViewModel : public EditGoalViewDataSourceable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home screen and the settings")
    // "light", "recommended" or "high".
    Q_PROPERTY(QString selectedGoal READ selectedGoalRawValue NOTIFY selectedGoalChanged)

public:
    EditGoalViewModel(std::shared_ptr<GoalManaging> goalManager, std::shared_ptr<AnalyticsProtocol> analytics,
                      QObject* parent = nullptr);

    std::optional<Goal> selectedGoal() const { return selectedGoal_; }
    QString selectedGoalRawValue() const;
    bool isSelected(Goal goal) const override { return selectedGoal_ == goal; }
    // Also logs which goal was chosen.
    void select(Goal goal) override;
    void onAppear() override;
    void onDisappear() override;

    QString title() const override;
    QList<ChoiceRow> rows() const override;

signals:
    void selectedGoalChanged();

private:
    void setSelectedGoal(Goal goal);

    std::shared_ptr<GoalManaging> goalManager_;
    std::shared_ptr<AnalyticsProtocol> analytics_;
    Cancellable cancellable_;
    std::optional<Goal> selectedGoal_;
};

} // namespace dv
