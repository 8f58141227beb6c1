// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/HistoryChartViewModel.h"
#include "support/HealthFixture.h"
#include "support/LanguageScope.h"

#include <gtest/gtest.h>

using namespace dv;
using test::HealthFixture;

namespace {

// Checks what the chart's view model derives from loaded step records: bar names and values, axis
// labels and the empty state. Each test creates the view model first, then sets the category,
// starts a load and lets it settle, since results arrive asynchronously. This helper reduces the
// bars to their names in drawing order, which makes a missing or extra day easy to see.
QStringList names(const HistoryChartViewModel& chart) {
    QStringList list;
    for (const auto& item : chart.barChartItems())
        list << item.name;
    return list;
}

} // namespace

TEST(HistoryChartViewModel, StartsWithTheInitialAxisAndShowsNothingBeforeData) {
    HealthFixture health;
    HistoryChartViewModel chart;
    EXPECT_TRUE(chart.barChartItems().isEmpty());
    HealthFixture::settle();
    EXPECT_TRUE(chart.barChartItems().isEmpty());
    EXPECT_FALSE(chart.showsEmptyState()) << "nothing loaded yet is not the empty state";
    // The goal is available before any load.
    EXPECT_EQ(chart.goalSteps(), 10000);
}

TEST(HistoryChartViewModel, AWeekOfRecordsBecomesBarsWithAxisLabels) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    health.addSteps("2024-03-13T08:00:00Z", "2024-03-13T09:00:00Z", 5000);
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 12000);
    HistoryChartViewModel chart;
    health.manager().setLastSentCategory(StepRecord::Category::weekly);
    health.loadRecords(StepRecord::Category::weekly);
    HealthFixture::settle();
    // Thursday has no record and so gets no bar.
    EXPECT_EQ(names(chart), (QStringList{"Wed", "Fri"}));
    // The value is a percentage of the goal and is not capped here: 12,000 of 10,000 steps is 120.
    // The cap at the top line belongs to the drawn bar.
    EXPECT_EQ(chart.barChartItems()[1].value, 120);
    EXPECT_EQ(chart.barChartSection().middleSectionName, "5.0K");
    EXPECT_EQ(chart.barChartSection().topSectionName, "10.0K");
    EXPECT_FALSE(chart.showsEmptyState());
    EXPECT_FALSE(chart.usesNumericLabels());

    // A language change relabels the same records without a new query.
    test::LanguageScope german("de");
    // The relabelling is delivered through the event loop, so pending events must run before the
    // names are read.
    test::processEvents();
    EXPECT_EQ(names(chart), (QStringList{"Mi.", "Fr."}));
}

TEST(HistoryChartViewModel, AnEmptyPeriodShowsTheEmptyState) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    HistoryChartViewModel chart;
    health.manager().setLastSentCategory(StepRecord::Category::monthly);
    health.loadRecords(StepRecord::Category::monthly);
    HealthFixture::settle();
    // Unlike the state before any load, a finished load with no records counts as empty.
    EXPECT_TRUE(chart.showsEmptyState());
    EXPECT_TRUE(chart.barChartItems().isEmpty());
    EXPECT_TRUE(chart.usesNumericLabels());
}
