// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <optional>

namespace dv {

// The daily step goal. The position of a case is used in arithmetic.
enum class Goal { light = 0, recommended = 1, high = 2 };

inline constexpr std::array<Goal, 3> allGoals{Goal::light, Goal::recommended, Goal::high};
inline constexpr Goal defaultGoal = Goal::recommended;

// 6000, 10000 or 14000.
constexpr int dailySteps(Goal goal) { return 6000 + 4000 * static_cast<int>(goal); }
// Plain digits, no grouping: "6000", "10000", "14000".
QString dailyStepsText(Goal goal);
// The stored raw value: "light", "recommended", "high".
QString rawValue(Goal goal);
// Exact, case-sensitive match of a raw value.
std::optional<Goal> goalFromRawValue(const QString& raw);
// The English title, which is also its translation key.
QString titleKey(Goal goal);
// The identity of a goal in lists: its localised title.
QString id(Goal goal);

} // namespace dv
