// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Goal.h"
#include "activity/StepRecord.h"
#include "activity/Unit.h"
#include "ui/components/SummaryItem.h"
#include "home/HomeViewDataSourceable.h"
#include "ui/GadgetListModel.h"
#include "platform/reactive/Cancellable.h"

#include <memory>
#include <optional>

namespace dv {

class AIFeatureOpening;
class AnalyticsProtocol;
class Application;
class Clock;
class DistanceObserver;
class GoalManaging;
class HealthKitManager;
class UnitObserving;
class UserDefaults;

// The model behind the home screen: today's percent of the goal, the ring colours, the step and
// goal texts, the period's calories and distance, and the once-a-day goal celebration.
class HomeViewModel : public HomeViewDataSourceable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the initial flow")

public:
    struct Services {
        std::shared_ptr<HealthKitManager> healthKitManager;
        std::shared_ptr<DistanceObserver> distanceObserver;
        std::shared_ptr<UnitObserving> unitObserver;
        // Observed here; the goal editor this screen opens sets it.
        std::shared_ptr<GoalManaging> goalManager;
        std::shared_ptr<AnalyticsProtocol> analytics;
        // Holds the day of the last celebration.
        std::shared_ptr<UserDefaults> storage;
        std::shared_ptr<Application> application;
        std::shared_ptr<Clock> clock;
        std::shared_ptr<AIFeatureOpening> aiFeature;
    };

    explicit HomeViewModel(Services services, QObject* parent = nullptr);

    double progress() const override;
    QList<QColor> ringColors() const override;
    QString stepsText() const override;
    QString goalText() const override;
    QString stepsAccessibilityText() const override;
    QString dailyGoalAccessibilityText() const override;
    const QList<SummaryItemView::Item>& summaryReportItems() const { return summaryReportItems_.values(); }
    QAbstractItemModel* summaryReportItemModel() override { return &summaryReportItems_; }
    bool isHealthAvailable() const override { return isHealthAvailable_; }
    QVariantList categoryList() const override;
    QStringList categoryTitles() const override;
    StepRecord::Category selectedCategory() const { return selectedCategory_; }
    // Setting it, even to the same period, reloads the period.
    void setSelectedCategory(StepRecord::Category category);
    int selectedCategoryValue() const override { return static_cast<int>(selectedCategory_); }
    // A number that is no category changes nothing.
    void setSelectedCategoryValue(int raw) override;
    int confettiCounter() const override { return confettiCounter_; }
    void setConfettiCounter(int counter) override;
    const std::optional<StepRecord>& todaysRecord() const { return todaysRecord_; }
    Goal currentGoal() const { return currentGoal_; }
    Unit currentUnit() const { return currentUnit_; }

    void didTapVornAI() override;
    void didTapGoal() override;
    // Opens the app's settings page, the Health data window's Access page.
    void openHealthAccess() override;
    void onAppear() override;
    void onDisappear() override;
    HistoryChartViewModel* makeChartViewModel() const override;
    EditGoalViewDataSourceable* makeEditGoalViewModel() const override;

private:
    void setTodaysRecord(const std::optional<StepRecord>& record);
    void reloadSelectedCategory();
    void reloadToday();
    void checkGoalAchievement();
    void rebuildSummaryItems();

    std::shared_ptr<HealthKitManager> healthKitManager_;
    std::shared_ptr<DistanceObserver> distanceObserver_;
    std::shared_ptr<UnitObserving> unitObserver_;
    std::shared_ptr<GoalManaging> goalManager_;
    std::shared_ptr<AnalyticsProtocol> analytics_;
    std::shared_ptr<Application> application_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<AIFeatureOpening> aiFeature_;
    Goal currentGoal_ = Goal::recommended;
    Unit currentUnit_ = Unit::cm;
    bool isHealthAvailable_ = false;
    GadgetListModel<SummaryItemView::Item> summaryReportItems_;
    std::optional<QString> latestFormattedDistance_;
    std::optional<QString> latestFormattedCalories_;
    std::optional<StepRecord> todaysRecord_;
    int confettiCounter_ = 0;
    StepRecord::Category selectedCategory_ = StepRecord::Category::today;
    std::shared_ptr<UserDefaults> storage_;
    Cancellables cancellabes_;
};

} // namespace dv
