// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/ChartContent.h"

#include "charts/ChartMath.h"
#include "charts/StepRecordDisplay.h"
#include "platform/identity/NewIdentifier.h"

#include <algorithm>

namespace dv {

namespace {

// Turns step records into what the history chart publishes. chartContent settles on a plain reset,
// the empty state, or axis labels with bars, and takes the bars from buildHourlyItems or
// buildRecordItems. Both builders make each bar through barItem and share one BarTexts across the
// whole build. showsTheSame then lets a caller compare two results.
BarChart::Item barItem(const StepRecord& record, BarTexts& texts) {
    return {newIdentifier(), texts.label(record), progressPercent(record), barColors(record),
            texts.accessibilityText(record)};
}

bool sameBar(const BarChart::Item& a, const BarChart::Item& b) {
    return a.name == b.name && a.value == b.value && a.colors == b.colors &&
           a.accessibilityLabelString == b.accessibilityLabelString;
}

} // namespace

// The four-iterator form of std::equal compares lengths too, so a list that merely begins with the
// other's bars counts as different.
bool showsTheSame(const ChartContent& a, const ChartContent& b) {
    return a.barChartSection == b.barChartSection && a.showsEmptyState == b.showsEmptyState &&
           std::equal(a.barChartItems.begin(), a.barChartItems.end(), b.barChartItems.begin(),
                      b.barChartItems.end(), sameBar);
}

ChartContent initialChartContent() {
    return {{}, {QStringLiteral("0"), {}, {}}, false};
}

ChartContent resetChartContent(bool showsEmptyState) {
    return {{}, {}, showsEmptyState};
}

ChartContent chartContent(const std::optional<QList<StepRecord>>& latestRecords,
                          std::optional<StepRecord::Category> category, Goal currentGoal,
                          const QDateTime& now, const Calendar& calendar) {
    if (!latestRecords)
        return resetChartContent(false);
    const QList<StepRecord>& records = *latestRecords;
    // none_of is also true for an empty list, so past this point there is at least one record with
    // steps.
    if (std::none_of(records.begin(), records.end(), [](const StepRecord& r) { return r.stepCount > 0; }))
        return resetChartContent(true);
    ChartContent content;
    content.barChartSection = axisSectionNames(records);
    // A missing category is unequal to hourly and so takes the path of one bar per record.
    content.barChartItems = category == StepRecord::Category::hourly
                                ? buildHourlyItems(records, currentGoal, now, calendar)
                                : buildRecordItems(records, calendar);
    return content;
}

BarChart::SectionNames axisSectionNames(const QList<StepRecord>& records) {
    // On an empty list max_element returns the end iterator, which must not be dereferenced below.
    if (records.isEmpty())
        return {};
    // max_element keeps the first of equal goals.
    const auto largest =
        std::max_element(records.begin(), records.end(),
                         [](const StepRecord& a, const StepRecord& b) { return a.goal < b.goal; });
    // Truncated before halving, and the half is an integer division: a goal of 625 gives 312 for
    // the middle line.
    const int goal = truncatedInt(largest->goal);
    return {QStringLiteral("0"), abbreviatedCount(goal / 2), abbreviatedCount(goal)};
}

QList<BarChart::Item> buildRecordItems(const QList<StepRecord>& records, const Calendar& calendar) {
    QList<BarChart::Item> items;
    items.reserve(records.size());
    BarTexts texts(calendar);
    for (const StepRecord& record : records)
        items.append(barItem(record, texts));
    return items;
}

QList<BarChart::Item> buildHourlyItems(const QList<StepRecord>& records, Goal currentGoal,
                                       const QDateTime& now, const Calendar& calendar) {
    // Hours come from the calendar rather than from formatted text, so languages that write
    // other digits (Arabic, Persian) still find their hours.
    QList<std::optional<int>> recordHours;
    recordHours.reserve(records.size());
    // Keeps one entry per record at the same index, so a position found here also picks the
    // record. An invalid date holds no hour and can never match.
    for (const StepRecord& record : records)
        recordHours.append(record.date.isValid() ? std::optional(calendar.parts(record.date).hour)
                                                 : std::nullopt);

    const int currentHour = calendar.parts(now).hour;
    QList<BarChart::Item> items;
    items.reserve(currentHour + 1);
    BarTexts texts(calendar);
    // The current hour is included: at 14:20 this makes 15 bars, for hours 0 to 14.
    for (int hour = 0; hour <= currentHour; ++hour) {
        const auto match = std::find(recordHours.begin(), recordHours.end(), std::optional(hour));
        // A placeholder has zero steps; when dateAt has no value for the hour, `now` serves as its
        // date, so the number of bars does not change.
        const StepRecord record =
            match != recordHours.end()
                ? records[match - recordHours.begin()]
                : StepRecord::make(0, StepRecord::Category::hourly,
                                   recordGoal(currentGoal, StepRecord::Category::hourly),
                                   calendar.dateAt(now, hour, 0).value_or(now));
        items.append(barItem(record, texts));
    }
    return items;
}

int goalSteps(Goal goal) {
    return dailySteps(goal);
}

bool usesNumericLabels(std::optional<StepRecord::Category> category) {
    return category == StepRecord::Category::hourly || category == StepRecord::Category::monthly;
}

} // namespace dv
