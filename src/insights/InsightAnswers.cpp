// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "insights/InsightAnswers.h"

#include "charts/StepRecordDisplay.h"
#include "home/HomePresentation.h"
#include "platform/calendar/NumberFormatting.h"
#include "ui/L10n.h"

#include <algorithm>
#include <cmath>

namespace dv {

namespace {

// The count picks the plural form; %1 is the count with its grouping spaces.
QString stepCountText(double steps) {
    // Rounding comes first so that the plural form and the printed number agree: 1.4 becomes 1 for
    // both, and 7345.6 is counted and shown as 7346.
    const double rounded = std::round(steps);
    return L10n::localizedString(QT_TRANSLATE_N_NOOP("DorezVorn", "%1 steps"), static_cast<int>(rounded))
        .arg(spacedDecimalText(rounded));
}

QString daysText(int days) {
    return L10n::localizedString(QT_TRANSLATE_N_NOOP("DorezVorn", "%n days"), days);
}

QString dateText(const QDateTime& day) {
    return localizedDateFormatter(QStringLiteral("MMM d, yyyy")).format(day);
}

QString distanceText(double distance, Unit unit) {
    return distanceDescription(formattedDistance(distance), unit);
}

// Bars of day or month figures on one scale that also holds the goal line (when there is one).
InsightChart chartOf(const std::vector<DayFigure>& figures, const QString& labelPattern,
                     const QString& longPattern, int goal, const std::vector<DayFigure>& comparison = {},
                     const QString& comparisonName = {}) {
    // Starting from at least 1 keeps the divisions below from dividing by zero when there is no
    // goal and no steps. With a goal of 5000, a highest figure of 10 000 and a highest compared
    // figure of 12 500, the scale is 12 500: the goal line sits at 0.4 and those bars at 0.8 and
    // 1.0.
    double scale = std::max(goal, 1);
    for (const DayFigure& figure : figures)
        scale = std::max(scale, static_cast<double>(figure.steps));
    for (const DayFigure& figure : comparison)
        scale = std::max(scale, static_cast<double>(figure.steps));
    const DateFormatter label = localizedDateFormatter(labelPattern);
    const DateFormatter longLabel = localizedDateFormatter(longPattern);
    InsightChart chart;
    // A goal of 0 or less means no goal line. The -1 tells that apart from a line drawn at height
    // 0.
    chart.goalHeight = goal > 0 ? goal / scale : -1;
    chart.comparisonName = comparisonName;
    // The two series are paired by index, so the caller must pass them starting at the same
    // weekday. The longer one sets the number of bars: 3 figures against 7 compared ones give 7
    // bars, the last 4 with only a comparison height.
    const std::size_t count = std::max(figures.size(), comparison.size());
    for (std::size_t i = 0; i < count; ++i) {
        InsightBar bar;
        const bool present = i < figures.size();
        // Days still to come show their weekday from the compared week.
        const DayFigure& labelled = present ? figures[i] : comparison[i];
        bar.label = label.format(labelled.day);
        bar.height = present ? figures[i].steps / scale : 0;
        // Without a goal no bar is marked, even though any step count would pass a comparison with
        // 0.
        bar.atGoal = present && goal > 0 && figures[i].steps >= goal;
        bar.accessibilityLabel = longLabel.format(labelled.day);
        // A day without a figure is announced by its date alone, so that it is not read out as a
        // day with zero steps.
        if (present)
            bar.accessibilityLabel += QStringLiteral(", ") + spacedDecimalText(figures[i].steps);
        // Past the end of the comparison the bar keeps its default comparisonHeight of -1, meaning
        // nothing to compare, which differs from a compared day with 0 steps.
        if (i < comparison.size()) {
            bar.comparisonHeight = comparison[i].steps / scale;
            bar.accessibilityLabel += QStringLiteral("; ") + comparisonName + QStringLiteral(" ") +
                                      spacedDecimalText(comparison[i].steps);
        }
        chart.bars.push_back(bar);
    }
    return chart;
}

InsightAnswer weekAnswer(const InsightFigures& figures, Unit unit) {
    const WeekFigures& week = figures.week;
    InsightAnswer answer;
    // Compares equal spans, not this week against the whole of the last one. With 23 000 steps now
    // and 20 000 in the same days last week the difference is 3000 and the "more" sentence is
    // used.
    const int difference = week.steps - week.lastWeekSameDays;
    if (difference > 0)
        answer.answer =
            L10n::localizedString(
                QT_TRANSLATE_NOOP("DorezVorn",
                                  "%1 steps so far this week, %2 more than by this time last week."))
                .arg(spacedDecimalText(week.steps), spacedDecimalText(difference));
    else if (difference < 0)
        answer.answer =
            L10n::localizedString(
                QT_TRANSLATE_NOOP("DorezVorn",
                                  "%1 steps so far this week, %2 fewer than by this time last week."))
                .arg(spacedDecimalText(week.steps), spacedDecimalText(-difference));
    else
        answer.answer = L10n::localizedString(
                            QT_TRANSLATE_NOOP(
                                "DorezVorn", "%1 steps so far this week, as many as by this time last week."))
                            .arg(spacedDecimalText(week.steps));
    // The check guards the division, and without a goal the sentence is left out. The 100.0 makes
    // the arithmetic floating-point: 23 000 steps of 30 000 is 76.67, shown as 77 %. The result
    // may exceed 100.
    if (week.goalSoFar > 0) {
        const double percent = std::round(100.0 * week.steps / week.goalSoFar);
        answer.answer +=
            QLatin1Char(' ') +
            L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "That is %1 % of your goal for these %2."))
                .arg(QString::number(percent, 'f', 0), daysText(week.daysCounted));
    }
    answer.facts = {
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "This week")),
         stepCountText(week.steps) + QStringLiteral(", ") + distanceText(week.distance, unit)},
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Last week, same days")),
         stepCountText(week.lastWeekSameDays) + QStringLiteral(", ") +
             distanceText(week.lastWeekDistance, unit)},
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "All of last week")),
         stepCountText(week.lastWeekSteps)},
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Goal for these days")),
         stepCountText(week.goalSoFar)},
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Days at goal")),
         L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "%1 of %2"))
             .arg(week.daysAtGoal)
             .arg(week.daysCounted)},
    };
    // Last week is passed as the comparison, so days of this week that have no figure yet still
    // get a labelled bar. The goal given is the daily one, not goalSoFar, because each bar is a
    // single day.
    answer.chart = chartOf(week.thisWeek, QStringLiteral("EEE"), QStringLiteral("EEEE, MMM d"), figures.goal,
                           week.lastWeek, L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Last week")));
    return answer;
}

InsightAnswer streakAnswer(const InsightFigures& figures) {
    const StreakFigures& streak = figures.streak;
    InsightAnswer answer;
    const QString goal = spacedDecimalText(figures.goal);
    // This branch leaves streak.since alone, as it may be unset when there is no streak. The other
    // branch dereferences it unchecked, so whoever fills the figures must set it whenever days is
    // not 0.
    if (streak.days == 0) {
        answer.answer =
            L10n::localizedString(
                QT_TRANSLATE_NOOP("DorezVorn", "No streak right now. Reach %1 steps today to start one."))
                .arg(goal);
    } else {
        answer.answer = L10n::localizedString(
                            QT_TRANSLATE_N_NOOP(
                                "DorezVorn", "%n days in a row at or above your goal of %1 steps, since %2."),
                            streak.days)
                            .arg(goal, dateText(*streak.since));
        // A streak can be running without today counted in it. With 4 days up to now, the added
        // sentence says that reaching the goal today makes it 5 days, so the number is one above
        // the current streak shown in the facts.
        if (!streak.includesToday)
            answer.answer +=
                QLatin1Char(' ') +
                L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Reach your goal today to make it %1."))
                    .arg(daysText(streak.days + 1));
    }
    answer.facts = {
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Current streak")), daysText(streak.days)},
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Longest streak")), daysText(streak.longest)},
    };
    answer.chart = chartOf(streak.recent, QStringLiteral("d"), QStringLiteral("EEEE, MMM d"), figures.goal);
    return answer;
}

// Serves the month, year and all-time rows alike. Each may be missing on its own, for example no
// steps yet this month but some this year, and a missing one reads "No steps".
QString bestDayText(const std::optional<DayFigure>& day) {
    return day ? stepCountText(day->steps) + QStringLiteral(", ") + dateText(day->day)
               : L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "No steps"));
}

InsightAnswer bestDayAnswer(const InsightFigures& figures) {
    const BestDayFigures& best = figures.bestDay;
    InsightAnswer answer;
    // The optional is tested before it is dereferenced, even though insightAnswer has already
    // turned away figures without steps. The chart is left at its default here: no bars and no
    // goal line.
    answer.answer = best.ever
                        ? L10n::localizedString(
                              QT_TRANSLATE_NOOP("DorezVorn", "Your best day ever was %1 with %2 steps."))
                              .arg(dateText(best.ever->day), spacedDecimalText(best.ever->steps))
                        : L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "No steps yet."));
    answer.facts = {
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "This month")), bestDayText(best.month)},
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "This year")), bestDayText(best.year)},
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Ever")), bestDayText(best.ever)},
    };
    return answer;
}

InsightAnswer goalReachedAnswer(const InsightFigures& figures) {
    const GoalReachedFigures& reached = figures.goalReached;
    InsightAnswer answer;
    // Each arg call fills the lowest-numbered marker still left, so the calls must stay in the
    // order %1 to %5. Translators may move the markers around within the sentence without any
    // change here.
    answer.answer = L10n::localizedString(
                        QT_TRANSLATE_NOOP("DorezVorn", "You reached your goal of %1 steps on %2 of %3 days "
                                                       "this month and on %4 of %5 days this year."))
                        .arg(spacedDecimalText(figures.goal))
                        .arg(reached.monthReached)
                        .arg(reached.monthDays)
                        .arg(reached.yearReached)
                        .arg(reached.yearDays);
    answer.facts = {
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "This month")),
         L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "%1 of %2"))
             .arg(reached.monthReached)
             .arg(daysText(reached.monthDays))},
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "This year")),
         L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "%1 of %2"))
             .arg(reached.yearReached)
             .arg(daysText(reached.yearDays))},
    };
    // A goal of 0 leaves out the goal line and the at-goal marks, and the highest month alone sets
    // the scale, so that month's bar has height 1.
    answer.chart = chartOf(reached.perMonth, QStringLiteral("MMM"), QStringLiteral("MMMM yyyy"), 0);
    return answer;
}

QString averageText(const std::optional<double>& average) {
    return average ? stepCountText(*average)
                   : L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "No steps"));
}

InsightAnswer dailyAverageAnswer(const InsightFigures& figures) {
    const AverageFigures& average = figures.average;
    InsightAnswer answer;
    // The last 7 days may have no average while the longer spans do. Then only the sentence
    // changes, and the facts and the chart are still filled below.
    if (average.week) {
        answer.answer = L10n::localizedString(
                            QT_TRANSLATE_NOOP("DorezVorn", "You walked %1 steps a day in the last 7 days."))
                            .arg(spacedDecimalText(std::round(*average.week)));
        // The percentage uses the unrounded average: 8437.5 steps against a goal of 10 000 is
        // 84.375, shown as 84. The goal check avoids a division by zero.
        const double percent = figures.goal > 0 ? std::round(100.0 * *average.week / figures.goal) : 0;
        answer.answer += QLatin1Char(' ') +
                         L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "That is %1 % of your goal."))
                             .arg(QString::number(percent, 'f', 0));
    } else {
        answer.answer = L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "No steps in the last 7 days."));
    }
    answer.facts = {
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "7 days")), averageText(average.week)},
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "30 days")), averageText(average.month)},
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "12 months")), averageText(average.year)},
    };
    answer.chart =
        chartOf(average.perMonth, QStringLiteral("MMM"), QStringLiteral("MMMM yyyy"), figures.goal);
    return answer;
}

} // namespace

// The macro only marks each literal for translation extraction and returns it unchanged, so the
// caller still has to translate the result. Rewording a question here also changes its key, and
// existing translations no longer match.
QString questionKey(InsightQuestion question) {
    switch (question) {
    case InsightQuestion::week:
        return QT_TRANSLATE_NOOP("DorezVorn", "How am I doing this week?");
    case InsightQuestion::streak:
        return QT_TRANSLATE_NOOP("DorezVorn", "What is my streak?");
    case InsightQuestion::bestDay:
        return QT_TRANSLATE_NOOP("DorezVorn", "What was my best day?");
    case InsightQuestion::goalReached:
        return QT_TRANSLATE_NOOP("DorezVorn", "How often did I reach my goal?");
    case InsightQuestion::dailyAverage:
        return QT_TRANSLATE_NOOP("DorezVorn", "What is my daily average?");
    }
    // Reached only for a value outside the enum. With no default case, compilers can warn when a
    // new question is added but not handled.
    return {};
}

// These names stay the same in every language and are independent of the enumerators, so renaming
// an enumerator need not change what readers of the output see.
QString questionName(InsightQuestion question) {
    switch (question) {
    case InsightQuestion::week:
        return QStringLiteral("week");
    case InsightQuestion::streak:
        return QStringLiteral("streak");
    case InsightQuestion::bestDay:
        return QStringLiteral("bestDay");
    case InsightQuestion::goalReached:
        return QStringLiteral("goalReached");
    case InsightQuestion::dailyAverage:
        return QStringLiteral("dailyAverage");
    }
    return {};
}

InsightAnswer insightAnswer(const InsightFigures& figures, Unit unit, InsightQuestion question) {
    InsightAnswer answer;
    // Without steps the question is still returned with its title, but facts and chart stay empty
    // and the helpers for the single questions do not run.
    if (!figures.hasSteps) {
        answer.question = question;
        answer.title = L10n::localizedString(questionKey(question));
        answer.answer = L10n::localizedString(
            QT_TRANSLATE_NOOP("DorezVorn", "There are no steps in your health data yet."));
        return answer;
    }
    switch (question) {
    case InsightQuestion::week:
        answer = weekAnswer(figures, unit);
        break;
    case InsightQuestion::streak:
        answer = streakAnswer(figures);
        break;
    case InsightQuestion::bestDay:
        answer = bestDayAnswer(figures);
        break;
    case InsightQuestion::goalReached:
        answer = goalReachedAnswer(figures);
        break;
    case InsightQuestion::dailyAverage:
        answer = dailyAverageAnswer(figures);
        break;
    }
    // Set after the switch because each helper returns a fresh answer that replaces the whole
    // object. Values set earlier would be lost, and question would fall back to its default, week.
    answer.question = question;
    answer.title = L10n::localizedString(questionKey(question));
    return answer;
}

// The texts are translated while the list is built, so a change of language or unit needs a new
// call. A new question must also be added to allInsightQuestions, or it will not appear here.
QList<InsightAnswer> insightAnswers(const InsightFigures& figures, Unit unit) {
    QList<InsightAnswer> answers;
    for (const InsightQuestion question : allInsightQuestions)
        answers.push_back(insightAnswer(figures, unit, question));
    return answers;
}

} // namespace dv
