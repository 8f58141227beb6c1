// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/HomeReport.h"

#include "activity/GoalManager.h"
#include "activity/UnitManager.h"
#include "container/InjectedValues.h"
#include "health/HealthKitManager.h"
#include "home/HomePresentation.h"
#include "platform/calendar/DateFormatter.h"
#include "platform/clock/Clock.h"

#include <array>

namespace dv {

namespace {

// Loads what the home screen has for one period and turns it into a report, a chart and JSON.
// loadHomeReport starts the manager's loads, waits for them and copies the published values into a
// HomeReport; from then on the other functions work from that copy and not from the manager.
// reportChart derives the bars and their layout from the report, and homeReportJson combines the
// raw numbers, the displayed texts and that chart. The helpers in the unnamed namespace each build
// one part of the JSON.
OrderedJson recordJson(const StepRecord& record) {
    return OrderedJson::object()
        .insert(QStringLiteral("start"), reportTimeText(record.date))
        .insert(QStringLiteral("stepCount"), record.stepCount)
        .insert(QStringLiteral("goal"), record.goal);
}

// An absent value becomes JSON null, so its key stays in the object, and 0 remains distinct from
// "nothing published". toJson is called only when there is a value.
template <typename T, typename F>
OrderedJson orNull(const std::optional<T>& value, F toJson) {
    return value ? toJson(*value) : OrderedJson(nullptr);
}

template <typename Colors>
OrderedJson colorsJson(const Colors& colors) {
    OrderedJson list = OrderedJson::array();
    for (const QString& text : hexTexts(colors))
        list.append(text);
    return list;
}

OrderedJson summaryJson(const HomeReport& report) {
    OrderedJson items = OrderedJson::array();
    // The energy and distance go in as already formatted texts, so the items carry display
    // strings; the raw numbers are separate keys of the report.
    for (const SummaryItemView::Item& item :
         summaryItems(formattedCalories(report.energy), formattedDistance(report.distance), report.unit)) {
        items.append(OrderedJson::object()
                         .insert(QStringLiteral("title"), item.title)
                         .insert(QStringLiteral("description"), item.description));
    }
    return items;
}

// The bars with their drawn heights, the axis labels from bottom to top, and the empty state.
void insertChartJson(OrderedJson& json, const ReportChart& chart) {
    OrderedJson bars = OrderedJson::array();
    // One index walks both lists: layout.bars must have an entry for every item, in the same
    // order. reportChart meets this by laying out the very items stored in content.
    for (qsizetype i = 0; i < chart.content.barChartItems.size(); ++i) {
        const BarChart::Item& item = chart.content.barChartItems.at(i);
        bars.append(OrderedJson::object()
                        .insert(QStringLiteral("name"), item.name)
                        .insert(QStringLiteral("value"), item.value)
                        .insert(QStringLiteral("colors"), colorsJson(item.colors))
                        .insert(QStringLiteral("accessibilityLabel"), item.accessibilityLabelString)
                        .insert(QStringLiteral("y"), chart.layout.bars.at(i).y));
    }
    OrderedJson axis = OrderedJson::array();
    for (const AxisMark& mark : chart.layout.valueAxis)
        axis.append(mark.label);
    json.insert(QStringLiteral("bars"), std::move(bars))
        .insert(QStringLiteral("axis"), std::move(axis))
        .insert(QStringLiteral("empty"), chart.content.showsEmptyState);
}

} // namespace

std::optional<ReportPeriod> reportPeriodNamed(const QString& name) {
    // Built once, on the first call. Names are compared exactly and with case, so "week" finds the
    // weekly category while "Week" gives none.
    static const std::array periods{
        ReportPeriod{QStringLiteral("today"), StepRecord::Category::today},
        ReportPeriod{QStringLiteral("week"), StepRecord::Category::weekly},
        ReportPeriod{QStringLiteral("month"), StepRecord::Category::monthly},
        ReportPeriod{QStringLiteral("year"), StepRecord::Category::yearly},
    };
    for (const ReportPeriod& period : periods) {
        if (period.name == name)
            return period;
    }
    return std::nullopt;
}

HomeReport loadHomeReport(HealthKitManager& manager, const ReportPeriod& period) {
    // The switch is read once so that both loads below run with the same setting.
    const bool readingEnabled = manager.isAppleHealthReadingEnabled();
    manager.setLastSentCategory(period.category);
    // Both loads are started before either is waited for. The futures carry no values: the results
    // arrive through the manager's subjects, which is why those are read only after both waits.
    QFuture<void> records = manager.fetchRecords(period.category, readingEnabled);
    QFuture<void> today = manager.fetchTodaysSteps(readingEnabled);
    records.waitForFinished();
    today.waitForFinished();

    HomeReport report;
    report.period = period;
    report.unit = InjectedValues::unitObserver().get()->currentUnit();
    report.goal = InjectedValues::goalObserver().get()->currentGoal();
    // When no records were published the list is empty, while distance, energy and today stay
    // optional and keep the difference visible.
    report.records = manager.stepsForCurrentRecordTypeSubject().value().value_or(PeriodRecords{}).records;
    report.distance = manager.distanceWalkedForCurrentRecordTypeSubject().value();
    report.energy = manager.caloriesBurtnForCurrentRecordTypeSubject().value();
    report.today = manager.todaysStepsSubject().value();
    report.now = InjectedValues::clock().get()->now();
    return report;
}

ReportChart reportChart(const HomeReport& report) {
    ReportChart chart;
    chart.content = chartContent(report.records, report.period.category, report.goal, report.now);
    // The layout is computed from the content's items and section, so the content must be filled
    // first. The goal is passed as a number of steps here, not as a Goal.
    chart.layout = chartLayout(chart.content.barChartItems, chart.content.barChartSection, goalSteps(report.goal),
                               usesNumericLabels(report.period.category));
    return chart;
}

OrderedJson homeReportJson(const HomeReport& report) {
    OrderedJson records = OrderedJson::array();
    for (const StepRecord& record : report.records)
        records.append(recordJson(record));
    // The keys come out in the order of these inserts, which the header promises to readers of the
    // output; add or move a key there as well.
    OrderedJson json = OrderedJson::object();
    json.insert(QStringLiteral("period"), report.period.name)
        .insert(QStringLiteral("unit"), rawValue(report.unit))
        .insert(QStringLiteral("goal"), rawValue(report.goal))
        .insert(QStringLiteral("records"), std::move(records))
        .insert(QStringLiteral("distance"), orNull(report.distance, [](double value) { return OrderedJson(value); }))
        .insert(QStringLiteral("energy"), orNull(report.energy, [](double value) { return OrderedJson(value); }))
        .insert(QStringLiteral("today"), orNull(report.today, recordJson))
        .insert(QStringLiteral("progress"), progress(report.today))
        .insert(QStringLiteral("ringColors"), colorsJson(ringColors(report.today)))
        .insert(QStringLiteral("stepsText"), stepsText(report.today))
        .insert(QStringLiteral("goalText"), goalText(report.goal))
        .insert(QStringLiteral("stepsAccessibilityText"), stepsAccessibilityText(report.today, report.goal))
        .insert(QStringLiteral("summary"), summaryJson(report));
    // The chart is worked out from the same report, so its bars match the records above. Its keys
    // are appended last.
    insertChartJson(json, reportChart(report));
    return json;
}

// The quoted T is a literal letter in the pattern, and the en_US_POSIX locale keeps the digits and
// the layout the same whatever the user's language.
QString reportTimeText(const QDateTime& date) {
    // "xxx" writes +00:00 rather than Z, so every start carries its offset the same way.
    return DateFormatter(QStringLiteral("yyyy-MM-dd'T'HH:mm:ssxxx"), QStringLiteral("en_US_POSIX")).format(date);
}

} // namespace dv
