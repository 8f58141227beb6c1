// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Goal.h"
#include "activity/StepRecord.h"
#include "activity/Unit.h"
#include "app/cli/OrderedJson.h"
#include "charts/ChartContent.h"
#include "charts/ChartLayout.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace dv {

class HealthKitManager;

// A period of the home screen as the command line names it.
struct ReportPeriod {
    QString name;  // "today", "week", "month", "year"
    StepRecord::Category category;
};

// The period named so; none for another name.
std::optional<ReportPeriod> reportPeriodNamed(const QString& name);

// What the home screen has for one period once its loads finished.
struct HomeReport {
    ReportPeriod period{QStringLiteral("today"), StepRecord::Category::today};
    Unit unit = defaultUnit;
    Goal goal = defaultGoal;
    QList<StepRecord> records;     // bucket order, only buckets with steps
    std::optional<double> distance;  // kilometres or miles by the unit; none when nothing was published
    std::optional<double> energy;    // kilocalories
    std::optional<StepRecord> today;
    QDateTime now;  // when the loads ran; places the hours of an hourly chart
};

// Runs the home screen's loads for the period (lastSentCategory, then the period's records and
// today's record with the stored reading switch) and waits for them.
HomeReport loadHomeReport(HealthKitManager& manager, const ReportPeriod& period);

// The period's history chart as the screen draws it.
struct ReportChart {
    ChartContent content;
    ChartLayout layout;
};
ReportChart reportChart(const HomeReport& report);

// The loaded numbers, {"period", "unit", "goal", "records", "distance", "energy", "today"}, then
// what the home screen and its chart show for them, {"progress", "ringColors", "stepsText",
// "goalText", "stepsAccessibilityText", "summary", "bars", "axis", "empty"}, in this order.
OrderedJson homeReportJson(const HomeReport& report);

// A record's bucket start as local time with its UTC offset: 2017-10-19T00:00:00+03:00.
QString reportTimeText(const QDateTime& date);

} // namespace dv
