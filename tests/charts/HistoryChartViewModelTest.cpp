// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/ContainerChart.h"
#include "charts/HistoryChartViewModel.h"
#include "health/GatedStores.h"
#include "platform/clock/Clock.h"
#include "support/HealthFixture.h"
#include "support/LanguageScope.h"

#include <QSignalSpy>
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
    const auto chart = test::makeContainerChart();
    EXPECT_TRUE(chart->barChartItems().isEmpty());
    HealthFixture::settle();
    EXPECT_TRUE(chart->barChartItems().isEmpty());
    EXPECT_FALSE(chart->showsEmptyState()) << "nothing loaded yet is not the empty state";
    EXPECT_EQ(chart->goalSteps(), 10000);
}

TEST(HistoryChartViewModel, AWeekOfRecordsBecomesBarsWithAxisLabels) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    health.addSteps("2024-03-13T08:00:00Z", "2024-03-13T09:00:00Z", 5000);
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 12000);
    const auto chart = test::makeContainerChart();
    health.manager().setLastSentCategory(StepRecord::Category::weekly);
    health.loadRecords(StepRecord::Category::weekly);
    HealthFixture::settle();
    EXPECT_EQ(names(*chart), (QStringList{"Wed", "Fri"}));
    EXPECT_EQ(chart->barChartItems()[1].value, 120);
    EXPECT_EQ(chart->barChartSection().middleSectionName, "5.0K");
    EXPECT_EQ(chart->barChartSection().topSectionName, "10.0K");
    EXPECT_FALSE(chart->showsEmptyState());
    EXPECT_FALSE(chart->usesNumericLabels());

    // A language change relabels the same records without a new query.
    test::LanguageScope german("de");
    test::processEvents();
    EXPECT_EQ(names(*chart), (QStringList{"Mi.", "Fr."}));
}

TEST(HistoryChartViewModel, AnEmptyPeriodShowsTheEmptyState) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    const auto chart = test::makeContainerChart();
    health.manager().setLastSentCategory(StepRecord::Category::monthly);
    health.loadRecords(StepRecord::Category::monthly);
    HealthFixture::settle();
    EXPECT_TRUE(chart->showsEmptyState());
    EXPECT_TRUE(chart->barChartItems().isEmpty());
    EXPECT_TRUE(chart->usesNumericLabels());
}

// The launch's loads answer twice with the same records: the second answer publishes nothing (the
// bars, the axis and the layout stay as they are). The same records loaded again after the hour
// has moved still draw the new hour's bar.
TEST(HistoryChartViewModel, TheSameRecordsAgainPublishNothingUntilTheHourMoves) {
    HealthFixture health({.now = "2024-03-15T10:30:00Z"});
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 700);
    const auto chart = test::makeContainerChart();
    health.loadRecords(StepRecord::Category::hourly);
    HealthFixture::settle();
    ASSERT_EQ(chart->barChartItems().size(), 11) << "00 to 10";

    QSignalSpy items(chart.get(), &HistoryChartViewDataSourceable::barChartItemsChanged);
    QSignalSpy layout(chart.get(), &HistoryChartViewDataSourceable::chartLayoutChanged);
    QSignalSpy emptyState(chart.get(), &StepsChartViewDataSourceable::showsEmptyStateChanged);
    health.loadRecords(StepRecord::Category::hourly);
    HealthFixture::settle();
    EXPECT_EQ(items.count() + layout.count() + emptyState.count(), 0) << "the same bars again";

    health.clock().setNow(test::at("2024-03-15T11:05:00Z"));
    health.loadRecords(StepRecord::Category::hourly);
    HealthFixture::settle();
    EXPECT_EQ(chart->barChartItems().size(), 12) << "00 to 11";
    EXPECT_EQ(items.count(), 1);
    EXPECT_EQ(layout.count(), 1);
}

// Two empty periods look the same, but only one of them labels its bars with numbers.
TEST(HistoryChartViewModel, AnotherEmptyPeriodIsPublished) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    const auto chart = test::makeContainerChart();
    health.loadRecords(StepRecord::Category::weekly);
    HealthFixture::settle();
    ASSERT_TRUE(chart->showsEmptyState());
    EXPECT_FALSE(chart->usesNumericLabels());
    QSignalSpy items(chart.get(), &HistoryChartViewDataSourceable::barChartItemsChanged);
    health.loadRecords(StepRecord::Category::monthly);
    HealthFixture::settle();
    EXPECT_TRUE(chart->usesNumericLabels());
    EXPECT_EQ(items.count(), 1) << "its numeric labels are announced";
}

// A weekly batch is published, and before the chart has received it the user picks today by
// the hour. The batch is drawn as the week it is, and the hourly records as hours once they come.
TEST(HistoryChartViewModel, DrawsEachBatchForThePeriodItWasLoadedFor) {
    HealthFixture health({.now = "2024-03-15T10:30:00Z"});
    const auto store = std::make_shared<test::HeldStore>();
    const auto manager = test::managerOver(store);
    const auto chart = test::makeContainerChart();
    HealthFixture::settle();

    manager->setLastSentCategory(StepRecord::Category::weekly);
    QFuture<void> weekly = manager->fetchRecords(StepRecord::Category::weekly, true);
    store->answer({0, 1, 2}, 4000);  // distance, steps, energy
    weekly.waitForFinished();        // published; the chart's delivery waits on the event loop
    manager->setLastSentCategory(StepRecord::Category::hourly);
    QFuture<void> hourly = manager->fetchRecords(StepRecord::Category::hourly, true);
    ASSERT_TRUE(store->waitForArrivals(4));
    test::processEvents();

    EXPECT_EQ(names(*chart), (QStringList{"Sat"})) << "one bar at the window's start, six days back";
    EXPECT_FALSE(chart->usesNumericLabels());

    store->answer({3, 4, 5}, 700);
    hourly.waitForFinished();
    HealthFixture::settle();
    ASSERT_EQ(chart->barChartItems().size(), 11) << "00 to 10";
    EXPECT_EQ(chart->barChartItems().first().name, "00");
    EXPECT_TRUE(chart->usesNumericLabels());
}
