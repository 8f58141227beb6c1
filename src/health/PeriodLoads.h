// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "health/LastAskedWins.h"
#include "health/PeriodRecords.h"
#include "platform/reactive/CurrentValueSubject.h"

#include <QFuture>

#include <memory>
#include <optional>

namespace dv {

class HealthQueries;
class UserDefaults;

// The loads behind what the screens show: the records and totals of a period, and today's
// record. Each runs as a task; what it found is published through the guard of its kind (the
// last asked for wins) and only while the reading switch still equals the one it ran under. The
// subjects are sent from pool threads.
class PeriodLoads final : public std::enable_shared_from_this<PeriodLoads> {
public:
    PeriodLoads(std::shared_ptr<const HealthQueries> queries, std::shared_ptr<const UserDefaults> storage);

    const CurrentValueSubject<std::optional<StepRecord>>& todaysStepsSubject() const { return todaysStepsSubject_; }
    const CurrentValueSubject<std::optional<PeriodRecords>>& stepsForCurrentRecordTypeSubject() const {
        return stepsForCurrentRecordTypeSubject_;
    }
    const CurrentValueSubject<std::optional<double>>& caloriesBurtnForCurrentRecordTypeSubject() const {
        return caloriesBurtnForCurrentRecordTypeSubject_;
    }
    const CurrentValueSubject<std::optional<double>>& distanceWalkedForCurrentRecordTypeSubject() const {
        return distanceWalkedForCurrentRecordTypeSubject_;
    }

    // Distance, steps and energy of the category, one after another, then published together.
    QFuture<void> fetchRecords(StepRecord::Category category, bool readingEnabled);
    // Today's record, published.
    QFuture<void> fetchTodaysSteps(bool readingEnabled);

    // Today's record as the store has it now (the last bucket; none for a day without steps).
    // Waits for the store.
    std::optional<StepRecord> loadToday(bool includesHealthAppData) const;
    // Every path that publishes today's record, the milestone check's too, asks here when its
    // load is asked for, and ends with publishToday or withdrawToday with its ticket.
    LastAskedWins::Ticket askForToday() { return todaysLoads_.ask(); }
    void publishToday(LastAskedWins::Ticket ticket, bool readingEnabled, const std::optional<StepRecord>& record);
    void withdrawToday(LastAskedWins::Ticket ticket) { todaysLoads_.withdraw(ticket); }

private:
    bool readingStillIs(bool readingEnabled) const;

    std::shared_ptr<const HealthQueries> queries_;
    std::shared_ptr<const UserDefaults> storage_;
    CurrentValueSubject<std::optional<StepRecord>> todaysStepsSubject_;
    CurrentValueSubject<std::optional<PeriodRecords>> stepsForCurrentRecordTypeSubject_;
    CurrentValueSubject<std::optional<double>> caloriesBurtnForCurrentRecordTypeSubject_;
    CurrentValueSubject<std::optional<double>> distanceWalkedForCurrentRecordTypeSubject_;
    LastAskedWins recordsLoads_;
    LastAskedWins todaysLoads_;
};

} // namespace dv
