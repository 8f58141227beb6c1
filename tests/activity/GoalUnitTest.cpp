// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activity/Goal.h"
#include "activity/StepRecord.h"
#include "activity/Unit.h"

#include <gtest/gtest.h>

using namespace dv;

// Pins the fixed values of goals, units and step records: the raw text, the shown text, the step
// numbers and the category numbers. The tests call free functions on literal inputs and share no
// state, so they can run in any order. For a goal the raw text is checked in both directions, so a
// spelling changed on one side only is noticed.
TEST(Goal, StepsTextsAndRawValues) {
    struct Case {
        Goal goal;
        int steps;
        const char* text;
        const char* raw;
        const char* title;
    };
    for (const Case c : {Case{Goal::light, 6000, "6000", "light", "Light"},
                         Case{Goal::recommended, 10000, "10000", "recommended", "Recommended"},
                         Case{Goal::high, 14000, "14000", "high", "High"}}) {
        EXPECT_EQ(dailySteps(c.goal), c.steps);
        EXPECT_EQ(dailyStepsText(c.goal), c.text);
        EXPECT_EQ(rawValue(c.goal), c.raw);
        EXPECT_EQ(goalFromRawValue(c.raw), c.goal);
        EXPECT_EQ(id(c.goal), c.title);
    }
}

// Matching is case sensitive and does not trim, and the step text "14000" is not taken for the
// high goal. Text that does not match gives no goal instead of a default one.
TEST(Goal, RawValueMatchingIsExact) {
    for (const char* raw : {"High", "HIGH", " high", "", "14000"})
        EXPECT_FALSE(goalFromRawValue(raw)) << raw;
}

TEST(Unit, RawValuesAndOrder) {
    EXPECT_EQ(allUnits[0], Unit::inch);
    EXPECT_EQ(unitFromRawValue("inch"), Unit::inch);
    EXPECT_EQ(unitFromRawValue("cm"), Unit::cm);
    EXPECT_FALSE(unitFromRawValue("CM"));
    // The id is the text shown for the unit, not the raw value that unitFromRawValue() reads back.
    EXPECT_EQ(id(Unit::inch), "Imperial system (miles / inches)");
    EXPECT_EQ(id(Unit::cm), "Metric (km / cm)");
}

// A yearly record is measured against thirty daily goals, so light gives 6000 * 30 = 180000. The
// other four categories keep the daily number as it is.
TEST(StepRecord, GoalOfARecordIsThirtyDaysForYearly) {
    EXPECT_EQ(recordGoal(Goal::light, StepRecord::Category::yearly), 180000);
    EXPECT_EQ(recordGoal(Goal::recommended, StepRecord::Category::yearly), 300000);
    EXPECT_EQ(recordGoal(Goal::high, StepRecord::Category::yearly), 420000);
    for (auto category : {StepRecord::Category::hourly, StepRecord::Category::weekly, StepRecord::Category::monthly,
                          StepRecord::Category::today})
        EXPECT_EQ(recordGoal(Goal::high, category), 14000);
}

// Both records are made from equal arguments, so only a newly generated id can tell them apart.
TEST(StepRecord, EveryRecordGetsAFreshId) {
    const QDateTime date = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    const StepRecord a = StepRecord::make(5, StepRecord::Category::today, 10000, date);
    const StepRecord b = StepRecord::make(5, StepRecord::Category::today, 10000, date);
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.id.size(), 36);
}

// Tries both ends of the range and the first number beyond each: 0 and 4 name a category, -1 and 5
// give none.
TEST(StepRecord, CategoryFromRawValueAcceptsZeroToFour) {
    EXPECT_EQ(categoryFromRawValue(0), StepRecord::Category::hourly);
    EXPECT_EQ(categoryFromRawValue(4), StepRecord::Category::today);
    EXPECT_FALSE(categoryFromRawValue(-1));
    EXPECT_FALSE(categoryFromRawValue(5));
}
