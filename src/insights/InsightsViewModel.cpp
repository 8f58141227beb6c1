// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "insights/InsightsViewModel.h"

#include "activity/GoalManager.h"
#include "activity/UnitManager.h"
#include "health/HealthKitRoles.h"
#include "platform/concurrency/Tasks.h"
#include "ui/L10n.h"
#include "ui/LocalizationManager.h"
#include "ui/VariantList.h"

#include <QPointer>

namespace dv {

// Keeps the figures of the last finished load and turns them into the answer for the selected
// question. A change of goal, unit or language calls reload(), which reads the settings here,
// loads on a background task and comes back to the main thread to store the figures. Choosing
// another question only rebuilds the answer from the stored figures, without reading the store
// again.
InsightsViewModel::InsightsViewModel(InsightSources sources, QObject* parent)
    : QObject(parent), sources_(std::move(sources)) {
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, [this] {
        emit textsChanged();
        reload(); // the week may start on another day in the new language
    });
    // Each publisher replays its current value first; the first load comes from there.
    goalSubscription_ = sources_.goals->goalPublisher().sink(
        [this](Goal) { reload(); }, SinkOptions{.context = this, .receiveOnMain = true, .dropFirst = true});
    unitSubscription_ = sources_.units->unitPublisher().sink(
        [this](Unit) { reload(); }, SinkOptions{.context = this, .receiveOnMain = true, .dropFirst = true});
    // The subscriptions above drop their first value, so this call starts the first load.
    reload();
}

QString InsightsViewModel::title() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Vorn AI"));
}

QString InsightsViewModel::privacyNote() const {
    return L10n::localizedString(
        QT_TRANSLATE_NOOP("DorezVorn", "Answers are worked out on this device. Nothing leaves it."));
}

QStringList InsightsViewModel::questions() const {
    QStringList titles;
    for (const InsightQuestion question : allInsightQuestions)
        titles << L10n::localizedString(questionKey(question));
    return titles;
}

void InsightsViewModel::setSelectedQuestion(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(allInsightQuestions)) || index == selectedQuestion())
        return;
    // The index picks from the array while selectedQuestion() returns the enum value, so the array
    // must list the questions in enum order.
    question_ = allInsightQuestions[index];
    rebuildAnswer();
}

QVariantList InsightsViewModel::facts() const {
    return variantList(answer_.facts);
}

QVariantList InsightsViewModel::bars() const {
    return variantList(answer_.chart.bars);
}

void InsightsViewModel::reload() {
    const InsightSettings settings = InsightSettings::current(sources_);
    // If a second reload starts while the first is running, the counter is 2 and the first result,
    // carrying 1, is dropped, even if it arrives last.
    const int generation = ++generation_;
    // The task holds its own share of the manager but only a weak pointer to the model, which may
    // be closed during the load.
    detachedTask([settings, generation, model = QPointer<InsightsViewModel>(this),
                  manager = sources_.health] {
        InsightFigures figures = loadInsights(*manager, settings);
        runOnMain([model, generation, figures = std::move(figures), unit = settings.unit] {
            if (!model || generation != model->generation_)
                return;
            model->figures_ = figures;
            // Stored together with the figures, whose distances were read in this unit.
            model->unit_ = unit;
            model->rebuildAnswer();
        });
    });
}

void InsightsViewModel::rebuildAnswer() {
    if (figures_)
        answer_ = insightAnswer(*figures_, unit_, question_);
    // Sent even before the first load is done, since the selected question may have changed.
    emit answerChanged();
}

} // namespace dv
