// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Goal.h"
#include "activity/StepRecord.h"
#include "charts/BarChart.h"
#include "platform/calendar/Calendar.h"

#include <QDateTime>
#include <QList>
#include <optional>

// What the history chart publishes for a list of records: the bars, the value-axis labels and
// whether the empty state shows instead.
namespace dv {

struct ChartContent {
    QList<BarChart::Item> barChartItems;
    BarChart::SectionNames barChartSection;
    bool showsEmptyState = false;
};

// Both draw and describe the same bars, axis and empty state; the bars' ids, fresh on every
// build, are left out.
bool showsTheSame(const ChartContent& a, const ChartContent& b);

// Before any record list arrived: no bars, the axis labelled "0", "", "".
ChartContent initialChartContent();
// No bars and unlabelled axis lines; the empty state as given.
ChartContent resetChartContent(bool showsEmptyState);

// Nothing received yet (none): reset without the empty state. An empty list, or one without
// steps: the empty state. Otherwise the axis labels from the largest record goal, and one bar
// per record, or per hour of today so far when the records are of the `hourly` period.
ChartContent chartContent(const std::optional<QList<StepRecord>>& latestRecords,
                          std::optional<StepRecord::Category> category, Goal currentGoal,
                          const QDateTime& now, const Calendar& calendar = Calendar::current());

// "0", half and all of the largest record goal (the first one on ties), abbreviated:
// "0", "5.0K", "10.0K" for daily goals of 10000.
BarChart::SectionNames axisSectionNames(const QList<StepRecord>& records);

// One bar per record, in order, each with a fresh id.
QList<BarChart::Item> buildRecordItems(const QList<StepRecord>& records,
                                       const Calendar& calendar = Calendar::current());
// One bar per hour from 00 to the current hour: the first record of that hour, or an empty
// placeholder record at the full hour carrying the current goal. Other records are not shown.
QList<BarChart::Item> buildHourlyItems(const QList<StepRecord>& records, Goal currentGoal,
                                       const QDateTime& now, const Calendar& calendar = Calendar::current());

// The daily steps of the goal, the scale bars are drawn on: 6000, 10000 or 14000.
int goalSteps(Goal goal);
// Hour and day-of-month labels are numbers; the chart thins those out when crowded.
bool usesNumericLabels(std::optional<StepRecord::Category> category);

} // namespace dv
