// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/StepRecord.h"

#include <QString>

#include <optional>

namespace dv {

// Whole percents of the daily goal that earn a notification.
enum class ProgressMilestone {
    start = 0,
    almostHalfway = 45,
    half = 50,
    finishLine = 70,
    closeToGoal = 95,
    goalAchieved = 100,
};

// The milestone whose percent is exactly this; none for every other percent.
std::optional<ProgressMilestone> progressMilestone(int percent);

// The record's whole percent of its goal, truncated toward zero; 0 when the goal is 0.
int wholePercentOfGoal(const StepRecord& record);

// The notification body's translation key.
QString bodyKey(ProgressMilestone milestone);

} // namespace dv
