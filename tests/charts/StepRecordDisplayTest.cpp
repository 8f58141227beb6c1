// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/StepRecordDisplay.h"

#include "support/LanguageScope.h"
#include "support/QtPrinters.h"
#include "ui/L10n.h"

#include <gtest/gtest.h>

using namespace dv;
using Category = StepRecord::Category;
namespace palette = ProgressPalette;

namespace {
// The trailing Z marks the text as UTC. Text that doesn't parse gives an invalid QDateTime, not an
// error.
QDateTime utc(const char* iso) {
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC();
}
// The default date is a Sunday at 07:00 UTC, which is where the expected "Sun", "07", "13" and
// "Dec" come from.
StepRecord record(int steps, double goal, Category category = Category::weekly,
                  const QDateTime& date = utc("2026-12-13T07:00:00Z")) {
    return StepRecord::make(steps, category, goal, date);
}
// A fixed zone keeps the expected hours and days independent of the machine's own zone.
const Calendar utcCalendar("UTC");
} // namespace

struct CountCase {
    int count;
    const char* text;
};

class AbbreviatedCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(AbbreviatedCount, OneDecimalFromAThousandOn) {
    EXPECT_EQ(abbreviatedCount(GetParam().count), GetParam().text);
}

// The cases sit on the rounding edges: 1049 is 1.049 thousand and rounds to "1.0K", 1050 rounds up
// to "1.1K". The unit is chosen before rounding, so 999999 stays in thousands as "1000.0K".
// Negative counts are written out in full.
INSTANTIATE_TEST_SUITE_P(Counts, AbbreviatedCount,
                         ::testing::Values(CountCase{0, "0"}, CountCase{750, "750"}, CountCase{999, "999"},
                                           CountCase{1000, "1.0K"}, CountCase{1049, "1.0K"},
                                           CountCase{1050, "1.1K"}, CountCase{3000, "3.0K"},
                                           CountCase{5000, "5.0K"}, CountCase{10000, "10.0K"},
                                           CountCase{150000, "150.0K"}, CountCase{300000, "300.0K"},
                                           CountCase{999999, "1000.0K"}, CountCase{1000000, "1.0M"},
                                           CountCase{1500000, "1.5M"}, CountCase{-5000, "-5000"}));

// Steps and goal go in; percent and colors are what must come out.
struct BandCase {
    int steps;
    double goal;
    double percent;
    ProgressColors colors;
};

class ProgressBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(ProgressBands, PercentChoosesTheBandWithUpperEdgesIncluded) {
    const BandCase c = GetParam();
    const StepRecord r = record(c.steps, c.goal);
    // The percent isn't capped: 12,000 of 10,000 gives 120. The comparison allows for
    // floating-point rounding, as 25.01 has no exact binary form.
    EXPECT_DOUBLE_EQ(progressPercent(r), c.percent);
    EXPECT_EQ(progressColors(r), c.colors);
}

// The order within a band matters: bars use the first two colors and, from 5 % on, swap them.
const ProgressColors redBand{palette::red, palette::deepRed, palette::red};
const ProgressColors orangeBand{palette::apricot, palette::deepOrange, palette::orange};
const ProgressColors yellowBand{palette::yellow, palette::amber, palette::gold};
const ProgressColors limeBand{palette::olive, palette::lime, palette::lime};
const ProgressColors greenBand{palette::green, palette::brightGreen, palette::brightGreen};

// Each edge is tested from both sides: 2,500 steps are exactly 25 % and still red, one step more
// is 25.01 % and orange. The last band starts at 100 % itself, so 9,999 steps remain lime.
INSTANTIATE_TEST_SUITE_P(
    Edges, ProgressBands,
    ::testing::Values(BandCase{0, 10000, 0, redBand}, BandCase{2500, 10000, 25, redBand},
                      BandCase{2501, 10000, 25.01, orangeBand}, BandCase{5000, 10000, 50, orangeBand},
                      BandCase{5001, 10000, 50.01, yellowBand}, BandCase{7500, 10000, 75, yellowBand},
                      BandCase{7501, 10000, 75.01, limeBand}, BandCase{9999, 10000, 99.99, limeBand},
                      BandCase{10000, 10000, 100, greenBand}, BandCase{12000, 10000, 120, greenBand},
                      // A goal of 0 gives no percent and the first band, however many steps.
                      BandCase{5000, 0, 0, redBand}));

// The band tests take their expected colors from the palette, so a changed palette color would
// alter both sides and go unnoticed there. Here the colors are pinned to numbers.
TEST(ProgressPalette, BandsHoldTheirSpecifiedComponentsAndHexTexts) {
    EXPECT_EQ(redBand[0], QColor(255, 59, 48));
    EXPECT_EQ(redBand[1], QColor(234, 37, 26));
    EXPECT_EQ(orangeBand, (ProgressColors{QColor(255, 160, 91), QColor(246, 101, 20), QColor(248, 109, 29)}));
    EXPECT_EQ(yellowBand, (ProgressColors{QColor(255, 204, 0), QColor(255, 192, 30), QColor(255, 203, 18)}));
    EXPECT_EQ(limeBand, (ProgressColors{QColor(175, 194, 53), QColor(191, 214, 51), QColor(191, 214, 51)}));
    EXPECT_EQ(greenBand, (ProgressColors{QColor(52, 199, 89), QColor(50, 215, 75), QColor(50, 215, 75)}));
    // The text holds two hex digits for each component: 255, 59, 48 become FF, 3B, 30.
    EXPECT_EQ(hexText(palette::red), "#FF3B30");
    EXPECT_EQ(hexText(palette::yellow), "#FFCC00");
}

struct BarColorCase {
    int steps;
    double goal;
    QList<QColor> colors;
};

// Bars have a rule of their own on top of the bands, so their two colors are tested apart from the
// three of progressColors.
class BarColors : public ::testing::TestWithParam<BarColorCase> {};

TEST_P(BarColors, GrayWithoutStepsRedBelowFivePercentThenTheBandReversed) {
    EXPECT_EQ(barColors(record(GetParam().steps, GetParam().goal)), GetParam().colors);
}

// The threshold is a share of the goal, not a fixed count: 5 % is 500 steps of 10,000 but 300 of
// 6,000, and the step before it keeps the unreversed red pair. A negative count is treated like no
// steps.
INSTANTIATE_TEST_SUITE_P(
    Threshold, BarColors,
    ::testing::Values(BarColorCase{0, 10000, {palette::gray, palette::gray}},
                      BarColorCase{-3, 10000, {palette::gray, palette::gray}},
                      BarColorCase{1, 10000, {palette::red, palette::deepRed}},
                      BarColorCase{200, 10000, {palette::red, palette::deepRed}},
                      BarColorCase{499, 10000, {palette::red, palette::deepRed}},
                      // From 5 % on the red band is reversed: the gradient runs second to first.
                      BarColorCase{500, 10000, {palette::deepRed, palette::red}},
                      BarColorCase{600, 10000, {palette::deepRed, palette::red}},
                      BarColorCase{299, 6000, {palette::red, palette::deepRed}},
                      BarColorCase{300, 6000, {palette::deepRed, palette::red}},
                      BarColorCase{3000, 10000, {palette::deepOrange, palette::apricot}},
                      BarColorCase{12000, 10000, {palette::brightGreen, palette::green}},
                      // A goal below 20 leaves no 5 % threshold: any step shows the band.
                      BarColorCase{1, 10, {palette::deepRed, palette::red}}));

struct RecordTextCase {
    Category category;
    const char* label;
    const char* accessibility;
};

class RecordTexts : public ::testing::TestWithParam<RecordTextCase> {};

TEST_P(RecordTexts, LabelAndSentenceFollowTheCategory) {
    const RecordTextCase c = GetParam();
    // One record serves all categories, so differences in the texts come from the category alone.
    const StepRecord r = record(523, 10000, c.category, utc("2026-12-13T07:00:00Z"));
    EXPECT_EQ(barLabel(r, utcCalendar), c.label);
    EXPECT_EQ(chartAccessibilityText(r, utcCalendar), c.accessibility);
}

// The sentence names the moment as finely as the bar does: the hour for the day categories, the
// date for week and month, the month for the year.
INSTANTIATE_TEST_SUITE_P(
    English, RecordTexts,
    ::testing::Values(RecordTextCase{Category::hourly, "07", "Dec 13, 2026, 07:00, steps, 523"},
                      RecordTextCase{Category::today, "07", "Dec 13, 2026, 07:00, steps, 523"},
                      RecordTextCase{Category::weekly, "Sun", "Sun, Dec 13, 2026, steps, 523"},
                      RecordTextCase{Category::monthly, "13", "Dec 13, 2026, steps, 523"},
                      RecordTextCase{Category::yearly, "Dec", "December, 2026, steps, 523"}));

TEST(RecordTexts, DatesAreReadInTheCalendarsZone) {
    // 23:30 UTC is 08:30 the next morning in Tokyo, nine hours ahead, and 19:30 the same day in
    // New York, four hours behind in March's daylight time.
    const StepRecord r = record(10, 10000, Category::hourly, utc("2024-03-15T23:30:00Z"));
    EXPECT_EQ(barLabel(r, Calendar("Asia/Tokyo")), "08");
    EXPECT_EQ(chartAccessibilityText(r, Calendar("America/New_York")), "Mar 15, 2024, 19:30, steps, 10");
}

TEST(RecordTexts, FollowTheAppLanguageAtEveryCall) {
    // Both records are made before the language changes and used on either side of it, so their
    // texts must be built at the call and not stored in the record.
    const StepRecord weekly = record(8421, 10000, Category::weekly);
    const StepRecord yearly = record(8421, 300000, Category::yearly);
    {
        test::LanguageScope german("de");
        EXPECT_EQ(barLabel(weekly, utcCalendar), "So.");
        EXPECT_EQ(barLabel(yearly, utcCalendar), "Dez.");
        EXPECT_EQ(chartAccessibilityText(yearly, utcCalendar), "Dezember, 2026, Schritte, 8421");
        EXPECT_EQ(L10n::localizedString(categoryTitleKey(Category::yearly)), "Jahr");
    }
    // The scope has ended, so the same records read in English again.
    EXPECT_EQ(barLabel(weekly, utcCalendar), "Sun");
    EXPECT_EQ(chartAccessibilityText(yearly, utcCalendar), "December, 2026, steps, 8421");
}

TEST(RecordTexts, DayNumbersUseTheDeviceLocaleWhateverTheAppLanguage) {
    test::LanguageScope arabic("ar");
    // The app language writes Arabic-Indic digits; the monthly label keeps the device's digits.
    EXPECT_EQ(barLabel(record(10, 10000, Category::hourly), utcCalendar), QString::fromUtf8("٠٧"));
    // Both labels come from the same moment under the same app language; just the category decides
    // whose digits are used.
    EXPECT_EQ(barLabel(record(10, 10000, Category::monthly), utcCalendar), "13");
    // The pattern pads to two digits, so the fifth day reads "05".
    EXPECT_EQ(deviceDateFormatter("dd", utcCalendar).format(utc("2026-12-05T10:00:00Z")), "05");
}

// These are lookup keys for the translations, not the shown text: the yearly key "Annual" appears
// as "Jahr" in German.
TEST(CategoryTitles, DailyServesBothDayCategories) {
    EXPECT_EQ(categoryTitleKey(Category::today), "Daily");
    EXPECT_EQ(categoryTitleKey(Category::hourly), "Daily");
    EXPECT_EQ(categoryTitleKey(Category::weekly), "Weekly");
    EXPECT_EQ(categoryTitleKey(Category::monthly), "Monthly");
    EXPECT_EQ(categoryTitleKey(Category::yearly), "Annual");
}
