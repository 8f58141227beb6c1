/*
 * Turns the current goal and unit into the texts of the root window. The constructor subscribes to
 * both values and to language changes, and each of these ends in textsChanged, the signal the
 * three properties share. The getters build their text on every read, so nothing formatted has to
 * be refreshed.
 */
#include "app/RootViewModel.h"

#include "activity/GoalManager.h"
#include "activity/UnitManager.h"
#include "container/InjectedValues.h"
#include "host/L10n.h"
#include "host/LocalizationManager.h"
#include "platform/calendar/NumberFormatting.h"

namespace dv {

RootViewModel::RootViewModel(QObject* parent) : QObject(parent) {
    const Injected<GoalObserving> goalObserver(&InjectedValues::goalObserver);
    const Injected<UnitObserving> unitObserver(&InjectedValues::unitObserver);
    cancellables_.push_back(goalObserver->goalPublisher().sink(
        [this](Goal goal) {
            // Stored before the signal, because bindings read goalText again while it is being
            // emitted.
            goal_ = goal;
            emit textsChanged();
        },
        {.context = this}));
    cancellables_.push_back(unitObserver->unitPublisher().sink(
        [this](Unit unit) {
            unit_ = unit;
            emit textsChanged();
        },
        {.context = this}));
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, &RootViewModel::textsChanged);
}

QString RootViewModel::title() const { return L10n::localizedString(QStringLiteral("Dorez Vorn")); }

QString RootViewModel::goalText() const {
    return QStringLiteral("%1 · %2").arg(id(goal_), spacedDecimalText(dailySteps(goal_)));
}

QString RootViewModel::unitText() const { return id(unit_); }

} // namespace dv
