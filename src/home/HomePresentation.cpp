// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "home/HomePresentation.h"

#include "charts/StepRecordDisplay.h"
#include "platform/calendar/NumberFormatting.h"
#include "platform/identity/NewIdentifier.h"
#include "ui/L10n.h"
#include "ui/components/SymbolImages.h"

#include <cmath>

namespace dv {

namespace {
// Formats the home screen's values without keeping any state. A missing record reads as zero steps
// and zero progress, while a missing distance or energy stays missing and ends as an empty text.
// Those two values are formatted in two stages: first the bare number, then the number with its
// localized unit, which summaryItems() puts into rows.
QString withUnit(const std::optional<QString>& number, const QString& unitKey) {
    return number ? *number + QLatin1Char(' ') + L10n::localizedString(unitKey) : QString();
}
} // namespace

double progress(const std::optional<StepRecord>& todaysRecord) {
    return todaysRecord ? progressPercent(*todaysRecord) : 0;
}

ProgressColors ringColors(const std::optional<StepRecord>& todaysRecord) {
    return todaysRecord ? progressColors(*todaysRecord) : progressColors(0.0);
}

QString stepsText(const std::optional<StepRecord>& todaysRecord) {
    return QString::number(todaysRecord ? todaysRecord->stepCount : 0);
}

QString goalText(Goal goal) {
    return spacedDecimalText(dailySteps(goal));
}

QString stepsAccessibilityText(const std::optional<StepRecord>& todaysRecord, Goal goal) {
    // The count is passed apart from the text because it picks the plural form and fills %n; arg()
    // then fills %1 with the goal.
    return L10n::localizedString(QT_TRANSLATE_N_NOOP("DorezVorn", "%n steps out of %1"),
                                 todaysRecord ? todaysRecord->stepCount : 0)
        .arg(dailyStepsText(goal));
}

QString dailyGoalAccessibilityText(Goal goal) {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Daily goal")) + QStringLiteral(": ") +
           dailyStepsText(goal);
}

bool isGoalAchieved(const StepRecord& record) {
    // Measures against the goal stored in the record, not a goal passed in. The bound is
    // inclusive, so exactly 100 counts.
    return record.goal != 0 && progressPercent(record) >= 100;
}

std::optional<QString> formattedDistance(std::optional<double> distance) {
    if (!distance)
        return std::nullopt;
    return formattedNumber(*distance, 2);
}

std::optional<QString> formattedCalories(std::optional<double> kilocalories) {
    if (!kilocalories)
        return std::nullopt;
    // Truncated first, because formatting 812.9 with no decimals could round it up to 813.
    return formattedNumber(std::trunc(*kilocalories), 0);
}

QString caloriesDescription(const std::optional<QString>& formattedCalories) {
    return withUnit(formattedCalories, QT_TRANSLATE_NOOP("DorezVorn", "kcal"));
}

QString distanceDescription(const std::optional<QString>& formattedDistance, Unit unit) {
    // Unit::cm stands for metric here, and any other unit gets miles. Only the label is chosen, so
    // the number must already be in the matching unit.
    return withUnit(formattedDistance, unit == Unit::cm ? QT_TRANSLATE_NOOP("DorezVorn", "km")
                                                        : QT_TRANSLATE_NOOP("DorezVorn", "Miles"));
}

QList<SummaryItemView::Item> summaryItems(const std::optional<QString>& formattedCalories,
                                          const std::optional<QString>& formattedDistance, Unit unit) {
    // The ids are new on each call, so rows from two calls cannot be matched by id. A missing
    // value keeps its row, with an empty text.
    return {
        {newIdentifier(), symbolImage(QStringLiteral("flame.fill")),
         L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Calories")),
         caloriesDescription(formattedCalories)},
        {newIdentifier(), symbolImage(QStringLiteral("ruler.fill")),
         L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Distance")),
         distanceDescription(formattedDistance, unit)},
    };
}

} // namespace dv
