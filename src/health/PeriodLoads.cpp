// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "health/PeriodLoads.h"

#include "activity/UserDefaults.h"
#include "health/HealthQueries.h"
#include "platform/concurrency/Tasks.h"

namespace dv {

namespace {

using RecordCategory = HealthKitFetchable::RecordCategory;

} // namespace

// Loads step records and totals on pool tasks and publishes them through the subjects. Each fetch
// takes its ticket when it is called, before the task starts, so the order of the calls decides
// which result wins, not the order in which the queries end. The task then offers a callback to
// the guard, and the callback sends only if the reading switch still has the value the load ran
// under. Period loads and today's loads have separate guards, so asking for one kind does not
// outdate the other.
PeriodLoads::PeriodLoads(std::shared_ptr<const HealthQueries> queries, std::shared_ptr<const UserDefaults> storage)
    : queries_(std::move(queries)), storage_(std::move(storage)) {}

QFuture<void> PeriodLoads::fetchRecords(StepRecord::Category category, bool readingEnabled) {
    const LastAskedWins::Ticket ticket = recordsLoads_.ask();
    // The task owns a share of this object, so the guards and subjects outlive the queries even if
    // the caller has let go. This needs an object held by a shared_ptr; otherwise shared_from_this
    // throws.
    return detachedTask([self = shared_from_this(), category, readingEnabled, ticket] {
        const HealthQueries& queries = *self->queries_;
        const double distance = queries.total(RecordCategory::distance, category, readingEnabled);
        const PeriodRecords records{category, queries.stepRecords(category, readingEnabled)};
        const double energy = queries.total(RecordCategory::calories, category, readingEnabled);
        // The guard is the loads' own: what it holds back runs, if ever, while they exist.
        self->recordsLoads_.offer(ticket, [loads = self.get(), readingEnabled, distance, records, energy] {
            if (!loads->readingStillIs(readingEnabled))
                return;
            loads->distanceWalkedForCurrentRecordTypeSubject_.send(distance);
            loads->stepsForCurrentRecordTypeSubject_.send(records);
            loads->caloriesBurtnForCurrentRecordTypeSubject_.send(energy);
        });
    });
}

QFuture<void> PeriodLoads::fetchTodaysSteps(bool readingEnabled) {
    const LastAskedWins::Ticket ticket = askForToday();
    return detachedTask([self = shared_from_this(), readingEnabled, ticket] {
        self->publishToday(ticket, readingEnabled, self->loadToday(readingEnabled));
    });
}

std::optional<StepRecord> PeriodLoads::loadToday(bool includesHealthAppData) const {
    const QList<StepRecord> records = queries_->stepRecords(StepRecord::Category::today, includesHealthAppData);
    // last() must not be called on an empty list, so a day without buckets leaves here.
    if (records.isEmpty())
        return std::nullopt;
    return records.last();
}

void PeriodLoads::publishToday(LastAskedWins::Ticket ticket, bool readingEnabled,
                               const std::optional<StepRecord>& record) {
    todaysLoads_.offer(ticket, [this, readingEnabled, record] {
        if (readingStillIs(readingEnabled))
            todaysStepsSubject_.send(record);
    });
}

bool PeriodLoads::readingStillIs(bool readingEnabled) const {
    // A load that ran under a switch that has changed since would show data of the other setting.
    return readingEnabled == storage_->appleHealthReadingEnabled();
}

} // namespace dv
