// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Unit.h"
#include "insights/InsightAnswers.h"
#include "insights/InsightFigures.h"
#include "insights/InsightsLoader.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration>

#include <optional>

namespace dv {

// The insights sheet of the AI feature: the user picks a question and reads the answer computed
// from the health store on this machine, with a small chart where one helps. Answers follow the
// goal, the unit and the language, and are loaded again when any of them changes.
class InsightsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the AI feature")
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString privacyNote READ privacyNote NOTIFY textsChanged)
    Q_PROPERTY(QStringList questions READ questions NOTIFY textsChanged)
    Q_PROPERTY(int selectedQuestion READ selectedQuestion WRITE setSelectedQuestion NOTIFY answerChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY answerChanged)
    Q_PROPERTY(QString answerTitle READ answerTitle NOTIFY answerChanged)
    Q_PROPERTY(QString answerText READ answerText NOTIFY answerChanged)
    Q_PROPERTY(QVariantList facts READ facts NOTIFY answerChanged)
    Q_PROPERTY(QVariantList bars READ bars NOTIFY answerChanged)
    Q_PROPERTY(double goalHeight READ goalHeight NOTIFY answerChanged)
    Q_PROPERTY(QString comparisonName READ comparisonName NOTIFY answerChanged)

public:
    explicit InsightsViewModel(InsightSources sources, QObject* parent = nullptr);

    QString title() const;
    QString privacyNote() const;
    QStringList questions() const;
    int selectedQuestion() const { return static_cast<int>(question_); }
    void setSelectedQuestion(int index);
    bool loading() const { return !figures_; }
    const InsightAnswer& answer() const { return answer_; }
    QString answerTitle() const { return answer_.title; }
    QString answerText() const { return answer_.answer; }
    QVariantList facts() const;
    QVariantList bars() const;
    double goalHeight() const { return answer_.chart.goalHeight; }
    QString comparisonName() const { return answer_.chart.comparisonName; }

    // Reads the health store again (on the shared pool); the answer follows when it is done.
    Q_INVOKABLE void reload();

signals:
    void textsChanged();
    void answerChanged();

private:
    void rebuildAnswer();

    InsightSources sources_;
    InsightQuestion question_ = InsightQuestion::week;
    std::optional<InsightFigures> figures_;
    Unit unit_ = Unit::cm;
    InsightAnswer answer_;
    int generation_ = 0;  // a reload's result is taken only if no newer reload started
    Cancellable goalSubscription_;
    Cancellable unitSubscription_;
};

} // namespace dv
