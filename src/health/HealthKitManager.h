// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/StepRecord.h"
#include "container/Injected.h"
#include "health/HealthKitRoles.h"
#include "notifications/ProgressMilestone.h"
#include "platform/healthstore/HealthQuery.h"
#include "platform/healthstore/HealthStore.h"
#include "platform/reactive/CurrentValueSubject.h"

#include <QFuture>
#include <QList>
#include <QUrl>

class QTimer;

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace dv {

class GoalObserving;
class LocalNotificationManager;
class UnitObserving;
class UserDefaults;

// The app's only reader of the health store. It turns step, distance and energy samples into the
// records of a period, today's record and the period's totals, publishes each through a subject,
// keeps a steps observer registered for milestone notifications, and owns the health-permission
// state and the reading switch ("appleHealthReadingEnabled").
//
// Threads: loads run as tasks on the shared thread pool and send the subjects from there; screens
// subscribe with receiveOnMain. Everything else (permission, the observer registration,
// `lastSentCategory`, the milestone check) belongs to the main thread; store callbacks hop there.
class HealthKitManager final : public HealthKitPermissioning,
                               public HealthKitStarting,
                               public DistanceObserver,
                               public std::enable_shared_from_this<HealthKitManager> {
public:
    // The kind of health data a query reads.
    enum class RecordCategory { steps, distance, calories, time /* steps again; nothing asks for it */ };

    // Window constants: days back for `weekly`, months back for `yearly`, one bucket unit.
    static constexpr int weeklyValue = -6;
    static constexpr int hourlyValue = -1;
    static constexpr int yearlyValue = -11;
    static constexpr int intervalValue = 1;

    // Where the user can change the health-access answers (the store's Health data window).
    static const QUrl healthAppUrl;

    // Evaluates the permission status into the status subject and follows the application's
    // return to the foreground. Create on the main thread.
    static std::shared_ptr<HealthKitManager> create(std::shared_ptr<HealthStore> healthStore,
                                                    std::shared_ptr<LocalNotificationManager> userNotificationCenter,
                                                    std::shared_ptr<UserDefaults> storage);
    ~HealthKitManager() override;
    HealthKitManager(const HealthKitManager&) = delete;
    HealthKitManager& operator=(const HealthKitManager&) = delete;

    // --- What screens observe. Each subject replays its current value to a new subscriber.

    // The aggregate permission status; sent on the main thread.
    const CurrentValueSubject<std::optional<HKAuthorizationStatus>>& currentStatusStepsPermissionSubject() const {
        return currentStatusStepsPermissionSubject_;
    }

    // Today's record; none until loaded, or when today has no steps.
    const CurrentValueSubject<std::optional<StepRecord>>& todaysStepsSubject() const { return todaysStepsSubject_; }
    // The records of the last loaded category, oldest first, only buckets with steps; none until loaded.
    const CurrentValueSubject<std::optional<QList<StepRecord>>>& stepsForCurrentRecordTypeSubject() const {
        return stepsForCurrentRecordTypeSubject_;
    }
    // The period's active energy in kilocalories; none until loaded.
    const CurrentValueSubject<std::optional<double>>& caloriesBurtnForCurrentRecordTypeSubject() const {
        return caloriesBurtnForCurrentRecordTypeSubject_;
    }
    // The period's distance in kilometres or miles (by the unit at load time); none until loaded.
    const CurrentValueSubject<std::optional<double>>& distanceWalkedForCurrentRecordTypeSubject() const {
        return distanceWalkedForCurrentRecordTypeSubject_;
    }
    AnyPublisher<std::optional<double>> distancePublisher() const override;

    // The category of the last record request; clients set it before fetchRecords(for:). Only the
    // load asked for last publishes, so once it has, this names the records published. Main thread.
    std::optional<StepRecord::Category> lastSentCategory() const { return lastSentCategory_; }
    void setLastSentCategory(std::optional<StepRecord::Category> category) { lastSentCategory_ = category; }

    // --- Loads.

    // The buckets a statistics query reads: [start, end], cut by `interval` from `anchor`.
    struct StatisticsWindow {
        QDateTime start;
        QDateTime end;
        QDateTime anchor;
        DateComponents interval;
    };

    // The statistics buckets of the category's window, oldest first, empty ones included; none when
    // the store lacks the type, an empty list when the query failed. Waits for the store: call it
    // from a task, never on the main thread.
    std::optional<std::vector<Statistics>> fetchRecords(RecordCategory dataType, StepRecord::Category stepRecordType,
                                                        bool includesHealthAppData) const;
    // The same for any window (the insights read years of days). Waits for the store.
    std::optional<std::vector<Statistics>> fetchStatistics(RecordCategory dataType, const StatisticsWindow& window,
                                                           bool includesHealthAppData) const;
    // Loads distance, steps and energy of the category one after another and publishes them,
    // unless another load of records has been asked for since (the last one asked for wins,
    // whichever answers first) or the reading switch no longer equals `readingEnabled` by then.
    QFuture<void> fetchRecords(StepRecord::Category category, bool readingEnabled);
    // Loads today's record and publishes it (none for a day without steps), with the same rule
    // among loads of today.
    QFuture<void> fetchTodaysSteps(bool readingEnabled);
    // Starts both loads with the current switch; `lastSentCategory` becomes `today` if unset.
    void refreshPublishedValues();

    // Registers the observer of today's steps (and background delivery) while reading is on, and
    // registers it again at each local midnight. Main thread.
    void startObservingSteps() override;
    // For tests and diagnostics: the registered steps observer, if any.
    std::shared_ptr<const ObserverQuery> stepsObserverQuery() const { return stepsObserverQuery_; }

    // --- Milestones (main thread).

    // Publishes today's record and notifies when its whole percent is exactly a milestone.
    void checkProgressMilestone(const std::optional<StepRecord>& record);
    // The day-end "Steps_Number" event.
    void logDailyStepCount(std::optional<int> stepCount) const;

    // --- Permission (main thread).

    HKAuthorizationStatus authorizationStatus() const override;
    AnyPublisher<std::optional<HKAuthorizationStatus>> authorizationStatusPublisher() const override;
    bool isAppleHealthReadingEnabled() const override;
    void requestPermission() override;
    void setAppleHealthReading(bool enabled) override;
    void skipPermission() override;

private:
    HealthKitManager(std::shared_ptr<HealthStore> healthStore,
                     std::shared_ptr<LocalNotificationManager> userNotificationCenter,
                     std::shared_ptr<UserDefaults> storage);

    bool isLatest(quint64 load, const std::atomic<quint64>& loadsAskedFor, bool readingEnabled) const;
    std::optional<std::vector<QuantityType>> readTypes() const;
    QList<StepRecord> stepRecords(StepRecord::Category category, bool includesHealthAppData) const;
    double total(RecordCategory dataType, StepRecord::Category category, bool includesHealthAppData) const;
    void loadTodayForMilestoneCheck();
    void notifyProgress(const StepRecord& record, ProgressMilestone milestone);
    void applyAuthorizationStatus(HKAuthorizationStatus status);
    void continuePermissionRequest(HKAuthorizationRequestStatus requestStatus);
    void applicationWillEnterForeground();
    void followApplicationState();

    Injected<UnitObserving> unitObserver_;
    Injected<GoalObserving> goalObserver_;
    std::shared_ptr<HealthStore> healthStore_;
    CurrentValueSubject<std::optional<HKAuthorizationStatus>> currentStatusStepsPermissionSubject_;
    CurrentValueSubject<std::optional<StepRecord>> todaysStepsSubject_;
    CurrentValueSubject<std::optional<QList<StepRecord>>> stepsForCurrentRecordTypeSubject_;
    CurrentValueSubject<std::optional<double>> caloriesBurtnForCurrentRecordTypeSubject_;
    CurrentValueSubject<std::optional<double>> distanceWalkedForCurrentRecordTypeSubject_;
    std::optional<StepRecord::Category> lastSentCategory_;
    // Numbers the loads as they are asked for; a load publishes only while it is the latest.
    std::atomic<quint64> recordsLoadsAskedFor_ = 0;
    std::atomic<quint64> todayLoadsAskedFor_ = 0;
    std::mutex publishing_;  // a load checks that it is the latest and publishes in one step
    std::shared_ptr<LocalNotificationManager> userNotificationCenter_;
    std::shared_ptr<UserDefaults> storage_;
    std::shared_ptr<ObserverQuery> stepsObserverQuery_;
    std::unique_ptr<QTimer> observerRenewal_;  // at the next local midnight
    HKAuthorizationStatus lastSystemAuthorizationStatus_;
    Cancellable foregroundObserver_;
    bool applicationWasActive_ = false;
};

} // namespace dv
