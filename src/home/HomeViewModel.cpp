// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "home/HomeViewModel.h"

#include "activity/GoalManager.h"
#include "activity/StoredKeys.h"
#include "activity/UnitManager.h"
#include "activity/UserDefaults.h"
#include "analytics/AnalyticsProtocol.h"
#include "charts/HistoryChartViewModel.h"
#include "charts/StepRecordDisplay.h"
#include "health/HealthKitManager.h"
#include "home/HomePresentation.h"
#include "insights/VornAIFeature.h"
#include "platform/application/Application.h"
#include "platform/calendar/Calendar.h"
#include "platform/clock/Clock.h"
#include "settings/EditGoalViewModel.h"
#include "ui/L10n.h"
#include "ui/LocalizationManager.h"
#include "ui/VariantList.h"

namespace dv {

// Each subscription's handler captures this, and its handle is kept in cancellabes_. That member
// is declared last in the class, so it is destroyed first, while the state the handlers write to
// still exists. Keep it last when adding members.
HomeViewModel::HomeViewModel(Services services, QObject* parent)
    : HomeViewDataSourceable(parent), healthKitManager_(std::move(services.healthKitManager)),
      distanceObserver_(std::move(services.distanceObserver)), unitObserver_(std::move(services.unitObserver)),
      goalManager_(std::move(services.goalManager)), analytics_(std::move(services.analytics)),
      application_(std::move(services.application)), clock_(std::move(services.clock)),
      aiFeature_(std::move(services.aiFeature)), storage_(std::move(services.storage)) {
    // Fills the rows before any publisher has sent a value, so the view has a list to show from
    // the start, with neither calories nor distance in it.
    summaryReportItems_.set(summaryItems(std::nullopt, std::nullopt, Unit::cm));
    cancellabes_.push_back(goalManager_->goalPublisher().sink(
        [this](Goal goal) {
            // The goal is stored before the signals go out, because bindings call the getters
            // again and those read currentGoal_. textsChanged is needed too: both accessibility
            // texts are built from the goal.
            currentGoal_ = goal;
            emit currentGoalChanged();
            emit textsChanged();
        },
        {.context = this}));
    cancellabes_.push_back(unitObserver_->unitPublisher().sink(
        [this](Unit unit) {
            // A new unit asks for the period's records again. The rows don't depend on
            // currentUnit_; rebuildSummaryItems takes the unit from the observer itself.
            currentUnit_ = unit;
            reloadSelectedCategory();
        },
        {.context = this}));
    cancellabes_.push_back(healthKitManager_->authorizationStatusPublisher().sink(
        [this](const std::optional<HKAuthorizationStatus>& status) {
            // An empty optional compares unequal to notDetermined, so a missing status counts as
            // available, as does every status other than notDetermined.
            const bool available = status != HKAuthorizationStatus::notDetermined;
            // isHealthAvailable_ starts as false, so a first status of notDetermined emits
            // nothing, and a repeated status doesn't make the view evaluate its warning again.
            if (available == isHealthAvailable_)
                return;
            isHealthAvailable_ = available;
            emit isHealthAvailableChanged();
        },
        {.context = this}));
    // Becoming active again reloads as appearing does, without the screen event.
    cancellabes_.push_back(application_->applicationStatePublisher().sink(
        [this](ApplicationState state) {
            if (state != ApplicationState::active)
                return;
            reloadToday();
            reloadSelectedCategory();
        },
        {.context = this, .receiveOnMain = true, .dropFirst = true}));
    cancellabes_.push_back(healthKitManager_->todaysStepsSubject().sink(
        [this](const std::optional<StepRecord>& record) { setTodaysRecord(record); },
        {.context = this, .receiveOnMain = true}));
    cancellabes_.push_back(distanceObserver_->distancePublisher().sink(
        [this](std::optional<double> distance) {
            // The formatted text is kept so that a later calories value can rebuild both rows
            // without losing the distance. The calories handler does the same the other way round.
            latestFormattedDistance_ = formattedDistance(distance);
            rebuildSummaryItems();
        },
        {.context = this, .receiveOnMain = true}));
    cancellabes_.push_back(healthKitManager_->caloriesBurtnForCurrentRecordTypeSubject().sink(
        [this](std::optional<double> calories) {
            latestFormattedCalories_ = formattedCalories(calories);
            rebuildSummaryItems();
        },
        {.context = this, .receiveOnMain = true}));
    // Queued, so the texts are rebuilt from the event loop after the code that changed the
    // language has returned, not in the middle of it. textsChanged also makes the view read the
    // category titles again.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, [this] {
        rebuildSummaryItems();
        emit textsChanged();
    }, Qt::QueuedConnection);
}

double HomeViewModel::progress() const { return dv::progress(todaysRecord_); }

QList<QColor> HomeViewModel::ringColors() const {
    const ProgressColors colors = dv::ringColors(todaysRecord_);
    return {colors.begin(), colors.end()};
}

QString HomeViewModel::stepsText() const { return dv::stepsText(todaysRecord_); }
QString HomeViewModel::goalText() const { return dv::goalText(currentGoal_); }

QString HomeViewModel::stepsAccessibilityText() const {
    return dv::stepsAccessibilityText(todaysRecord_, currentGoal_);
}

QString HomeViewModel::dailyGoalAccessibilityText() const { return dv::dailyGoalAccessibilityText(currentGoal_); }

// The categories go out as plain numbers that QML can hand back through setSelectedCategoryValue.
QVariantList HomeViewModel::categoryList() const {
    QVariantList list;
    for (StepRecord::Category category : homeCategories)
        list.append(static_cast<int>(category));
    return list;
}

// Walks homeCategories just as categoryList does, so the title at an index belongs to the category
// at that index. Each call translates afresh, which is why textsChanged is enough to switch the
// language.
QStringList HomeViewModel::categoryTitles() const {
    QStringList titles;
    for (StepRecord::Category category : homeCategories)
        titles.append(L10n::localizedString(categoryTitleKey(category)));
    return titles;
}

void HomeViewModel::setSelectedCategory(StepRecord::Category category) {
    // Compared before the assignment, since afterwards the two would be equal. The signal depends
    // on the result, while the reload below runs either way.
    const bool changed = category != selectedCategory_;
    selectedCategory_ = category;
    if (changed)
        emit selectedCategoryChanged();
    reloadSelectedCategory();
}

void HomeViewModel::setSelectedCategoryValue(int raw) {
    // A number that matches no category ends here: no signal, no reload, and the old selection
    // stays.
    if (const auto category = categoryFromRawValue(raw))
        setSelectedCategory(*category);
}

void HomeViewModel::setConfettiCounter(int counter) {
    // Writing back the same number is silent, so only a real change reaches the view.
    // checkGoalAchievement adds one and so gets its signal.
    if (counter == confettiCounter_)
        return;
    confettiCounter_ = counter;
    emit confettiCounterChanged();
}

void HomeViewModel::didTapVornAI() {
    analytics_->trackEvent(AnalyticsEvent::homeTapVornAI);
    aiFeature_->openAIFeature();
}
void HomeViewModel::didTapGoal() { analytics_->trackEvent(AnalyticsEvent::homeTapGoal); }

void HomeViewModel::openHealthAccess() {
    application_->openDeeplink(Application::openSettingsURLString);
}

void HomeViewModel::onAppear() {
    reloadToday();
    reloadSelectedCategory();
    // The end event is the one sent on appearing, the start event on disappearing.
    analytics_->trackEvent(AnalyticsEvent::homeEnd);
}

void HomeViewModel::onDisappear() { analytics_->trackEvent(AnalyticsEvent::homeStart); }

HistoryChartViewModel* HomeViewModel::makeChartViewModel() const {
    // Has no parent, so this model won't delete it. It shares the goal manager, health manager and
    // clock with this model and may outlive it.
    return new HistoryChartViewModel(goalManager_, healthKitManager_, clock_);
}

EditGoalViewDataSourceable* HomeViewModel::makeEditGoalViewModel() const { return new EditGoalViewModel(goalManager_, analytics_); }

// The record is stored first because the getters behind both signals, and the goal check at the
// end, read todaysRecord_. An empty record takes the same path: it clears the texts' source and is
// logged as nullopt, but can't start a celebration.
void HomeViewModel::setTodaysRecord(const std::optional<StepRecord>& record) {
    todaysRecord_ = record;
    emit todaysRecordChanged();
    emit textsChanged();
    healthKitManager_->logDailyStepCount(record ? std::optional<int>(record->stepCount) : std::nullopt);
    checkGoalAchievement();
}

// Only asks for the steps; today's record comes back through the todaysStepsSubject subscription
// made in the constructor, which calls setTodaysRecord.
void HomeViewModel::reloadToday() {
    healthKitManager_->fetchTodaysSteps(healthKitManager_->isAppleHealthReadingEnabled());
}

void HomeViewModel::reloadSelectedCategory() {
    // The health manager is told the category before the fetch for it starts, so the two calls
    // name the same period.
    healthKitManager_->setLastSentCategory(selectedCategory_);
    healthKitManager_->fetchRecords(selectedCategory_, healthKitManager_->isAppleHealthReadingEnabled());
}

// Celebrates at most once a day, using two stored keys: confettiShown says whether it has
// happened, progressdate says for which day. For example, a goal reached on Monday sets the flag,
// later records that Monday return early, and the first record on Tuesday clears both keys and
// checks again.
void HomeViewModel::checkGoalAchievement() {
    const QDateTime now = clock_->now();
    if (const auto shownOn = storage_->date(StoredKeys::progressdate);
        shownOn && !Calendar::current().isSameDay(*shownOn, now)) {
        // Both keys go together: a flag left behind without its date would never be cleared by
        // this branch and would block later celebrations.
        storage_->remove(StoredKeys::progressdate);
        storage_->remove(StoredKeys::confettiShown);
    }
    // A missing flag counts as not shown. Returning here also leaves progressdate untouched, so
    // after a celebration it keeps the time of that celebration.
    if (storage_->boolean(StoredKeys::confettiShown).value_or(false) || !todaysRecord_)
        return;
    if (isGoalAchieved(*todaysRecord_)) {
        setConfettiCounter(confettiCounter_ + 1);
        storage_->set(StoredKeys::confettiShown, true);
        analytics_->trackEvent(AnalyticsEvent::goalAchieved);
    } else if (!storage_->object(StoredKeys::confettiShown)) {
        // Each save waits for the disk; a false already stored stays as it is.
        storage_->set(StoredKeys::confettiShown, false);
    }
    // Reached whether or not the goal was met, as long as nothing had been celebrated before this
    // call. The date gives the next call a day to compare with.
    storage_->set(StoredKeys::progressdate, now);
}

// Either text may still be nullopt here, until its publisher has sent a value.
void HomeViewModel::rebuildSummaryItems() {
    // The unit is read at this moment, so a language or unit change shows at once.
    summaryReportItems_.set(
        summaryItems(latestFormattedCalories_, latestFormattedDistance_, unitObserver_->currentUnit()));
}

} // namespace dv
