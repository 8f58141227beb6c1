// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CompositionRoot.h"
#include "app/cli/Commands.h"
#include "app/cli/HomeReport.h"
#include "app/cli/OrderedJson.h"
#include "health/HealthKitManager.h"
#include "insights/InsightAnswers.h"
#include "insights/InsightsLoader.h"

namespace dv {

namespace {

// Answers the insight questions on the command line, as plain text or as one JSON object.
// runInsightsCommand checks the arguments, takes the sources and settings, loads the figures once
// and has the answers worded from them. For JSON, answerJson joins each answer's texts and chart
// with the raw figures that figuresJson picks by the answer's question; the text form prints only
// the title, the answer and the facts. Values that are missing become null, so the keys of each
// object stay the same.
OrderedJson dayJson(const std::optional<DayFigure>& day) {
    if (!day)
        return nullptr;
    return OrderedJson::object()
        .insert(QStringLiteral("day"), reportTimeText(day->day))
        .insert(QStringLiteral("steps"), day->steps);
}

// No average becomes null, which a reader can tell from an average of 0.
OrderedJson optionalNumber(const std::optional<double>& value) { return value ? OrderedJson(*value) : nullptr; }

// The numbers behind one answer.
OrderedJson figuresJson(const InsightFigures& figures, InsightQuestion question) {
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a question is added. A value without a case reaches the null after the switch.
    switch (question) {
    // The braces give the reference its own scope; without them the later case labels would jump
    // past its initialization, which does not compile.
    case InsightQuestion::week: {
        const WeekFigures& week = figures.week;
        // An invalid start date is written as null instead of being formatted. The other week
        // figures are plain numbers and are always written.
        return OrderedJson::object()
            .insert(QStringLiteral("start"), week.start.isValid() ? OrderedJson(reportTimeText(week.start)) : nullptr)
            .insert(QStringLiteral("daysElapsed"), week.daysElapsed)
            .insert(QStringLiteral("steps"), week.steps)
            .insert(QStringLiteral("lastWeekSameDays"), week.lastWeekSameDays)
            .insert(QStringLiteral("lastWeekSteps"), week.lastWeekSteps)
            .insert(QStringLiteral("goalSoFar"), week.goalSoFar)
            .insert(QStringLiteral("daysAtGoal"), week.daysAtGoal)
            .insert(QStringLiteral("distance"), week.distance)
            .insert(QStringLiteral("lastWeekDistance"), week.lastWeekDistance);
    }
    case InsightQuestion::streak:
        return OrderedJson::object()
            .insert(QStringLiteral("days"), figures.streak.days)
            .insert(QStringLiteral("includesToday"), figures.streak.includesToday)
            .insert(QStringLiteral("since"),
                    figures.streak.since ? OrderedJson(reportTimeText(*figures.streak.since)) : nullptr)
            .insert(QStringLiteral("longest"), figures.streak.longest);
    case InsightQuestion::bestDay:
        // Each of the three days can be missing on its own and is then null, while the key
        // remains.
        return OrderedJson::object()
            .insert(QStringLiteral("month"), dayJson(figures.bestDay.month))
            .insert(QStringLiteral("year"), dayJson(figures.bestDay.year))
            .insert(QStringLiteral("ever"), dayJson(figures.bestDay.ever));
    case InsightQuestion::goalReached:
        return OrderedJson::object()
            .insert(QStringLiteral("monthReached"), figures.goalReached.monthReached)
            .insert(QStringLiteral("monthDays"), figures.goalReached.monthDays)
            .insert(QStringLiteral("yearReached"), figures.goalReached.yearReached)
            .insert(QStringLiteral("yearDays"), figures.goalReached.yearDays);
    case InsightQuestion::dailyAverage:
        // The keys name the spans of the averages: week is written as days7, month as days30 and
        // year as months12.
        return OrderedJson::object()
            .insert(QStringLiteral("days7"), optionalNumber(figures.average.week))
            .insert(QStringLiteral("days30"), optionalNumber(figures.average.month))
            .insert(QStringLiteral("months12"), optionalNumber(figures.average.year));
    }
    return nullptr;
}

// The figures hold the numbers for all questions; only the part that belongs to this answer's
// question is written, under "figures".
OrderedJson answerJson(const InsightAnswer& answer, const InsightFigures& figures) {
    OrderedJson facts = OrderedJson::array();
    for (const InsightFact& fact : answer.facts)
        facts.append(OrderedJson::object().insert(QStringLiteral("title"), fact.title).insert(QStringLiteral("value"), fact.value));
    OrderedJson bars = OrderedJson::array();
    for (const InsightBar& bar : answer.chart.bars) {
        // A negative comparison height means there is nothing to compare with and is written as
        // null: -1 gives null, while 0 stays 0 as a real bar of no height. The chart's goal height
        // below follows the same rule.
        bars.append(OrderedJson::object()
                        .insert(QStringLiteral("label"), bar.label)
                        .insert(QStringLiteral("height"), bar.height)
                        .insert(QStringLiteral("comparisonHeight"),
                                bar.comparisonHeight < 0 ? OrderedJson(nullptr) : OrderedJson(bar.comparisonHeight))
                        .insert(QStringLiteral("atGoal"), bar.atGoal)
                        .insert(QStringLiteral("accessibilityLabel"), bar.accessibilityLabel));
    }
    return OrderedJson::object()
        .insert(QStringLiteral("question"), questionName(answer.question))
        .insert(QStringLiteral("title"), answer.title)
        .insert(QStringLiteral("answer"), answer.answer)
        .insert(QStringLiteral("facts"), std::move(facts))
        .insert(QStringLiteral("figures"), figuresJson(figures, answer.question))
        .insert(QStringLiteral("chart"),
                OrderedJson::object()
                    .insert(QStringLiteral("goalHeight"),
                            answer.chart.goalHeight < 0 ? OrderedJson(nullptr) : OrderedJson(answer.chart.goalHeight))
                    .insert(QStringLiteral("comparison"), answer.chart.comparisonName)
                    .insert(QStringLiteral("bars"), std::move(bars)));
}

} // namespace

int runInsightsCommand(CommandContext& context) {
    const QStringList& args = context.arguments;
    // The whole list is compared, so only no argument or a single --json passes; "--json --json"
    // is a usage error. After this check, a list that is not empty means JSON.
    if (!(args.isEmpty() || args == QStringList{QStringLiteral("--json")}))
        throw UsageError{QStringLiteral("usage: insights [--json]")};
    const InsightSources sources = insightSources();
    // The settings are read once, and the loading, the wording and the printed unit and goal all
    // use this one copy, so they agree with each other.
    const InsightSettings settings = InsightSettings::current(sources);
    const InsightFigures figures = loadInsights(*sources.health, settings);
    const QList<InsightAnswer> answers = insightAnswers(figures, settings.unit);
    if (!args.isEmpty()) {
        // The list is complete before anything is printed, and the object goes out in one piece
        // followed by a newline.
        OrderedJson list = OrderedJson::array();
        for (const InsightAnswer& answer : answers)
            list.append(answerJson(answer, figures));
        context.out << OrderedJson::object()
                           .insert(QStringLiteral("unit"), rawValue(settings.unit))
                           .insert(QStringLiteral("goal"), settings.goal)
                           .insert(QStringLiteral("answers"), std::move(list))
                           .toText()
                    << "\n";
        return 0;
    }
    // An answer takes a title line, then its sentence and one "title: value" line per fact, each
    // indented by two spaces.
    for (const InsightAnswer& answer : answers) {
        context.out << answer.title << "\n  " << answer.answer << "\n";
        for (const InsightFact& fact : answer.facts)
            context.out << "  " << fact.title << ": " << fact.value << "\n";
    }
    return 0;
}

} // namespace dv
