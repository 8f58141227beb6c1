// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/EditGoalViewModel.h"

#include "activity/GoalManager.h"
#include "analytics/AnalyticsProtocol.h"
#include "platform/calendar/NumberFormatting.h"
#include "ui/L10n.h"

namespace dv {

namespace {

// Keeps the goal editor in step with the goal manager and reports its use to analytics. A choice
// goes to the manager rather than into selectedGoal_; the check moves when the publisher delivers
// the goal to setSelectedGoal, which announces it and has the rows read again.
AnalyticsEvent tapEvent(Goal goal) {
    switch (goal) {
    case Goal::light:
        return AnalyticsEvent::dailyGoalTapLight;
    case Goal::recommended:
        return AnalyticsEvent::dailyGoalTapRecommended;
    case Goal::high:
        return AnalyticsEvent::dailyGoalTapHigh;
    }
    // A value that matches no case is logged as recommended.
    return AnalyticsEvent::dailyGoalTapRecommended;
}

} // namespace

EditGoalViewModel::EditGoalViewModel(std::shared_ptr<GoalManaging> goalManager,
                                     std::shared_ptr<AnalyticsProtocol> analytics, QObject* parent)
    : EditGoalViewDataSourceable(parent), goalManager_(std::move(goalManager)), analytics_(std::move(analytics)) {
    // Read before subscribing, so a first delivery of the same goal ends at the equality check in
    // setSelectedGoal and emits nothing.
    selectedGoal_ = goalManager_->currentGoal();
    // Goals are delivered on the thread that sets them, which is the main thread.
    cancellable_ =
        goalManager_->goalPublisher().sink([this](Goal goal) { setSelectedGoal(goal); }, {.context = this});
    // The base constructor cannot do this itself: rows() is still pure virtual while it runs.
    emit rowsChanged(); // the first rows
}

QString EditGoalViewModel::selectedGoalRawValue() const {
    return selectedGoal_ ? rawValue(*selectedGoal_) : QString();
}

void EditGoalViewModel::setSelectedGoal(Goal goal) {
    if (selectedGoal_ == goal)
        return;
    selectedGoal_ = goal;
    emit selectedGoalChanged();
    emit rowsChanged();
}

void EditGoalViewModel::select(Goal goal) {
    goalManager_->setGoal(goal);
    analytics_->trackEvent(tapEvent(goal));
    dismiss();
}

void EditGoalViewModel::onAppear() {
    analytics_->trackEvent(AnalyticsEvent::dailyGoalStart);
}

void EditGoalViewModel::onDisappear() {
    analytics_->trackEvent(AnalyticsEvent::dailyGoalEnd);
}

QString EditGoalViewModel::title() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Daily goal"));
}

QList<ChoiceRow> EditGoalViewModel::rows() const {
    const QString stepsPerDay = L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "steps per day"));
    QList<ChoiceRow> rows;
    for (Goal goal : goals) {
        const QString title = L10n::localizedString(titleKey(goal));
        // The arg() overload with several arguments fills the places in one pass, so a "%2" inside
        // a translated title would not be replaced in turn.
        rows.append(
            {.title = title,
             .detail = QStringLiteral("%1 %2").arg(spacedDecimalText(dailySteps(goal)), stepsPerDay),
             .accessibilityLabel = QStringLiteral("%1, %2 %3").arg(title, dailyStepsText(goal), stepsPerDay),
             .isSelected = isSelected(goal)});
    }
    return rows;
}

} // namespace dv
