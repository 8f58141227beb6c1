// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "home/HomePresentation.h"

#include "support/LanguageScope.h"
#include "support/QtPrinters.h"
#include "ui/components/SymbolImages.h"

#include <gtest/gtest.h>

using namespace dv;
using Category = StepRecord::Category;

namespace {
// The time is fixed at the epoch, so no result here depends on the clock. The goal can be set to 0
// to reach the branch without a usable goal.
std::optional<StepRecord> today(int steps, double goal = 10000) {
    return StepRecord::make(steps, Category::today, goal, QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
}
const std::optional<StepRecord> noRecord;
} // namespace

// The name becomes the suffix of the test's name, so it has to be unique among the cases and made
// of letters, digits and underscores.
struct ProgressCase {
    const char* name;
    std::optional<StepRecord> record;
    double progress;
    const char* stepsText;
    ProgressColors ringColors;
};

class HomeProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(HomeProgress, PercentStepsAndRingColours) {
    const ProgressCase c = GetParam();
    // Compared with a tolerance of a few units in the last place, as 84.21 has no exact binary
    // form.
    EXPECT_DOUBLE_EQ(progress(c.record), c.progress);
    EXPECT_EQ(stepsText(c.record), c.stepsText);
    EXPECT_EQ(ringColors(c.record), c.ringColors);
}

// The band expected without progress, whether the record is missing or its goal is 0.
const ProgressColors redBand{QColor(255, 59, 48), QColor(234, 37, 26), QColor(255, 59, 48)};
const ProgressColors greenBand{QColor(52, 199, 89), QColor(50, 215, 75), QColor(50, 215, 75)};

// A goal of 0 gives progress 0 instead of a division by zero, while the steps are still shown.
// 8421 of 10000 is 84.21 %, with colours that belong to neither band. 12000 of 10000 is 120 %: the
// progress is not cut off at 100.
INSTANTIATE_TEST_SUITE_P(Records, HomeProgress,
                         ::testing::Values(ProgressCase{"no_record", std::nullopt, 0, "0", redBand},
                                           ProgressCase{"goal_zero", today(5000, 0), 0, "5000", redBand},
                                           ProgressCase{"partway",
                                                        today(8421),
                                                        84.21,
                                                        "8421",
                                                        {QColor(175, 194, 53), QColor(191, 214, 51),
                                                         QColor(191, 214, 51)}},
                                           ProgressCase{"above_goal", today(12000), 120, "12000", greenBand}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(HomeTexts, GoalAndSpokenTexts) {
    // The visible text groups the thousands with a no-break space, while the spoken ones below use
    // plain digits. The escape takes exactly four hex digits, so the zeros after it are ordinary
    // text.
    EXPECT_EQ(goalText(Goal::recommended), "10\u00a0000");
    EXPECT_EQ(goalText(Goal::light), "6\u00a0000");
    EXPECT_EQ(goalText(Goal::high), "14\u00a0000");
    EXPECT_EQ(stepsAccessibilityText(noRecord, Goal::recommended), "0 steps out of 10000");
    // The goal spoken is the argument and not the record's own: the record was made with 10000,
    // and the text says 14000.
    EXPECT_EQ(stepsAccessibilityText(today(8421), Goal::high), "8421 steps out of 14000");
    EXPECT_EQ(dailyGoalAccessibilityText(Goal::recommended), "Daily goal: 10000");
    test::LanguageScope german("de");
    EXPECT_EQ(stepsAccessibilityText(today(8421), Goal::recommended), "8421 Schritte von 10000");
    EXPECT_EQ(dailyGoalAccessibilityText(Goal::light), "Tagesziel: 6000");
}

TEST(HomeTexts, TheGoalIsAchievedAtOneHundredPercentOfANonZeroGoal) {
    // 9999 of 10000 is 99.99 %, which must not be rounded up to an achieved goal.
    EXPECT_FALSE(isGoalAchieved(*today(9999)));
    EXPECT_TRUE(isGoalAchieved(*today(10000)));
    EXPECT_TRUE(isGoalAchieved(*today(14000)));
    EXPECT_FALSE(isGoalAchieved(*today(5000, 0)));
    // Zero steps do reach a goal of zero by plain comparison, so this case pins down that a zero
    // goal is ruled out first.
    EXPECT_FALSE(isGoalAchieved(*today(0, 0)));
}

// An absent value and a zero are different cases: zero reads "0 kcal", while a missing value gives
// an empty text without a unit word.
struct SummaryCase {
    const char* name;
    std::optional<double> calories;
    std::optional<double> distance;
    Unit unit;
    const char* caloriesText;
    const char* distanceText;
};

class SummaryTexts : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryTexts, NumbersWithTheirUnitWordsOrEmpty) {
    const SummaryCase c = GetParam();
    // The numbers are formatted first and the unit word is added afterwards. 3.456 becomes 3.46
    // with km as well as with Miles, so a distance must already be in the wanted unit when it gets
    // here.
    const auto items = summaryItems(formattedCalories(c.calories), formattedDistance(c.distance), c.unit);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].description, c.caloriesText);
    EXPECT_EQ(items[1].description, c.distanceText);
}

// Calories are cut off, 812.9 to 812 and 99.99 to 99, while the distance is rounded to two
// decimals. 0.125 is exact in binary and so a true tie: rounding half up gives 0.13, rounding to
// even would give 0.12.
INSTANTIATE_TEST_SUITE_P(
    Values, SummaryTexts,
    ::testing::Values(SummaryCase{"zero_calories", 0.0, std::nullopt, Unit::cm, "0 kcal", ""},
                      SummaryCase{"nothing", std::nullopt, std::nullopt, Unit::inch, "", ""},
                      SummaryCase{"truncated_calories", 812.9, 3.456, Unit::cm, "812 kcal", "3.46 km"},
                      SummaryCase{"imperial", 99.99, 3.456, Unit::inch, "99 kcal", "3.46 Miles"},
                      SummaryCase{"two_decimals", std::nullopt, 12.0, Unit::cm, "", "12.00 km"},
                      SummaryCase{"half_up", std::nullopt, 0.125, Unit::cm, "", "0.13 km"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SummaryItems, CaloriesThenDistanceWithIconsAndFreshIds) {
    const auto first = summaryItems(std::nullopt, std::nullopt, Unit::cm);
    const auto second = summaryItems(std::nullopt, std::nullopt, Unit::cm);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].title, "Calories");
    EXPECT_EQ(first[0].icon, symbolImage("flame.fill"));
    EXPECT_EQ(first[1].title, "Distance");
    EXPECT_EQ(first[1].icon, symbolImage("ruler.fill"));
    // Without this check the two icon comparisons would also pass if symbolImage() gave nothing
    // for both names.
    EXPECT_FALSE(first[0].icon.isEmpty());
    EXPECT_NE(first[0].id, first[1].id);
    // The ids differ between calls as well as within one, so an id cannot be used to recognise the
    // same item in a later list.
    EXPECT_NE(first[0].id, second[0].id);
}

TEST(SummaryItems, TitlesAndUnitWordsFollowTheLanguage) {
    test::LanguageScope german("de");
    // The numbers arrive as finished text, so the language changes the words around them and
    // "3.46" keeps its point in German.
    const auto items = summaryItems(QStringLiteral("812"), QStringLiteral("3.46"), Unit::inch);
    EXPECT_EQ(items[0].title, "Kalorien");
    EXPECT_EQ(items[0].description, "812 kcal");
    EXPECT_EQ(items[1].title, "Distanz");
    EXPECT_EQ(items[1].description, "3.46 Meilen");
}

// The whole array is compared, so the order of the periods is fixed along with the choice.
TEST(HomeCategories, TheSelectorOffersFourPeriodsWithoutHourly) {
    EXPECT_EQ(homeCategories,
              (std::array{Category::today, Category::weekly, Category::monthly, Category::yearly}));
}
