// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Goal.h"
#include "activity/UserDefaults.h"
#include "platform/reactive/CurrentValueSubject.h"

#include <memory>

namespace dv {

class GoalObserving {
public:
    virtual ~GoalObserving() = default;
    // The current goal at once, then every change (repeats included).
    virtual AnyPublisher<Goal> goalPublisher() const = 0;
    virtual Goal currentGoal() const = 0;
};

class GoalManaging : public GoalObserving {
public:
    virtual void setGoal(Goal goal) = 0;
};

// Holds the user's daily goal: read from the store once, republished on every change.
class GoalManager final : public GoalManaging {
public:
    explicit GoalManager(std::shared_ptr<UserDefaults> storage);

    AnyPublisher<Goal> goalPublisher() const override { return currentGoalSubject_.eraseToAnyPublisher(); }
    Goal currentGoal() const override { return currentGoalSubject_.value(); }
    // Publishes first (subscribers run on this thread), then stores the raw value.
    void setGoal(Goal goal) override;

private:
    std::shared_ptr<UserDefaults> storage_;
    CurrentValueSubject<Goal> currentGoalSubject_;
};

} // namespace dv
