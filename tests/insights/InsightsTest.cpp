// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The insights of the AI feature, computed from the real store on a fixed clock in New York.
#include "NewYorkMorning.h"
#include "support/HealthFixture.h"
#include "support/LanguageScope.h"
#include "support/ProgramRun.h"

#include "activity/GoalManager.h"
#include "activity/UnitManager.h"
#include "app/CompositionRoot.h"
#include "container/InjectedValues.h"
#include "insights/InsightAnswers.h"
#include "insights/InsightsLoader.h"
#include "platform/clock/Clock.h"
#include "platform/profile/Profile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dv {
namespace {

using test::HealthFixture;
using test::newYork;
using ::testing::ElementsAre;
using ::testing::HasSubstr;


// One hour of steps at noon of a local day ("2024-03-01").
void walk(HealthFixture& health, const char* day, double steps) {
    // The offset is New York's winter time. In May 2023 summer time applies, so the hour starts at
    // 13:00 there, still well inside the same day. For 6 March it lies after the fixture's 10:00,
    // and the tests expect its steps in today's total all the same.
    const QByteArray start = QByteArray(day) + "T12:00:00-05:00";
    const QByteArray end = QByteArray(day) + "T13:00:00-05:00";
    health.addSteps(start.constData(), end.constData(), steps);
}

// A history with a streak from 28 February (9000 on the 27th breaks the one before), a best day
// in January and an older best one in May 2023, and 4000 steps so far today.
void seedHistory(HealthFixture& health) {
    // Outside the calendar year 2024 but within the last twelve months, so this day counts for the
    // best day ever and the yearly average, not for the best day of the year.
    walk(health, "2023-05-05", 25000);
    walk(health, "2024-01-10", 20000);
    walk(health, "2024-02-26", 12000);
    walk(health, "2024-02-27", 9000);
    // Exactly the goal of 10 000, which counts as reached; the streak starts here.
    walk(health, "2024-02-28", 10000);
    walk(health, "2024-02-29", 11000);
    walk(health, "2024-03-01", 15000);
    walk(health, "2024-03-02", 10500);
    walk(health, "2024-03-03", 12000);
    walk(health, "2024-03-04", 10000);
    walk(health, "2024-03-05", 13000);
    walk(health, "2024-03-06", 4000);
    // Distances are in metres. One falls in last week and one in this week, whether weeks start on
    // Sunday or on Monday.
    health.addDistance("2024-02-26T12:00:00-05:00", "2024-02-26T13:00:00-05:00", 3000);
    health.addDistance("2024-03-04T12:00:00-05:00", "2024-03-04T13:00:00-05:00", 5000);
}

// English, whose weeks start on Sunday, unless a test says otherwise.
class Insights : public ::testing::Test {
protected:
    // As a fixture member it is in force before a test body starts and until after it ends.
    test::LanguageScope english{QStringLiteral("en")};
};
using InsightsCommand = Insights;

InsightFigures load(HealthFixture& health) {
    // The settings are read anew on every call, so a goal or language changed between two loads
    // shows in the second.
    return loadInsights(health.manager(), InsightSettings::current(insightSources()));
}

QString day(const std::optional<DayFigure>& figure) {
    // The figure holds a moment, not a date; converting it to New York keeps the result
    // independent of the machine's own zone. A missing figure gives a null string, so a comparison
    // fails instead of reading an empty optional.
    return figure ? figure->day.toTimeZone(QTimeZone("America/New_York")).date().toString(Qt::ISODate) : QString();
}

TEST_F(Insights, StreakRunsAcrossTheMonthBoundaryAndADayBelowTheGoalEndsIt) {
    HealthFixture health(newYork());
    seedHistory(health);
    InsightFigures figures = load(health);
    // Two days in February, the 28th and the leap day, and five in March. Today's 4000 steps
    // neither add to the streak nor end it.
    EXPECT_EQ(figures.streak.days, 7) << "28 February to 5 March; today has not reached the goal yet";
    EXPECT_FALSE(figures.streak.includesToday);
    ASSERT_TRUE(figures.streak.since);
    EXPECT_EQ(figures.streak.since->toTimeZone(QTimeZone("America/New_York")).date(), QDate(2024, 2, 28));
    // The one earlier run is 26 February alone, cut off by the 9000 steps of the 27th.
    EXPECT_EQ(figures.streak.longest, 7);
    EXPECT_EQ(figures.streak.recent.size(), 14u);

    InsightAnswer answer = insightAnswer(figures, Unit::cm, InsightQuestion::streak);
    EXPECT_EQ(answer.answer,
              "7 days in a row at or above your goal of 10\u00a0000 steps, since Feb 28, 2024. "
              "Reach your goal today to make it 8 days.");

    // Today counts once it reaches the goal, and only then.
    walk(health, "2024-03-06", 6000);
    // Figures are a snapshot, so they have to be loaded again. The extra 6000 bring today to 4000
    // + 6000 = 10 000, exactly the goal.
    figures = load(health);
    EXPECT_EQ(figures.streak.days, 8);
    EXPECT_TRUE(figures.streak.includesToday);
    EXPECT_EQ(figures.goalReached.monthReached, 6);
    // Today joins both the reached days and the days counted, so the month goes from 5 of 5 to 6
    // of 6.
    EXPECT_EQ(figures.goalReached.monthDays, 6);
}

TEST_F(Insights, GoalChangesRecountStreaksAndReachedDays) {
    HealthFixture health(newYork());
    seedHistory(health);
    InjectedValues::goalManager().get()->setGoal(Goal::high);  // 14 000
    InsightFigures figures = load(health);
    EXPECT_EQ(figures.goal, 14000);
    EXPECT_EQ(figures.streak.days, 0) << "13 000 on 5 March is below the high goal";
    EXPECT_EQ(figures.streak.since, std::nullopt);
    // 1 March has 15 000 steps; the next highest day of the month, the 5th, has 13 000.
    EXPECT_EQ(figures.goalReached.monthReached, 1) << "only 1 March";
    EXPECT_EQ(insightAnswer(figures, Unit::cm, InsightQuestion::streak).answer,
              "No streak right now. Reach 14\u00a0000 steps today to start one.");

    InjectedValues::goalManager().get()->setGoal(Goal::light);  // 6000: 9000 on the 27th counts now
    figures = load(health);
    EXPECT_EQ(figures.streak.days, 9) << "26 February to 5 March";
    // The nine days of the streak and 10 January; the day in May 2023 belongs to another calendar
    // year.
    EXPECT_EQ(figures.goalReached.yearReached, 10);
}

TEST_F(Insights, ADayBelowTheGoalBreaksTheStreakAndTodayStartsANewOne) {
    HealthFixture::Options options = newYork();
    HealthFixture health(options);
    walk(health, "2024-03-03", 11000);
    walk(health, "2024-03-04", 12000);
    // One step short of the goal, which is enough to end the run of 3 and 4 March.
    walk(health, "2024-03-05", 9999);
    walk(health, "2024-03-06", 10000);
    const InsightFigures figures = load(health);
    EXPECT_EQ(figures.streak.days, 1);
    EXPECT_TRUE(figures.streak.includesToday);
    // The longest run is still the earlier one of two days, although the current streak is
    // shorter.
    EXPECT_EQ(figures.streak.longest, 2);
    // A single day takes the singular and drops "in a row", and there is no prompt to reach the
    // goal because today already counts.
    EXPECT_EQ(insightAnswer(figures, Unit::cm, InsightQuestion::streak).answer,
              "1 day at or above your goal of 10\u00a0000 steps, since Mar 6, 2024.");
}

TEST_F(Insights, BestDaysOfTheMonthTheYearAndEver) {
    HealthFixture health(newYork());
    seedHistory(health);
    const InsightFigures figures = load(health);
    // The periods nest: 15 000 is the best of March, 20 000 in January beats it for the year, and
    // 25 000 in 2023 beats both.
    EXPECT_EQ(day(figures.bestDay.month), "2024-03-01");
    EXPECT_EQ(figures.bestDay.month->steps, 15000);
    EXPECT_EQ(day(figures.bestDay.year), "2024-01-10");
    EXPECT_EQ(day(figures.bestDay.ever), "2023-05-05");
    EXPECT_EQ(figures.bestDay.ever->steps, 25000);
    const InsightAnswer answer = insightAnswer(figures, Unit::cm, InsightQuestion::bestDay);
    EXPECT_EQ(answer.answer, "Your best day ever was May 5, 2023 with 25\u00a0000 steps.");
    ASSERT_EQ(answer.facts.size(), 3);
    // The first fact is the month's best day, while the answer's sentence is about the best day
    // ever.
    EXPECT_EQ(answer.facts.at(0).value, "15\u00a0000 steps, Mar 1, 2024");
    EXPECT_TRUE(answer.chart.bars.isEmpty());
}

TEST_F(Insights, GoalReachedCountsThePastDaysAndTodayOnceReached) {
    HealthFixture health(newYork());
    seedHistory(health);
    const InsightFigures figures = load(health);
    EXPECT_EQ(figures.goalReached.monthReached, 5);
    EXPECT_EQ(figures.goalReached.monthDays, 5) << "today is not counted before it reaches the goal";
    // 10 January, 26, 28 and 29 February, and 1 to 5 March: 1 + 3 + 5 = 9.
    EXPECT_EQ(figures.goalReached.yearReached, 9);
    // January, the leap-year February and five days of March. The history began in 2023, so the
    // count runs from 1 January.
    EXPECT_EQ(figures.goalReached.yearDays, 31 + 29 + 5);
    ASSERT_EQ(figures.goalReached.perMonth.size(), 3u);
    // In these monthly entries the steps field carries the number of days that reached the goal,
    // not a step count.
    EXPECT_EQ(figures.goalReached.perMonth.at(0).steps, 1);
    EXPECT_EQ(figures.goalReached.perMonth.at(1).steps, 3);
    EXPECT_EQ(figures.goalReached.perMonth.at(2).steps, 5);
    const InsightAnswer answer = insightAnswer(figures, Unit::cm, InsightQuestion::goalReached);
    EXPECT_EQ(answer.answer, "You reached your goal of 10\u00a0000 steps on 5 of 5 days this month and on 9 "
                             "of 65 days this year.");
    ASSERT_EQ(answer.chart.bars.size(), 3);
    EXPECT_EQ(answer.chart.bars.at(2).label, "Mar");
    // March has the most reached days of the three, and its bar has the full height.
    EXPECT_DOUBLE_EQ(answer.chart.bars.at(2).height, 1.0);
}

// The days before the first one with steps are before the history began: they never missed.
TEST_F(Insights, FiguresPerDayCountFromTheFirstDayWithSteps) {
    struct Case {
        const char* history;
        std::vector<std::pair<const char*, double>> walks;
        // Days of this month from the first day with steps up to yesterday, as today has not
        // reached the goal.
        int monthDays;
        int yearDays;
        // Unlike the two counts above, this one includes today: from Monday 4 March it is 3 days,
        // while the month has 2.
        int weekDays;
        const char* goalReached;
        const char* week;
    };
    // First case: 22 to 31 January gives 10 days, then 29 and 5, so 44; the week is 10 500 of 40
    // 000, or 26 %. Second case: the history starts inside the week, so the goal covers 3 days and
    // 15 000 of 30 000 is 50 %.
    const Case cases[] = {
        {"from 22 January",
         {{"2024-01-22", 10000}, {"2024-02-10", 12000}, {"2024-03-04", 10500}},
         5,
         10 + 29 + 5,
         4,
         "You reached your goal of 10\u00a0000 steps on 1 of 5 days this month and on 3 of 44 days this "
         "year.",
         "10\u00a0500 steps so far this week, 10\u00a0500 more than by this time last week. "
         "That is 26 % of your goal for these 4 days."},
        {"from Monday 4 March",
         {{"2024-03-04", 12000}, {"2024-03-05", 3000}},
         2,
         2,
         3,
         "You reached your goal of 10\u00a0000 steps on 1 of 2 days this month and on 1 of 2 days this year.",
         "15\u00a0000 steps so far this week, 15\u00a0000 more than by this time last week. "
         "That is 50 % of your goal for these 3 days."},
    };
    for (const Case& c : cases) {
        // Each case gets a new fixture, because the start of the history is what is being tested
        // and must not carry over.
        HealthFixture health(newYork());
        for (const auto& [day, steps] : c.walks)
            walk(health, day, steps);
        const InsightFigures figures = load(health);
        EXPECT_EQ(figures.goalReached.monthDays, c.monthDays) << c.history;
        EXPECT_EQ(figures.goalReached.yearDays, c.yearDays) << c.history;
        // The days elapsed follow the calendar week and stay at 4 in both cases; it is the goal so
        // far that shrinks with a late start.
        EXPECT_EQ(figures.week.daysElapsed, 4) << c.history << ": Sunday to today, against last week";
        EXPECT_EQ(figures.week.goalSoFar, 10000 * c.weekDays) << c.history;
        EXPECT_EQ(insightAnswer(figures, Unit::cm, InsightQuestion::goalReached).answer, c.goalReached)
            << c.history;
        const InsightAnswer week = insightAnswer(figures, Unit::cm, InsightQuestion::week);
        EXPECT_EQ(week.answer, c.week) << c.history;
        // In both cases 4 March alone reached the goal this week.
        EXPECT_EQ(week.facts.at(4).value, QStringLiteral("1 of %1").arg(c.weekDays)) << c.history;
    }
}

TEST_F(Insights, AveragesLeaveOutTodayAndDaysWithoutSteps) {
    HealthFixture health(newYork());
    seedHistory(health);
    const InsightFigures figures = load(health);
    // All three are optional, so they are asserted before being dereferenced below.
    ASSERT_TRUE(figures.average.week && figures.average.month && figures.average.year);
    // 28 February to 5 March add up to 81 500 steps over seven days.
    EXPECT_NEAR(*figures.average.week, 81500.0 / 7, 1e-9);
    // 26 February to 5 March, nine days with steps; 10 January is too far back.
    EXPECT_NEAR(*figures.average.month, 102500.0 / 9, 1e-9);
    // This year is a rolling one: the 25 000 of May 2023 are in the sum. Eleven days have steps,
    // and only those divide it.
    EXPECT_NEAR(*figures.average.year, 147500.0 / 11, 1e-9);
    ASSERT_EQ(figures.average.perMonth.size(), 12u);
    // The last entry is the current month: 60 500 steps over five days.
    EXPECT_EQ(figures.average.perMonth.at(11).steps, 12100) << "1–5 March";
    const InsightAnswer answer = insightAnswer(figures, Unit::cm, InsightQuestion::dailyAverage);
    EXPECT_EQ(answer.answer,
              "You walked 11\u00a0643 steps a day in the last 7 days. That is 116 % of your goal.");
    EXPECT_EQ(answer.facts.at(2).value, "13\u00a0409 steps");
}

TEST_F(Insights, ThisWeekAgainstTheSameDaysOfLastWeekFollowsTheUnitAndTheLanguagesWeek) {
    HealthFixture health(newYork());
    seedHistory(health);
    InsightFigures figures = load(health);
    // English weeks start on Sunday: 3–6 March against 25–28 February.
    EXPECT_EQ(figures.week.daysElapsed, 4);
    EXPECT_EQ(figures.week.steps, 39000);
    // Sunday 25 February has no steps, so this is 12 000 + 9000 + 10 000.
    EXPECT_EQ(figures.week.lastWeekSameDays, 31000);
    // The whole of last week adds 11 000, 15 000 and 10 500 for Thursday to Saturday.
    EXPECT_EQ(figures.week.lastWeekSteps, 67500);
    EXPECT_EQ(figures.week.goalSoFar, 40000);
    EXPECT_EQ(figures.week.daysAtGoal, 3);
    EXPECT_DOUBLE_EQ(figures.week.distance, 5.0);
    EXPECT_DOUBLE_EQ(figures.week.lastWeekDistance, 3.0);
    InsightAnswer answer = insightAnswer(figures, Unit::cm, InsightQuestion::week);
    // 39 000 of 40 000 is 97.5 %, shown rounded up to 98.
    EXPECT_EQ(answer.answer,
              "39\u00a0000 steps so far this week, 8\u00a0000 more than by this time last week. "
              "That is 98 % of your goal for these 4 days.");
    EXPECT_EQ(answer.facts.at(0).value, "39\u00a0000 steps, 5.00 km");
    ASSERT_EQ(answer.chart.bars.size(), 7);
    EXPECT_EQ(answer.chart.bars.at(0).label, "Sun");
    EXPECT_EQ(answer.chart.bars.at(6).label, "Sat") << "days to come keep their place";
    EXPECT_DOUBLE_EQ(answer.chart.bars.at(6).height, 0);
    EXPECT_TRUE(answer.chart.bars.at(0).atGoal);
    EXPECT_EQ(answer.chart.comparisonName, "Last week");

    InjectedValues::unitManager().get()->setUnit(Unit::inch);
    // Taken after the unit was changed, and used for both loading and wording so that the two
    // agree: 5 km is about 3.11 miles.
    const InsightSettings imperial = InsightSettings::current(insightSources());
    EXPECT_EQ(insightAnswer(loadInsights(health.manager(), imperial), imperial.unit, InsightQuestion::week)
                  .facts.at(0)
                  .value,
              "39\u00a0000 steps, 3.11 Miles");

    // German weeks start on Monday: 4–6 March against 26–28 February.
    test::LanguageScope german(QStringLiteral("de"));
    // Sunday's 12 000 steps now belong to last week, leaving 10 000 + 13 000 + 4000.
    figures = load(health);
    EXPECT_EQ(figures.week.daysElapsed, 3);
    EXPECT_EQ(figures.week.steps, 27000);
    // The same 31 000 as with English weeks, because the Sunday that drops out had no steps.
    EXPECT_EQ(figures.week.lastWeekSameDays, 31000);
}

TEST_F(Insights, NoStepsGiveOneHonestAnswerPerQuestion) {
    HealthFixture health(newYork());
    const QList<InsightAnswer> answers = insightAnswers(load(health), Unit::cm);
    ASSERT_EQ(answers.size(), 5);
    for (const InsightAnswer& answer : answers) {
        EXPECT_EQ(answer.answer, "There are no steps in your health data yet.");
        EXPECT_TRUE(answer.chart.bars.isEmpty());
    }
    // The questions keep their titles and their order even when there is nothing to answer.
    EXPECT_EQ(answers.at(0).title, "How am I doing this week?");
    EXPECT_EQ(answers.at(4).title, "What is my daily average?");
}

TEST_F(InsightsCommand, PrintsTheAnswersAndTheirNumbersAsJson) {
    HealthFixture health(newYork());
    seedHistory(health);
    const QString profile = InjectedValues::profile().get()->directory();
    // The command runs as a separate process that doesn't share the fixture's clock, so the moment
    // and the time zone are passed in to give the same figures as above.
    const test::ProgramRun run =
        test::runDorezVorn({"--profile", profile, "--now", "2024-03-06T10:00:00-05:00", "insights", "--json"},
                           test::environmentWith("TZ", "America/New_York"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(json.value("goal").toInt(), 10000);
    const QJsonArray answers = json.value("answers").toArray();
    ASSERT_EQ(answers.size(), 5);
    const QJsonObject streak = answers.at(1).toObject();
    EXPECT_EQ(streak.value("question").toString(), "streak");
    EXPECT_EQ(streak.value("figures").toObject().value("days").toInt(), 7);
    // The streak's start is written as midnight of its first local day, with the zone's offset.
    EXPECT_EQ(streak.value("figures").toObject().value("since").toString(), "2024-02-28T00:00:00-05:00");
    EXPECT_EQ(answers.at(2).toObject().value("figures").toObject().value("ever").toObject().value("steps").toInt(),
              25000);
    EXPECT_EQ(answers.at(0).toObject().value("chart").toObject().value("bars").toArray().size(), 7);

    const test::ProgramRun plain =
        test::runDorezVorn({"--profile", profile, "--now", "2024-03-06T10:00:00-05:00", "insights"},
                           test::environmentWith("TZ", "America/New_York"));
    EXPECT_EQ(plain.exitCode, 0);
    // In plain text the question stands on its own line and the answer follows, indented by two
    // spaces.
    EXPECT_THAT(plain.out.toStdString(), HasSubstr("What is my streak?\n  7 days in a row"));
    EXPECT_THAT(plain.out.toStdString(), HasSubstr("  Ever: 25\u00a0000 steps, May 5, 2023\n"));

    const test::ProgramRun wrong = test::runDorezVorn({"--profile", profile, "insights", "--csv"});
    // An unknown option ends with code 2 and the usage line on the error output.
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_THAT(wrong.err.toStdString(), HasSubstr("usage: insights [--json]"));
}

} // namespace
} // namespace dv
