// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activity/GoalManager.h"
#include "activity/StoredKeys.h"
#include "activity/UnitManager.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace dv;

// Checks that the goal and unit managers publish their value to subscribers and keep it in a
// defaults file. A subscriber gets the current value on subscribing and then one value for each
// set, repeats included, while the raw text is stored under the key of the choice. Each test
// writes to its own temporary folder, so no choice leaks into another test.
TEST(GoalManager, PublishesCurrentThenEverySetIncludingRepeatsAndStoresRawValue) {
    QTemporaryDir dir;
    auto defaults = std::make_shared<UserDefaults>(dir.filePath("defaults.json"));
    GoalManager manager(defaults);
    std::vector<Goal> received;
    std::optional<QString> storedWhenPublished;
    auto subscription = manager.goalPublisher().sink([&](Goal goal) {
        received.push_back(goal);
        storedWhenPublished = defaults->string(StoredKeys::selectedGoal);
    });
    manager.setGoal(Goal::high);
    // Checked after the first set only: during the second one the store already holds "high" from
    // the first.
    EXPECT_FALSE(storedWhenPublished) << "subscribers run before the store is written";
    manager.setGoal(Goal::high);
    EXPECT_EQ(received, (std::vector<Goal>{Goal::recommended, Goal::high, Goal::high}));
    EXPECT_EQ(manager.currentGoal(), Goal::high);
    EXPECT_EQ(defaults->string(StoredKeys::selectedGoal), "high");
}

TEST(Managers, ChoicesSurviveARestart) {
    QTemporaryDir dir;
    {
        // The store and both managers are gone at the end of this scope, so the object opened next
        // can get the choices only from the file.
        auto defaults = std::make_shared<UserDefaults>(dir.filePath("defaults.json"));
        GoalManager(defaults).setGoal(Goal::light);
        UnitManager(defaults).setUnit(Unit::inch);
    }
    auto reopened = std::make_shared<UserDefaults>(dir.filePath("defaults.json"));
    EXPECT_EQ(GoalManager(reopened).currentGoal(), Goal::light);
    EXPECT_EQ(UnitManager(reopened).currentUnit(), Unit::inch);
}

TEST(UnitManager, PublishesCurrentThenEverySet) {
    QTemporaryDir dir;
    auto defaults = std::make_shared<UserDefaults>(dir.filePath("defaults.json"));
    UnitManager manager(defaults);
    std::vector<Unit> received;
    auto subscription = manager.unitPublisher().sink([&](Unit unit) { received.push_back(unit); });
    manager.setUnit(Unit::cm);
    manager.setUnit(Unit::inch);
    // The first cm is the default sent on subscribing, the second is the explicit set of the same
    // unit.
    EXPECT_EQ(received, (std::vector<Unit>{Unit::cm, Unit::cm, Unit::inch}));
    EXPECT_EQ(defaults->string(StoredKeys::selectedUnit), "inch");
}
