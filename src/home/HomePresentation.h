// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Goal.h"
#include "activity/StepRecord.h"
#include "activity/Unit.h"
#include "charts/ProgressPalette.h"
#include "ui/components/SummaryItem.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// The texts and colours of the home screen, from today's record, the goal and the unit.
namespace dv {

// The periods the home screen's selector offers; `hourly` is not one of them.
inline constexpr std::array<StepRecord::Category, 4> homeCategories{
    StepRecord::Category::today, StepRecord::Category::weekly, StepRecord::Category::monthly,
    StepRecord::Category::yearly};

// Percent of today's goal; 0 without a record or with a goal of 0. Not clamped.
double progress(const std::optional<StepRecord>& todaysRecord);
// The ring's gradient start and end and its track; the red band without a record.
ProgressColors ringColors(const std::optional<StepRecord>& todaysRecord);
// Today's steps in plain digits ("8421"); "0" without a record.
QString stepsText(const std::optional<StepRecord>& todaysRecord);
// The goal's daily steps grouped with a space ("10 000").
QString goalText(Goal goal);
// "8421 steps out of 10000", in the app's language.
QString stepsAccessibilityText(const std::optional<StepRecord>& todaysRecord, Goal goal);
// "Daily goal: 10000", in the app's language.
QString dailyGoalAccessibilityText(Goal goal);
// A reached goal celebrates: a non-zero goal met to 100 % or more.
bool isGoalAchieved(const StepRecord& record);

// The number part of the distance (already in km or miles), two decimals: "3.46".
std::optional<QString> formattedDistance(std::optional<double> distance);
// The number part of the energy, truncated to whole kilocalories: 812.9 gives "812".
std::optional<QString> formattedCalories(std::optional<double> kilocalories);
// "812 kcal"; empty without a value.
QString caloriesDescription(const std::optional<QString>& formattedCalories);
// "3.46 km" in metric, "3.46 Miles" in imperial; empty without a value.
QString distanceDescription(const std::optional<QString>& formattedDistance, Unit unit);
// The summary rows, Calories then Distance, each with a fresh id.
QList<SummaryItemView::Item> summaryItems(const std::optional<QString>& formattedCalories,
                                          const std::optional<QString>& formattedDistance, Unit unit);

} // namespace dv
