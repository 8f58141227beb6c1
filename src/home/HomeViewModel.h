// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Goal.h"
#include "activity/StepRecord.h"
#include "activity/Unit.h"
#include "charts/HistoryChartViewModel.h"
#include "settings/EditGoalViewModel.h"
#include "components/SummaryItem.h"
#include "container/Injected.h"
#include "platform/qml/GadgetListModel.h"
#include "platform/reactive/Cancellable.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration>

#include <optional>

namespace dv {

class AnalyticsProtocol;
class DistanceObserver;

class GoalObserving;
class HealthKitManager;

class UnitObserving;
class UserDefaults;

// The model behind the home screen: today's percent of the goal, the ring colours, the step and
// goal texts, the period's calories and distance, and the once-a-day goal celebration.
class HomeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress NOTIFY todaysRecordChanged)
    Q_PROPERTY(QList<QColor> ringColors READ ringColors NOTIFY todaysRecordChanged)
    Q_PROPERTY(QString stepsText READ stepsText NOTIFY todaysRecordChanged)
    Q_PROPERTY(QString goalText READ goalText NOTIFY currentGoalChanged)
    Q_PROPERTY(QString stepsAccessibilityText READ stepsAccessibilityText NOTIFY textsChanged)
    Q_PROPERTY(QString dailyGoalAccessibilityText READ dailyGoalAccessibilityText NOTIFY textsChanged)
    // The calories and distance rows, each handed to its delegate as `item`.
    Q_PROPERTY(QAbstractItemModel* summaryReportItems READ summaryReportItemModel CONSTANT)
    Q_PROPERTY(bool isHealthAvailable READ isHealthAvailable NOTIFY isHealthAvailableChanged)
    Q_PROPERTY(bool showsHealthWarning READ showsHealthWarning NOTIFY isHealthAvailableChanged)
    Q_PROPERTY(QVariantList categories READ categoryList CONSTANT)
    Q_PROPERTY(QStringList categoryTitles READ categoryTitles NOTIFY textsChanged)
    Q_PROPERTY(int selectedCategory READ selectedCategoryValue WRITE setSelectedCategoryValue NOTIFY
                   selectedCategoryChanged)
    Q_PROPERTY(int confettiCounter READ confettiCounter WRITE setConfettiCounter NOTIFY confettiCounterChanged)

public:
    explicit HomeViewModel(QObject* parent = nullptr);

    double progress() const;
    QList<QColor> ringColors() const;
    QString stepsText() const;
    QString goalText() const;
    QString stepsAccessibilityText() const;
    QString dailyGoalAccessibilityText() const;
    const QList<SummaryItemView::Item>& summaryReportItems() const { return summaryReportItems_.values(); }
    QAbstractItemModel* summaryReportItemModel() { return &summaryReportItems_; }
    bool isHealthAvailable() const { return isHealthAvailable_; }
    bool showsHealthWarning() const { return !isHealthAvailable_; }
    QVariantList categoryList() const;
    // The period selector's texts, in the order of `categories`, in the app's language.
    QStringList categoryTitles() const;
    StepRecord::Category selectedCategory() const { return selectedCategory_; }
    // Setting it, even to the same period, reloads the period.
    void setSelectedCategory(StepRecord::Category category);
    int confettiCounter() const { return confettiCounter_; }
    void setConfettiCounter(int counter);
    const std::optional<StepRecord>& todaysRecord() const { return todaysRecord_; }
    Goal currentGoal() const { return currentGoal_; }
    Unit currentUnit() const { return currentUnit_; }

    Q_INVOKABLE void didTapVornAI();
    Q_INVOKABLE void didTapGoal();
    // Opens the app's settings page, the Health data window's Access page, from the health warning.
    Q_INVOKABLE void openHealthAccess();
    Q_INVOKABLE void onAppear();
    Q_INVOKABLE void onDisappear();
    // A new chart model for the chart screen, owned by whoever takes it.
    Q_INVOKABLE dv::HistoryChartViewModel* makeChartViewModel() const;
    // A new goal editor, owned by whoever takes it.
    Q_INVOKABLE dv::EditGoalViewModel* makeEditGoalViewModel() const;

signals:
    void todaysRecordChanged();
    void currentGoalChanged();
    void textsChanged();
    void isHealthAvailableChanged();
    void selectedCategoryChanged();
    void confettiCounterChanged();

private:
    int selectedCategoryValue() const { return static_cast<int>(selectedCategory_); }
    void setSelectedCategoryValue(int raw);
    void setTodaysRecord(const std::optional<StepRecord>& record);
    void reloadSelectedCategory();
    void reloadToday();
    void checkGoalAchievement();
    void rebuildSummaryItems();

    Injected<HealthKitManager> healthKitManager_;
    Injected<DistanceObserver> distanceObserver_;
    Injected<UnitObserving> unitObserver_;
    Injected<GoalObserving> goalObserver_;
    Injected<AnalyticsProtocol> analytics_;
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
