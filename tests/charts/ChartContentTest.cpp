// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/ChartContent.h"

#include "charts/ProgressPalette.h"
#include "charts/StepRecordDisplay.h"
#include "support/LanguageScope.h"
#include "support/QtPrinters.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace dv;
using Category = StepRecord::Category;

namespace {
QDateTime utc(const char* iso) {
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC();
}
const Calendar utcCalendar("UTC");
// Half past nine lies inside the tenth hour of the day, so an hourly chart for this moment runs
// from 00 to 09.
const QDateTime now = utc("2024-03-15T09:30:00Z");

// Makes one weekly record per count on consecutive days from Saturday, 9 March 2024. daily({3000,
// 6000}) is thus a Saturday and a Sunday, and the tests' expected day names rest on this start
// date.
QList<StepRecord> daily(std::initializer_list<int> steps, double goal = 10000) {
    QList<StepRecord> records;
    QDateTime date = utc("2024-03-09T00:00:00Z");
    for (int count : steps) {
        records.append(StepRecord::make(count, Category::weekly, goal, date));
        date = date.addDays(1);
    }
    return records;
}

QStringList names(const QList<BarChart::Item>& items) {
    QStringList result;
    for (const auto& item : items)
        result.append(item.name);
    return result;
}
} // namespace

TEST(ChartContent, StartsWithAZeroLabelledAxisAndNoEmptyState) {
    const ChartContent initial = initialChartContent();
    EXPECT_TRUE(initial.barChartItems.isEmpty());
    // Here the lowest line is already labelled, unlike the content for missing or zero steps,
    // where all three names are empty.
    EXPECT_EQ(initial.barChartSection, (BarChart::SectionNames{"0", "", ""}));
    EXPECT_FALSE(initial.showsEmptyState);
}

struct EmptyCase {
    const char* name;
    // nullopt means that no answer has arrived yet, an empty list that the answer held nothing.
    // The distinction matters because just the second shows the empty state.
    std::optional<QList<StepRecord>> records;
    bool showsEmptyState;
};

class ChartWithoutSteps : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(ChartWithoutSteps, ShowsNoBarsAndUnlabelledLines) {
    // Hourly is included because it normally fills missing hours with placeholders; without any
    // steps it must not do so. The unset category has to behave like the others.
    for (std::optional<Category> category :
         {std::optional(Category::weekly), std::optional(Category::hourly), std::optional<Category>()}) {
        const ChartContent content =
            chartContent(GetParam().records, category, Goal::recommended, now, utcCalendar);
        EXPECT_TRUE(content.barChartItems.isEmpty());
        EXPECT_EQ(content.barChartSection, BarChart::SectionNames{});
        EXPECT_EQ(content.showsEmptyState, GetParam().showsEmptyState);
    }
}

INSTANTIATE_TEST_SUITE_P(States, ChartWithoutSteps,
                         ::testing::Values(EmptyCase{"nothing received yet", std::nullopt, false},
                                           EmptyCase{"an empty list", QList<StepRecord>{}, true},
                                           EmptyCase{"only zero counts", daily({0, 0, 0}), true},
                                           EmptyCase{"negative counts", daily({-1, 0}), true}),
                         [](const auto& testCase) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so `an empty list` becomes `an_empty_list`.
                             QString name = QString::fromLatin1(testCase.param.name);
                             return name.replace(' ', '_').toStdString();
                         });

struct AxisCase {
    QList<StepRecord> records;
    BarChart::SectionNames sections;
};

class AxisLabels : public ::testing::TestWithParam<AxisCase> {};

// The goal argument is the recommended one in every case, yet records with a goal of 6000 give
// 3.0K and 6.0K: the labels come from the records and not from the argument.
TEST_P(AxisLabels, ComeFromTheLargestRecordGoal) {
    const ChartContent content =
        chartContent(GetParam().records, Category::weekly, Goal::recommended, now, utcCalendar);
    EXPECT_EQ(content.barChartSection, GetParam().sections);
    EXPECT_FALSE(content.showsEmptyState);
}

// The middle label is half of the top one. Step counts do not stretch the axis: 12000 steps
// against a goal of 10000 still end at 10.0K.
INSTANTIATE_TEST_SUITE_P(
    Goals, AxisLabels,
    ::testing::Values(AxisCase{daily({4000, 0, 12000}, 10000), {"0", "5.0K", "10.0K"}},
                      AxisCase{daily({150000, 90000}, 300000), {"0", "150.0K", "300.0K"}},
                      AxisCase{daily({2000, 6500}, 6000), {"0", "3.0K", "6.0K"}},
                      AxisCase{daily({100}, 14000), {"0", "7.0K", "14.0K"}},
                      // The list's largest goal decides, wherever it stands.
                      AxisCase{daily({10}, 6000) + daily({10}, 420000) + daily({10}, 10000),
                               {"0", "210.0K", "420.0K"}}));

TEST(RecordItems, OneBarPerRecordWithItsPercentColoursAndSentence) {
    // Against a goal of 10000 these counts are 0, 2, 6 and 120 percent.
    const QList<StepRecord> records = daily({0, 200, 600, 12000});
    const ChartContent content = chartContent(records, Category::weekly, Goal::recommended, now, utcCalendar);
    ASSERT_EQ(content.barChartItems.size(), 4);
    EXPECT_EQ(names(content.barChartItems), (QStringList{"Sat", "Sun", "Mon", "Tue"}));
    for (qsizetype i = 0; i < records.size(); ++i) {
        const BarChart::Item& item = content.barChartItems[i];
        EXPECT_DOUBLE_EQ(item.value, progressPercent(records[i]));
        EXPECT_EQ(item.colors, barColors(records[i]));
        EXPECT_EQ(item.accessibilityLabelString, chartAccessibilityText(records[i], utcCalendar));
        // A bar gets an id of its own, so code that holds a bar's id cannot use it to look up the
        // record.
        EXPECT_NE(item.id, records[i].id);
    }
    // Percentages above 100 are kept at this stage; limiting them to the plot is left to the
    // layout.
    EXPECT_DOUBLE_EQ(content.barChartItems[3].value, 120);
    EXPECT_EQ(content.barChartItems[0].colors, (QList<QColor>{ProgressPalette::gray, ProgressPalette::gray}));
}

// The formatters made for one category are not used for another in the same chart.
TEST(RecordItems, EachCategoryKeepsItsOwnFormats) {
    // All three records fall on 12 or 13 March and differ by category. The yearly one stands
    // between two weekly ones, so a formatter kept from the previous record would give a wrong
    // name to the second or third bar.
    const QDateTime day = utc("2024-03-12T00:00:00Z");
    const QList<StepRecord> records{StepRecord::make(100, Category::weekly, 10000, day),
                                    StepRecord::make(200, Category::yearly, 300000, day),
                                    StepRecord::make(300, Category::weekly, 10000, day.addDays(1))};
    const QList<BarChart::Item> items = buildRecordItems(records, utcCalendar);
    EXPECT_EQ(names(items), (QStringList{"Tue", "Mar", "Wed"}));
    for (qsizetype i = 0; i < records.size(); ++i)
        EXPECT_EQ(items[i].accessibilityLabelString, chartAccessibilityText(records[i], utcCalendar));
}

TEST(RecordItems, EveryRebuildGivesFreshIds) {
    const QList<StepRecord> records = daily({100, 200, 300});
    const auto first = buildRecordItems(records, utcCalendar);
    const auto second = buildRecordItems(records, utcCalendar);
    // Two builds of three bars must give six different ids; an id repeated within a build or
    // across both would make the set smaller.
    QSet<QString> ids;
    for (const auto& item : first + second)
        ids.insert(item.id);
    EXPECT_EQ(ids.size(), 6);
}

TEST(RecordItems, AnyCategoryButHourlyBuildsFromTheRecords) {
    const QList<StepRecord> records = daily({100, 200});
    // The unset category is listed too: it takes the same path as the named ones and gives one bar
    // per record, without placeholders.
    for (std::optional<Category> category : {std::optional(Category::today), std::optional(Category::monthly),
                                             std::optional(Category::yearly), std::optional<Category>()}) {
        EXPECT_EQ(chartContent(records, category, Goal::recommended, now, utcCalendar).barChartItems.size(),
                  2);
    }
}

TEST(HourlyItems, FillTheHoursUpToNowWithEmptyPlaceholders) {
    const QList<StepRecord> records{
        StepRecord::make(523, Category::hourly, 10000, utc("2024-03-15T07:00:00Z")),
        StepRecord::make(1200, Category::hourly, 10000, utc("2024-03-15T08:00:00Z")),
    };
    const ChartContent content = chartContent(records, Category::hourly, Goal::recommended, now, utcCalendar);
    ASSERT_EQ(content.barChartItems.size(), 10);
    EXPECT_EQ(names(content.barChartItems),
              (QStringList{"00", "01", "02", "03", "04", "05", "06", "07", "08", "09"}));
    EXPECT_EQ(content.barChartSection, (BarChart::SectionNames{"0", "5.0K", "10.0K"}));
    // These are the hours without a record. Hour 9 belongs to them because the current hour gets a
    // bar as soon as it has begun.
    for (int hour : {0, 1, 2, 3, 4, 5, 6, 9}) {
        const BarChart::Item& item = content.barChartItems[hour];
        EXPECT_EQ(item.value, 0) << hour;
        EXPECT_EQ(item.colors, (QList<QColor>{ProgressPalette::gray, ProgressPalette::gray})) << hour;
    }
    EXPECT_EQ(content.barChartItems[3].accessibilityLabelString, "Mar 15, 2024, 03:00, steps, 0");
    // The value is a percentage of the goal with its fraction kept: 523 of 10000 is 5.23, and 1200
    // of 10000 is 12.
    EXPECT_DOUBLE_EQ(content.barChartItems[7].value, 5.23);
    EXPECT_DOUBLE_EQ(content.barChartItems[8].value, 12);
}

TEST(HourlyItems, PlaceholdersCarryTheCurrentGoal) {
    const QList<StepRecord> records{
        StepRecord::make(600, Category::hourly, 6000, utc("2024-03-15T01:00:00Z"))};
    // At 02:10 the hours 00, 01 and 02 have begun, which gives three bars. The record's 600 steps
    // are 10 percent of 6000.
    const auto items = buildHourlyItems(records, Goal::light, utc("2024-03-15T02:10:00Z"), utcCalendar);
    ASSERT_EQ(items.size(), 3);
    EXPECT_DOUBLE_EQ(items[1].value, 10);
    EXPECT_EQ(items[0].accessibilityLabelString, "Mar 15, 2024, 00:00, steps, 0");
}

TEST(HourlyItems, ShowOnlyTheFirstRecordOfEachHourUpToNow) {
    // The 01:30 record shares its hour with the one before it. Adding both would give 10 percent
    // and letting the later one win would give 9, while the expected value is 1, from the 100
    // steps of the first.
    const QList<StepRecord> records{
        StepRecord::make(100, Category::hourly, 10000, utc("2024-03-15T01:00:00Z")),
        StepRecord::make(900, Category::hourly, 10000, utc("2024-03-15T01:30:00Z")),
        StepRecord::make(700, Category::hourly, 10000, utc("2024-03-15T11:00:00Z")),
        StepRecord::make(800, Category::hourly, 10000, QDateTime()),
    };
    const auto items = buildHourlyItems(records, Goal::recommended, now, utcCalendar);
    ASSERT_EQ(items.size(), 10);
    EXPECT_DOUBLE_EQ(items[1].value, 1);
    // Summing over the bars also catches a dropped record that turns up under some other hour.
    double total = 0;
    for (const auto& item : items)
        total += item.value;
    EXPECT_DOUBLE_EQ(total, 1) << "the second 01 record, the 11:00 record and the undated one are left out";
}

TEST(HourlyItems, HoursAreTheCalendarsLocalHours) {
    // 09:30 UTC is 18:30 in Tokyo: nineteen bars, and the 23:00 UTC record of the day before is 08 there.
    const QList<StepRecord> records{
        StepRecord::make(400, Category::hourly, 10000, utc("2024-03-14T23:00:00Z"))};
    const auto items = buildHourlyItems(records, Goal::recommended, now, Calendar("Asia/Tokyo"));
    ASSERT_EQ(items.size(), 19);
    // Bars start at local midnight, so position and hour agree. In UTC the same record would
    // belong to the previous day and have no bar here.
    EXPECT_EQ(items[8].name, "08");
    EXPECT_DOUBLE_EQ(items[8].value, 4);
    EXPECT_EQ(items[18].accessibilityLabelString, "Mar 15, 2024, 18:00, steps, 0");
}

TEST(HourlyItems, WorkInLanguagesWithOtherDigits) {
    // The language applies while this object lives, so the names and texts built below follow
    // Arabic formatting.
    test::LanguageScope arabic("ar");
    const QList<StepRecord> records{
        StepRecord::make(523, Category::hourly, 10000, utc("2024-03-15T07:00:00Z"))};
    const ChartContent content = chartContent(records, Category::hourly, Goal::recommended, now, utcCalendar);
    EXPECT_FALSE(content.showsEmptyState);
    ASSERT_EQ(content.barChartItems.size(), 10);
    // The name is written in Arabic digits, yet the record must still land on the eighth bar.
    // Matching records to hours therefore has to work whatever digits the language uses.
    EXPECT_EQ(content.barChartItems[7].name, QString::fromUtf8("٠٧"));
    EXPECT_DOUBLE_EQ(content.barChartItems[7].value, 5.23);
}

TEST(ChartContent, ALanguageChangeRebuildsLabelsFromTheSameRecords) {
    const QList<StepRecord> records = daily({3000, 6000});
    // Built before the German scope begins, which then lasts to the end of the test. The finished
    // content keeps its English names, so a language change needs a new call with the same
    // records.
    const ChartContent english = chartContent(records, Category::weekly, Goal::recommended, now, utcCalendar);
    test::LanguageScope german("de");
    const ChartContent translated =
        chartContent(records, Category::weekly, Goal::recommended, now, utcCalendar);
    EXPECT_EQ(names(english.barChartItems), (QStringList{"Sat", "Sun"}));
    EXPECT_EQ(names(translated.barChartItems), (QStringList{"Sa.", "So."}));
    EXPECT_EQ(translated.barChartItems[0].accessibilityLabelString, "Sa., März 9, 2024, Schritte, 3000");
    // The axis texts are the same in both languages, including the decimal point.
    EXPECT_EQ(translated.barChartSection, english.barChartSection);
}

TEST(ChartContent, GoalScaleAndNumericLabelsFollowTheGoalAndCategory) {
    EXPECT_EQ(goalSteps(Goal::light), 6000);
    EXPECT_EQ(goalSteps(Goal::recommended), 10000);
    EXPECT_EQ(goalSteps(Goal::high), 14000);
    // Hourly and monthly bars are named by numbers such as 07, the others by words such as Sat or
    // Mar. The layout uses this answer to decide whether labels may be thinned out.
    EXPECT_TRUE(usesNumericLabels(Category::hourly));
    EXPECT_TRUE(usesNumericLabels(Category::monthly));
    for (std::optional<Category> category : {std::optional(Category::today), std::optional(Category::weekly),
                                             std::optional(Category::yearly), std::optional<Category>()})
        EXPECT_FALSE(usesNumericLabels(category));
}
