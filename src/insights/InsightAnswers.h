// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Unit.h"
#include "insights/InsightFigures.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace dv {

// The questions the insights sheet offers, in the order it lists them.
enum class InsightQuestion { week = 0, streak = 1, bestDay = 2, goalReached = 3, dailyAverage = 4 };

inline constexpr InsightQuestion allInsightQuestions[] = {InsightQuestion::week, InsightQuestion::streak,
                                                          InsightQuestion::bestDay, InsightQuestion::goalReached,
                                                          InsightQuestion::dailyAverage};

// The English question, also its translation key: "How am I doing this week?".
QString questionKey(InsightQuestion question);
// The name the command line's JSON uses: "week", "streak", "bestDay", "goalReached", "dailyAverage".
QString questionName(InsightQuestion question);

// One line under an answer: "This month" – "12 345 steps, Mar 3".
struct InsightFact {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString title;
    QString value;
};

// One bar of an answer's chart. Heights are fractions of the chart's scale (the largest value or
// the goal line, whichever is higher), so the view only multiplies.
struct InsightBar {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(double height MEMBER height)
    Q_PROPERTY(double comparisonHeight MEMBER comparisonHeight)
    Q_PROPERTY(bool atGoal MEMBER atGoal)
    Q_PROPERTY(QString accessibilityLabel MEMBER accessibilityLabel)

public:
    QString label;
    double height = 0;
    double comparisonHeight = -1;  // the compared value's height (last week); -1 without one
    bool atGoal = false;
    QString accessibilityLabel;
};

struct InsightChart {
    QList<InsightBar> bars;
    double goalHeight = -1;     // where the goal line is drawn; -1 without one
    QString comparisonName;     // what the comparison bars show ("Last week"); empty without
};

struct InsightAnswer {
    InsightQuestion question = InsightQuestion::week;
    QString title;    // the translated question
    QString answer;   // one or two sentences
    QList<InsightFact> facts;
    InsightChart chart;  // no bars where a picture adds nothing
};

// The answers in the current language, distances in the unit.
QList<InsightAnswer> insightAnswers(const InsightFigures& figures, Unit unit);
InsightAnswer insightAnswer(const InsightFigures& figures, Unit unit, InsightQuestion question);

} // namespace dv
