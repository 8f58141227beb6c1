// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/StepRecord.h"
#include "notifications/ProgressMilestone.h"
#include "platform/healthstore/HealthQuery.h"
#include "platform/healthstore/HealthTypes.h"
#include "platform/reactive/Publisher.h"

#include <QDateTime>
#include <QList>

#include <optional>
#include <vector>

namespace dv {

// The query surface over the health store: statistics buckets of a period or of any window.
class HealthKitFetchable {
public:
    // The kind of health data a query reads.
    enum class RecordCategory { steps, distance, calories, time /* steps again; nothing asks for it */ };

    // Window constants: days back for `weekly`, months back for `yearly`, one bucket unit.
    static constexpr int weeklyValue = -6;
    static constexpr int hourlyValue = -1;
    static constexpr int yearlyValue = -11;
    static constexpr int intervalValue = 1;

    // The buckets a statistics query reads: [start, end], cut by `interval` from `anchor`.
    struct StatisticsWindow {
        QDateTime start;
        QDateTime end;
        QDateTime anchor;
        DateComponents interval;
    };

    virtual ~HealthKitFetchable() = default;
    // The statistics buckets of the category's window, oldest first, empty ones included; none when
    // the store lacks the type, an empty list when the query failed. Waits for the store: call it
    // from a task, never on the main thread.
    virtual std::optional<std::vector<Statistics>> fetchRecords(RecordCategory dataType,
                                                                StepRecord::Category stepRecordType,
                                                                bool includesHealthAppData) const = 0;
    // The same for any window (the insights read years of days). Waits for the store.
    virtual std::optional<std::vector<Statistics>> fetchStatistics(RecordCategory dataType,
                                                                   const StatisticsWindow& window,
                                                                   bool includesHealthAppData) const = 0;
};

// The health-permission surface the onboarding screens, the settings and the home screen see.
class HealthKitPermissioning {
public:
    virtual ~HealthKitPermissioning() = default;
    // The aggregate status of the three read types, evaluated now.
    virtual HKAuthorizationStatus authorizationStatus() const = 0;
    // The current status first, then each newly applied status (on the main thread).
    virtual AnyPublisher<std::optional<HKAuthorizationStatus>> authorizationStatusPublisher() const = 0;
    // True when nothing is stored under "appleHealthReadingEnabled", else the stored Bool.
    virtual bool isAppleHealthReadingEnabled() const = 0;
    // Asks for read access, or opens the health data window when the user has answered already.
    virtual void requestPermission() = 0;
    virtual void setAppleHealthReading(bool enabled) = 0;
    // The user dismissed the permission screen: reading is switched off.
    virtual void skipPermission() = 0;
};

// Started once at launch and after permission changes.
class HealthKitStarting {
public:
    virtual ~HealthKitStarting() = default;
    virtual void startObservingSteps() = 0;
};

// The period's total distance, in kilometres or miles by the current unit; none until loaded.
class DistanceObserver {
public:
    virtual ~DistanceObserver() = default;
    virtual AnyPublisher<std::optional<double>> distancePublisher() const = 0;
};

// Milestone notifications of today's progress. Main thread.
class StepsProgressNotifying {
public:
    virtual ~StepsProgressNotifying() = default;
    // Publishes today's record and notifies when its whole percent is exactly a milestone.
    virtual void checkProgressMilestone(const std::optional<StepRecord>& record) = 0;
    // The milestone's events, then the notification while the app is not in the foreground.
    virtual void notifyProgress(const StepRecord& record, ProgressMilestone milestone) = 0;
};

// The day-end count of today's steps.
class HealthKitNotifying {
public:
    virtual ~HealthKitNotifying() = default;
    // Sends "Steps_Number" between 23:00 and 23:59; nothing for no count.
    virtual void logDailyStepCount(std::optional<int> stepCount) const = 0;
};

} // namespace dv
