// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activity/GoalManager.h"

#include "activity/StoredKeys.h"

namespace dv {

// Seeds the subject from the stored goal, then keeps subject and store in step.
GoalManager::GoalManager(std::shared_ptr<UserDefaults> storage)
    : storage_(std::move(storage)), currentGoalSubject_(storage_->storedGoal()) {}

void GoalManager::setGoal(Goal goal) {
    // A subscriber reading the store during this call still finds the former goal.
    currentGoalSubject_.send(goal);
    storage_->set(StoredKeys::selectedGoal, rawValue(goal));
}

} // namespace dv
