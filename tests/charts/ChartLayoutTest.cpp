// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/ChartLayout.h"

#include "charts/ChartContent.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace dv;
using Category = StepRecord::Category;

struct HeightCase {
    double value;
    int goalSteps;
    int y;
};

class BarHeights : public ::testing::TestWithParam<HeightCase> {};

TEST_P(BarHeights, PercentOnTheGoalScaleClampedBetweenFivePercentAndTheTop) {
    // The result is in steps, not pixels: 50 percent on a scale of 6000 is 3000. The floor moves
    // with the goal too, so an empty bar stands at 500 for 10000 and at 700 for 14000.
    EXPECT_EQ(barY(GetParam().value, GetParam().goalSteps), GetParam().y);
}

// Taken literally, the last percentage would be 1.4e14 steps, more than an int holds, so the limit
// must apply before the conversion to int. Negative values end on the floor like zero.
INSTANTIATE_TEST_SUITE_P(Clamping, BarHeights,
                         ::testing::Values(HeightCase{50, 10000, 5000}, HeightCase{50, 6000, 3000},
                                           HeightCase{3, 10000, 500}, HeightCase{0, 10000, 500},
                                           HeightCase{0, 14000, 700}, HeightCase{5, 10000, 500},
                                           HeightCase{5.23, 10000, 523}, HeightCase{99.99, 10000, 9999},
                                           HeightCase{100, 10000, 10000}, HeightCase{150, 10000, 10000},
                                           HeightCase{-20, 10000, 500},
                                           // Absurd percentages saturate instead of overflowing.
                                           HeightCase{1e12, 14000, 14000}));

struct ShapeCase {
    int itemCount;
    // nullopt stands for no fixed width; the bar's width then follows from the plot's width and
    // the number of bars.
    std::optional<double> width;
    double cornerRadius;
};

class BarShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(BarShapes, FewBarsAreFortyPointsWideAndManyGetSmallerCorners) {
    // The list constructor repeats one bar, so the count is the sole thing that varies between
    // cases.
    const QList<BarChart::Item> items(GetParam().itemCount, BarChart::Item{{}, "Mon", 50, {}, {}});
    const ChartLayout layout = chartLayout(items, {"0", "5.0K", "10.0K"}, 10000, false);
    EXPECT_EQ(layout.bars.size(), GetParam().itemCount);
    EXPECT_EQ(layout.barWidth, GetParam().width);
    EXPECT_EQ(layout.cornerRadius, GetParam().cornerRadius);
}

// The cases sit on both sides of each limit: the fixed width ends between 4 and 5 bars, the larger
// corner radius between 15 and 16.
INSTANTIATE_TEST_SUITE_P(Counts, BarShapes,
                         ::testing::Values(ShapeCase{1, 40.0, 4}, ShapeCase{4, 40.0, 4},
                                           ShapeCase{5, std::nullopt, 4}, ShapeCase{7, std::nullopt, 4},
                                           ShapeCase{15, std::nullopt, 4}, ShapeCase{16, std::nullopt, 2},
                                           ShapeCase{30, std::nullopt, 2}));

TEST(ValueAxis, MarksZeroHalfAndTheGoalWithTheSectionNames) {
    const ChartLayout layout = chartLayout({}, {"0", "3.0K", "6.0K"}, 6000, false);
    EXPECT_EQ(layout.valueAxis[0], (AxisMark{0, "0"}));
    EXPECT_EQ(layout.valueAxis[1], (AxisMark{3000, "3.0K"}));
    EXPECT_EQ(layout.valueAxis[2], (AxisMark{6000, "6.0K"}));
    // Without section names the marks keep their positions, here half of 14000, and have empty
    // labels.
    EXPECT_EQ(chartLayout({}, {}, 14000, false).valueAxis[1], (AxisMark{7000, ""}));
}

TEST(MonthlyChart, ThirtyOneDaysShowEvenDaysAndClampTheirBars) {
    const Calendar calendar("UTC");
    QList<StepRecord> records;
    // Each day adds 400 steps: days 1 and 2 have 0 and 400 and are raised to 500, day 3 stands at
    // 800, day 26 reaches exactly 10000, and days 27 to 31 are cut to it.
    for (int day = 1; day <= 31; ++day) {
        // 0, 300, 600, ... steps: the first days sit on the 5 % floor, the last beyond the goal.
        records.append(
            StepRecord::make((day - 1) * 400, Category::monthly, 10000, *calendar.date(2024, 3, day)));
    }
    // An invalid time is enough here, because monthly bars come from the records and do not depend
    // on the current hour.
    const ChartContent content =
        chartContent(records, Category::monthly, Goal::recommended, QDateTime(), calendar);
    const ChartLayout layout =
        chartLayout(content.barChartItems, content.barChartSection, goalSteps(Goal::recommended),
                    usesNumericLabels(Category::monthly));
    ASSERT_EQ(layout.bars.size(), 31);
    EXPECT_EQ(layout.cornerRadius, 2);
    for (int day = 1; day <= 31; ++day) {
        const BarMark& bar = layout.bars[day - 1];
        EXPECT_EQ(bar.name, QString::asprintf("%02d", day));
        EXPECT_EQ(bar.labelHidden, day % 2 == 1) << day;
        EXPECT_EQ(bar.y, std::clamp((day - 1) * 400, 500, 10000)) << day;
    }
    EXPECT_EQ(layout.valueAxis[2], (AxisMark{10000, "10.0K"}));
}

struct CategoryLabelCase {
    const char* name;
    bool numeric;
    qsizetype itemCount;
    bool hidden;
};

class CategoryLabels : public ::testing::TestWithParam<CategoryLabelCase> {};

TEST_P(CategoryLabels, OnlyOddNumbersInCrowdedNumericChartsAreHidden) {
    const CategoryLabelCase c = GetParam();
    // fromUtf8 is needed because one of the names is written in Arabic digits.
    EXPECT_EQ(hidesCategoryLabel(QString::fromUtf8(c.name), c.numeric, c.itemCount), c.hidden);
}

// Crowding begins at 16 bars, so 31 is hidden there and shown at 15. A leading sign still counts
// as a number, a leading space does not. 99999999999 is odd but too large for a 32-bit int, so it
// is treated as text and stays visible, as does the Arabic 07.
INSTANTIATE_TEST_SUITE_P(
    Rule, CategoryLabels,
    ::testing::Values(CategoryLabelCase{"01", true, 31, true}, CategoryLabelCase{"02", true, 31, false},
                      CategoryLabelCase{"31", true, 16, true}, CategoryLabelCase{"31", true, 15, false},
                      CategoryLabelCase{"31", false, 31, false}, CategoryLabelCase{"07", true, 24, true},
                      CategoryLabelCase{"+3", true, 20, true}, CategoryLabelCase{"-3", true, 20, true},
                      CategoryLabelCase{"Mon", true, 31, false}, CategoryLabelCase{"", true, 31, false},
                      CategoryLabelCase{" 3", true, 31, false}, CategoryLabelCase{"٠٧", true, 24, false},
                      CategoryLabelCase{"99999999999", true, 31, false}));

TEST(ChartGeometry, BarsFillTheirShareOfThePlotOnTheGoalScale) {
    const auto layoutOf = [](int count) {
        return chartLayout(QList<BarChart::Item>(count, BarChart::Item{{}, "Mon", 50, {}, {}}), {}, 10000, false);
    };
    // Four bars in 300 have 75 each, so the fixed 40 fits; in 100 they have 25 each and shrink to
    // that. Without a fixed width a bar takes 60 percent of its share: 350 over 7 is 50, giving
    // 30. No bars gives 0 instead of a division by zero.
    EXPECT_EQ(layoutOf(4).barWidthIn(300), 40);
    EXPECT_EQ(layoutOf(4).barWidthIn(100), 25) << "a fixed width never overlaps the neighbours";
    EXPECT_DOUBLE_EQ(layoutOf(7).barWidthIn(350), 30);
    EXPECT_DOUBLE_EQ(layoutOf(31).barWidthIn(310), 6);
    EXPECT_EQ(layoutOf(0).barWidthIn(300), 0);

    const ChartLayout layout = layoutOf(7);
    EXPECT_EQ(layout.goalSteps, 10000);
    // Height is the share of the goal times the plot height: 5000 of 10000 in 180 is 90. A value
    // of 20000 would be 360 and is held at the plot's 180.
    EXPECT_DOUBLE_EQ(layout.heightOf(5000, 180), 90);
    EXPECT_DOUBLE_EQ(layout.heightOf(500, 180), 9);
    EXPECT_DOUBLE_EQ(layout.heightOf(20000, 180), 180);
    EXPECT_EQ(ChartLayout{}.heightOf(5000, 180), 0) << "no scale draws nothing";
}
