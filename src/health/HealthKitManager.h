// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/StepRecord.h"
#include "health/HealthKitRoles.h"
#include "health/LastAskedWins.h"
#include "health/PeriodRecords.h"
#include "platform/healthstore/HealthStore.h"
#include "platform/reactive/CurrentValueSubject.h"

#include <QFuture>

#include <memory>
#include <optional>
#include <vector>

namespace dv {

class AnalyticsProtocol;
class Application;
class Clock;
class GoalObserving;
class HealthPermissionState;
class HealthQueries;
class LocalNotificationManagerProtocol;
class PeriodLoads;
class ProgressMilestones;
class TodaysStepsObserver;
class UnitObserving;
class UserDefaults;

// The app's only reader of the health store. It turns step, distance and energy samples into the
// records of a period, today's record and the period's totals, publishes each through a subject,
// keeps a steps observer registered for milestone notifications, and owns the health-permission
// state and the reading switch ("appleHealthReadingEnabled"). The work is done by its parts: the
// queries, the period loads, the permission state, today's observer and the milestones; this
// class ties them together.
//
// Threads: loads run as tasks on the shared thread pool and send the subjects from there; screens
// subscribe with receiveOnMain. Everything else (permission, the observer registration,
// `lastSentCategory`, the milestone check) belongs to the main thread; store callbacks hop there.
class HealthKitManager final : public HealthKitFetchable,
                               public HealthKitPermissioning,
                               public HealthKitStarting,
                               public DistanceObserver,
                               public StepsProgressNotifying,
                               public HealthKitNotifying,
                               public std::enable_shared_from_this<HealthKitManager> {
public:
    // What the manager and its parts work with.
    struct Services {
        std::shared_ptr<HealthStore> healthStore;
        // Sends the milestone notifications.
        std::shared_ptr<LocalNotificationManagerProtocol> userNotificationCenter;
        // Holds the reading switch.
        std::shared_ptr<UserDefaults> storage;
        std::shared_ptr<UnitObserving> unitObserver;
        std::shared_ptr<GoalObserving> goalObserver;
        std::shared_ptr<Clock> clock;
        // Its state decides on milestone notifications and the refresh on return to the foreground.
        std::shared_ptr<Application> application;
        std::shared_ptr<AnalyticsProtocol> analytics;
    };

    // Evaluates the permission status into the status subject and follows the application's
    // return to the foreground. Create on the main thread.
    static std::shared_ptr<HealthKitManager> create(Services services);
    ~HealthKitManager() override;
    HealthKitManager(const HealthKitManager&) = delete;
    HealthKitManager& operator=(const HealthKitManager&) = delete;

    // --- What screens observe. Each subject replays its current value to a new subscriber.

    // The aggregate permission status; sent on the main thread.
    const CurrentValueSubject<std::optional<HKAuthorizationStatus>>& currentStatusStepsPermissionSubject() const;
    // Today's record; none until loaded, or when today has no steps.
    const CurrentValueSubject<std::optional<StepRecord>>& todaysStepsSubject() const;
    // The records of the last loaded period with that period; none until loaded.
    const CurrentValueSubject<std::optional<PeriodRecords>>& stepsForCurrentRecordTypeSubject() const;
    // The period's active energy in kilocalories; none until loaded.
    const CurrentValueSubject<std::optional<double>>& caloriesBurtnForCurrentRecordTypeSubject() const;
    // The period's distance in kilometres or miles (by the unit at load time); none until loaded.
    const CurrentValueSubject<std::optional<double>>& distanceWalkedForCurrentRecordTypeSubject() const;
    AnyPublisher<std::optional<double>> distancePublisher() const override;

    // The category of the last record request; clients set it before fetchRecords(for:), and the
    // refresh loads it again. Main thread.
    std::optional<StepRecord::Category> lastSentCategory() const { return lastSentCategory_; }
    void setLastSentCategory(std::optional<StepRecord::Category> category) { lastSentCategory_ = category; }

    // --- Loads.

    std::optional<std::vector<Statistics>> fetchRecords(RecordCategory dataType, StepRecord::Category stepRecordType,
                                                        bool includesHealthAppData) const override;
    std::optional<std::vector<Statistics>> fetchStatistics(RecordCategory dataType, const StatisticsWindow& window,
                                                           bool includesHealthAppData) const override;
    // Loads distance, steps and energy of the category one after another and publishes them,
    // unless another load of records has been asked for since (the last one asked for wins,
    // whichever answers first) or the reading switch no longer equals `readingEnabled` by then.
    QFuture<void> fetchRecords(StepRecord::Category category, bool readingEnabled);
    // Loads today's record and publishes it (none for a day without steps), with the same rule
    // among every path that publishes today's record, the milestone check's included.
    QFuture<void> fetchTodaysSteps(bool readingEnabled);
    // Starts both loads with the current switch; `lastSentCategory` becomes `today` if unset.
    void refreshPublishedValues();

    // Registers the observer of today's steps (and background delivery) while reading is on, and
    // registers it again at each local midnight. Main thread.
    void startObservingSteps() override;
    // For tests and diagnostics: the registered steps observer, if any.
    std::shared_ptr<const ObserverQuery> stepsObserverQuery() const;

    // --- Milestones (main thread).

    // A record checked here counts as a load of today asked for now.
    void checkProgressMilestone(const std::optional<StepRecord>& record) override;
    void notifyProgress(const StepRecord& record, ProgressMilestone milestone) override;
    void logDailyStepCount(std::optional<int> stepCount) const override;

    // --- Permission (main thread).

    HKAuthorizationStatus authorizationStatus() const override;
    AnyPublisher<std::optional<HKAuthorizationStatus>> authorizationStatusPublisher() const override;
    bool isAppleHealthReadingEnabled() const override;
    void requestPermission() override;
    void setAppleHealthReading(bool enabled) override;
    void skipPermission() override;

private:
    explicit HealthKitManager(const Services& services);

    void makePermissionState();
    void followApplicationState();
    void applicationWillEnterForeground();
    void statusApplied();
    void loadTodayForMilestoneCheck(LastAskedWins::Ticket ticket);
    void checkProgressMilestone(const std::optional<StepRecord>& record, LastAskedWins::Ticket ticket);

    std::shared_ptr<HealthStore> healthStore_;
    std::shared_ptr<UserDefaults> storage_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<Application> application_;
    std::shared_ptr<HealthQueries> queries_;
    std::shared_ptr<PeriodLoads> loads_;
    std::shared_ptr<HealthPermissionState> permission_;
    std::shared_ptr<TodaysStepsObserver> stepsObserver_;
    std::shared_ptr<ProgressMilestones> milestones_;
    std::optional<StepRecord::Category> lastSentCategory_;
    Cancellable foregroundObserver_;
    bool applicationWasActive_ = false;
};

} // namespace dv
