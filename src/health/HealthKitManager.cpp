// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "health/HealthKitManager.h"

#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"
#include "health/HealthPermissionState.h"
#include "health/HealthQueries.h"
#include "health/PeriodLoads.h"
#include "health/ProgressMilestones.h"
#include "health/TodaysStepsObserver.h"
#include "platform/application/Application.h"
#include "platform/clock/Clock.h"
#include "platform/concurrency/Tasks.h"

#include <utility>

namespace dv {

// Ties the health store, the permission state, the period loads, the steps observer and the
// milestones together behind one object, and forwards most calls to them. A manager has to be made
// here, because the two steps after the constructor take weak pointers to it, which work only once
// a shared_ptr owns it. Store updates take a ticket, load today's record in a task and end in a
// milestone check on the main thread. Permission answers and returns to the foreground restart the
// observer or refresh the published values. The stored reading switch is asked again at each of
// these points, since it can change between them.
std::shared_ptr<HealthKitManager> HealthKitManager::create(Services services) {
    std::shared_ptr<HealthKitManager> manager(new HealthKitManager(services));
    manager->makePermissionState();
    manager->followApplicationState();
    return manager;
}

// Members are initialised in the order the class declares them, so healthStore_, storage_, clock_
// and application_ must be declared before the helpers that take them, and queries_ before loads_.
// permission_ is still empty when this ends; makePermissionState fills it.
HealthKitManager::HealthKitManager(const Services& services)
    : healthStore_(services.healthStore), storage_(services.storage), clock_(services.clock),
      application_(services.application),
      queries_(std::make_shared<HealthQueries>(healthStore_, services.unitObserver, services.goalObserver, clock_)),
      loads_(std::make_shared<PeriodLoads>(queries_, storage_)),
      stepsObserver_(std::make_shared<TodaysStepsObserver>(healthStore_)),
      milestones_(std::make_shared<ProgressMilestones>(services.userNotificationCenter, application_,
                                                       services.analytics, clock_)) {}

// Ends the subscription to the application state. A state change already on its way finds its weak
// pointer expired and does nothing.
HealthKitManager::~HealthKitManager() { foregroundObserver_.cancel(); }

void HealthKitManager::makePermissionState() {
    // Its reactions reach back into the manager, so it is made once the manager is shared.
    permission_ = std::make_shared<HealthPermissionState>(
        healthStore_, application_,
        HealthPermissionState::Reactions{
                          .statusApplied =
                              [weakSelf = weak_from_this()] {
                                  // The manager owns permission_, which keeps these reactions, so
                                  // a strong pointer here would form a cycle and neither would be
                                  // freed.
                                  if (const auto self = weakSelf.lock())
                                      self->statusApplied();
                              },
                          .answeredAlready =
                              [weakSelf = weak_from_this()] {
                                  // Only the values are refreshed here; unlike statusApplied, this
                                  // reaction does not start the observer.
                                  if (const auto self = weakSelf.lock())
                                      self->refreshPublishedValues();
                              }});
}

// --- Published values

const CurrentValueSubject<std::optional<HKAuthorizationStatus>>&
HealthKitManager::currentStatusStepsPermissionSubject() const {
    return permission_->currentStatusStepsPermissionSubject();
}

// The subject belongs to loads_, so the reference must not be used after the manager and its loads
// are gone.
const CurrentValueSubject<std::optional<StepRecord>>& HealthKitManager::todaysStepsSubject() const {
    return loads_->todaysStepsSubject();
}

const CurrentValueSubject<std::optional<PeriodRecords>>& HealthKitManager::stepsForCurrentRecordTypeSubject() const {
    return loads_->stepsForCurrentRecordTypeSubject();
}

const CurrentValueSubject<std::optional<double>>& HealthKitManager::caloriesBurtnForCurrentRecordTypeSubject() const {
    return loads_->caloriesBurtnForCurrentRecordTypeSubject();
}

const CurrentValueSubject<std::optional<double>>& HealthKitManager::distanceWalkedForCurrentRecordTypeSubject() const {
    return loads_->distanceWalkedForCurrentRecordTypeSubject();
}

AnyPublisher<std::optional<double>> HealthKitManager::distancePublisher() const {
    return distanceWalkedForCurrentRecordTypeSubject().eraseToAnyPublisher();
}

// --- Loads

std::optional<std::vector<Statistics>> HealthKitManager::fetchRecords(RecordCategory dataType,
                                                                      StepRecord::Category stepRecordType,
                                                                      bool includesHealthAppData) const {
    // Hands the statistics straight back to the caller, while the overload with readingEnabled
    // goes through loads_ and returns a future.
    return queries_->fetchRecords(dataType, stepRecordType, includesHealthAppData);
}

std::optional<std::vector<Statistics>> HealthKitManager::fetchStatistics(RecordCategory dataType,
                                                                         const StatisticsWindow& window,
                                                                         bool includesHealthAppData) const {
    return queries_->fetchStatistics(dataType, window, includesHealthAppData);
}

// The caller says whether reading is enabled; the stored switch is not consulted here.
QFuture<void> HealthKitManager::fetchRecords(StepRecord::Category category, bool readingEnabled) {
    return loads_->fetchRecords(category, readingEnabled);
}

QFuture<void> HealthKitManager::fetchTodaysSteps(bool readingEnabled) {
    return loads_->fetchTodaysSteps(readingEnabled);
}

void HealthKitManager::refreshPublishedValues() {
    // Also called with reading turned off: the loads are then still asked, with false, so they
    // learn of the change.
    fetchTodaysSteps(isAppleHealthReadingEnabled());
    // With no category kept from before, the refresh takes today and keeps it for the next one.
    if (!lastSentCategory_)
        lastSentCategory_ = StepRecord::Category::today;
    fetchRecords(*lastSentCategory_, isAppleHealthReadingEnabled());
}

// --- Steps observer

void HealthKitManager::startObservingSteps() {
    if (!isAppleHealthReadingEnabled())
        return;
    // The update handler runs on a store thread: it asks for the load of today there, in the
    // order of the store's updates, and starts a task that finds out whether the manager is
    // still there.
    stepsObserver_->start(
        clock_->now(),
        [weakSelf = weak_from_this(), weakLoads = std::weak_ptr<PeriodLoads>(loads_)] {
            // Only the loads are needed to take a ticket, so they are held weakly on their own and
            // the manager is not locked on the store thread.
            const auto loads = weakLoads.lock();
            if (!loads)
                return;
            // Taken before the task starts, because tasks can finish in another order than the
            // updates came. If the second update's load ends first, the first one's older ticket
            // still marks it as older.
            const LastAskedWins::Ticket ticket = loads->askForToday();
            detachedTask([weakSelf, ticket] {
                if (const auto self = weakSelf.lock())
                    self->loadTodayForMilestoneCheck(ticket);
            });
        },
        [weakSelf = weak_from_this()] {
            // Starting again goes through the whole method, so the reading switch is checked and
            // the clock read anew.
            if (const auto self = weakSelf.lock())
                self->startObservingSteps();
        });
}

std::shared_ptr<const ObserverQuery> HealthKitManager::stepsObserverQuery() const {
    return stepsObserver_->stepsObserverQuery();
}

// Runs in the task started by a store update. While the manager exists, the ticket is either
// withdrawn here or passed on to the milestone check, so no request for today is left open.
void HealthKitManager::loadTodayForMilestoneCheck(LastAskedWins::Ticket ticket) {
    if (!isAppleHealthReadingEnabled()) {
        loads_->withdrawToday(ticket);
        return;
    }
    const std::optional<StepRecord> latest = loads_->loadToday(true);
    // Asked a second time because the user can turn reading off while the load runs; its result
    // must then not be published or announced.
    if (!isAppleHealthReadingEnabled()) {
        loads_->withdrawToday(ticket);
        return;
    }
    // The record and the ticket travel by value, and the weak pointer lets the manager go away
    // before the main thread gets to this.
    runOnMain([weakSelf = weak_from_this(), latest, ticket] {
        if (const auto self = weakSelf.lock())
            self->checkProgressMilestone(latest, ticket);
    });
}

// --- Milestones

void HealthKitManager::checkProgressMilestone(const std::optional<StepRecord>& record) {
    // A caller without a ticket takes one now, so its record counts as the latest load asked for.
    checkProgressMilestone(record, loads_->askForToday());
}

void HealthKitManager::checkProgressMilestone(const std::optional<StepRecord>& record, LastAskedWins::Ticket ticket) {
    // Published like any load of today: never over the record of a load asked for later. The
    // milestone is announced either way.
    const bool reached = milestones_->checkProgressMilestone(
        record, [this, ticket](const StepRecord& milestone) { loads_->publishToday(ticket, true, milestone); });
    // Without a milestone nothing is published from this check, so its ticket is given back.
    if (!reached)
        loads_->withdrawToday(ticket);
}

void HealthKitManager::notifyProgress(const StepRecord& record, ProgressMilestone milestone) {
    milestones_->notifyProgress(record, milestone);
}

void HealthKitManager::logDailyStepCount(std::optional<int> stepCount) const {
    milestones_->logDailyStepCount(stepCount);
}

// --- Permission

HKAuthorizationStatus HealthKitManager::authorizationStatus() const { return permission_->authorizationStatus(); }

AnyPublisher<std::optional<HKAuthorizationStatus>> HealthKitManager::authorizationStatusPublisher() const {
    return currentStatusStepsPermissionSubject().eraseToAnyPublisher();
}

bool HealthKitManager::isAppleHealthReadingEnabled() const { return storage_->appleHealthReadingEnabled(); }

void HealthKitManager::statusApplied() {
    // startObservingSteps checks the switch itself; the test here also keeps the refresh from
    // running while reading is off.
    if (isAppleHealthReadingEnabled()) {
        startObservingSteps();
        refreshPublishedValues();
    }
}

void HealthKitManager::requestPermission() { permission_->requestPermission(); }

void HealthKitManager::setAppleHealthReading(bool enabled) {
    // Stored first, because the calls below read the switch back from storage.
    storage_->set(StoredKeys::appleHealthReadingEnabled, enabled);
    if (enabled) {
        // No refresh follows here: the reactions given to permission_ do that after the request.
        requestPermission();
        return;
    }
    // Stopped before the refresh, which then passes the disabled switch on to both loads.
    stepsObserver_->stop();
    refreshPublishedValues();
}

void HealthKitManager::skipPermission() { setAppleHealthReading(false); }

// --- Return to the foreground

void HealthKitManager::followApplicationState() {
    // Read before subscribing, so that a first delivery of an already active state is not taken
    // for a return to the foreground.
    applicationWasActive_ = application_->applicationState() == ApplicationState::active;
    foregroundObserver_ = application_->applicationStatePublisher().sink(
        [weakSelf = weak_from_this()](ApplicationState state) {
            const auto self = weakSelf.lock();
            if (!self)
                return;
            // Stores the new state and yields the old one in one step. Inactive to active counts
            // as a return; active to active does not.
            const bool wasActive = std::exchange(self->applicationWasActive_, state == ApplicationState::active);
            if (!wasActive && state == ApplicationState::active)
                self->applicationWillEnterForeground();
        },
        SinkOptions{.receiveOnMain = true});
}

// A changed permission restarts the observer before the refresh, or ends the method when reading
// is off. With an unchanged permission the values are refreshed whatever the switch says.
void HealthKitManager::applicationWillEnterForeground() {
    if (permission_->takeChangedStatus()) {
        if (!isAppleHealthReadingEnabled())
            return;
        startObservingSteps();
    }
    refreshPublishedValues();
}

} // namespace dv
