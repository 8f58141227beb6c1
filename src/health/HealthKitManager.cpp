// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "health/HealthKitManager.h"

#include "activity/GoalManager.h"
#include "activity/StoredKeys.h"
#include "activity/UnitManager.h"
#include "activity/UserDefaults.h"
#include "analytics/AnalyticsProtocol.h"
#include "analytics/DailyStepCount.h"
#include "container/InjectedValues.h"
#include "notifications/LocalNotificationManager.h"
#include "platform/application/Application.h"
#include "platform/calendar/Calendar.h"
#include "platform/clock/Clock.h"
#include "platform/concurrency/Continuation.h"
#include "platform/concurrency/Tasks.h"
#include "ui/L10n.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

namespace dv {

namespace {

QString identifierOf(HealthKitManager::RecordCategory dataType) {
    switch (dataType) {
    case HealthKitManager::RecordCategory::distance:
        return QString::fromLatin1(HKQuantityTypeIdentifierDistanceWalkingRunning);
    case HealthKitManager::RecordCategory::calories:
        return QString::fromLatin1(HKQuantityTypeIdentifierActiveEnergyBurned);
    case HealthKitManager::RecordCategory::steps:
    case HealthKitManager::RecordCategory::time:
        break;
    }
    return QString::fromLatin1(HKQuantityTypeIdentifierStepCount);
}

using QueryWindow = HealthKitManager::StatisticsWindow;

// The span a category's query covers and how it is cut into buckets.
// Buckets are anchored at local midnight of today: a day bucket is the user's day, the newest
// month bucket starts today, and the month starts on the 1st at local midnight.
QueryWindow queryWindow(StepRecord::Category category, const QDateTime& now, const Calendar& calendar) {
    const QDateTime startOfToday = calendar.startOfDay(now);
    const auto orNow = [&](const QDateTime& date) { return date.isValid() ? date : now; };
    QueryWindow window{startOfToday, now, startOfToday, DateComponents{.day = HealthKitManager::intervalValue}};
    switch (category) {
    case StepRecord::Category::hourly:
        window.interval = DateComponents{.hour = HealthKitManager::intervalValue};
        break;
    case StepRecord::Category::weekly:
        // The same clock time six days ago; its bucket is the whole of that day.
        window.start = orNow(calendar.adding(CalendarUnit::Day, HealthKitManager::weeklyValue, now));
        break;
    case StepRecord::Category::monthly:
        window.start = calendar.startOfMonth(now);
        break;
    case StepRecord::Category::yearly:
        window.start = orNow(calendar.adding(CalendarUnit::Month, HealthKitManager::yearlyValue, now));
        window.interval = DateComponents{.month = HealthKitManager::intervalValue};
        break;
    case StepRecord::Category::today:
        break;
    }
    return window;
}

// The sum as a step count, truncated toward zero and kept within an int.
int truncatedStepCount(double sum) {
    return static_cast<int>(std::clamp(std::trunc(sum), 0.0, static_cast<double>(INT_MAX)));
}

std::optional<StepRecord> lastRecord(const QList<StepRecord>& records) {
    if (records.isEmpty())
        return std::nullopt;
    return records.last();
}

} // namespace

const QUrl HealthKitManager::healthAppUrl(QStringLiteral("x-apple-health://"));

std::shared_ptr<HealthKitManager> HealthKitManager::create(std::shared_ptr<HealthStore> healthStore,
                                                           std::shared_ptr<LocalNotificationManager> userNotificationCenter,
                                                           std::shared_ptr<UserDefaults> storage) {
    std::shared_ptr<HealthKitManager> manager(
        new HealthKitManager(std::move(healthStore), std::move(userNotificationCenter), std::move(storage)));
    manager->followApplicationState();
    return manager;
}

HealthKitManager::HealthKitManager(std::shared_ptr<HealthStore> healthStore,
                                   std::shared_ptr<LocalNotificationManager> userNotificationCenter,
                                   std::shared_ptr<UserDefaults> storage)
    : unitObserver_(&InjectedValues::unitObserver), goalObserver_(&InjectedValues::goalObserver),
      healthStore_(std::move(healthStore)), userNotificationCenter_(std::move(userNotificationCenter)),
      storage_(std::move(storage)), lastSystemAuthorizationStatus_(authorizationStatus()) {
    currentStatusStepsPermissionSubject_.send(lastSystemAuthorizationStatus_);
}

HealthKitManager::~HealthKitManager() {
    foregroundObserver_.cancel();
    // The last owner may be a pool task; the timer belongs to the main thread.
    if (observerRenewal_)
        observerRenewal_.release()->deleteLater();
    if (stepsObserverQuery_)
        healthStore_->stop(stepsObserverQuery_);
}

AnyPublisher<std::optional<double>> HealthKitManager::distancePublisher() const {
    return distanceWalkedForCurrentRecordTypeSubject_.eraseToAnyPublisher();
}

// --- Loads

std::optional<std::vector<Statistics>> HealthKitManager::fetchRecords(RecordCategory dataType,
                                                                      StepRecord::Category stepRecordType,
                                                                      bool includesHealthAppData) const {
    return fetchStatistics(dataType,
                           queryWindow(stepRecordType, InjectedValues::clock().get()->now(), Calendar::current()),
                           includesHealthAppData);
}

std::optional<std::vector<Statistics>> HealthKitManager::fetchStatistics(RecordCategory dataType,
                                                                         const StatisticsWindow& window,
                                                                         bool includesHealthAppData) const {
    const auto type = healthStore_->quantityType(identifierOf(dataType));
    if (!type)
        return std::nullopt;
    std::optional<SamplePredicate> predicate;
    if (!includesHealthAppData)
        predicate = SamplePredicate::notPredicate(
            SamplePredicate::forMetadata(QString::fromLatin1(HKMetadataKeyWasUserEntered), true));

    CheckedContinuation<std::vector<Statistics>> continuation(
        "fetchStatistics(dataType:window:includesHealthAppData:)", {});
    auto query = std::make_shared<StatisticsCollectionQuery>(*type, std::move(predicate),
                                                             StatisticsOptions::cumulativeSum, window.anchor,
                                                             window.interval);
    query->setInitialResultsHandler(
        [resume = continuation.resumer(), window](const StatisticsCollectionQuery&,
                                                  std::shared_ptr<const StatisticsCollection> collection,
                                                  std::optional<HealthError> error) {
            std::vector<Statistics> buckets;
            if (collection && !error) {
                const auto failed = collection->enumerateStatistics(
                    window.start, window.end, [&](const Statistics& statistics) { buckets.push_back(statistics); });
                if (failed)
                    buckets.clear();
            }
            resume(std::move(buckets));
        });
    healthStore_->execute(query);
    // Only the store holds the query now: should it drop it unanswered, the wait ends with no buckets.
    query.reset();
    return continuation.wait();
}

QList<StepRecord> HealthKitManager::stepRecords(StepRecord::Category category, bool includesHealthAppData) const {
    const auto statistics = fetchRecords(RecordCategory::steps, category, includesHealthAppData);
    QList<StepRecord> records;
    if (!statistics)
        return records;
    const double goal = recordGoal(goalObserver_->currentGoal(), category);
    for (const Statistics& bucket : *statistics) {
        if (const auto sum = bucket.sumQuantity())
            records.push_back(StepRecord::make(truncatedStepCount(sum->doubleValue(HealthUnit::count())), category,
                                               goal, bucket.startDate()));
    }
    return records;
}

double HealthKitManager::total(RecordCategory dataType, StepRecord::Category category,
                               bool includesHealthAppData) const {
    const auto statistics = fetchRecords(dataType, category, includesHealthAppData);
    if (!statistics)
        return 0;
    HealthUnit unit = HealthUnit::kilocalorie();
    if (dataType == RecordCategory::distance)
        unit = unitObserver_->currentUnit() == Unit::cm ? HealthUnit::meterWithKiloPrefix() : HealthUnit::mile();
    double sum = 0;
    for (const Statistics& bucket : *statistics) {
        if (const auto quantity = bucket.sumQuantity())
            sum += quantity->doubleValue(unit);
    }
    return sum;
}

QFuture<void> HealthKitManager::fetchRecords(StepRecord::Category category, bool readingEnabled) {
    const quint64 load = ++recordsLoadsAskedFor_;
    return detachedTask([self = shared_from_this(), category, readingEnabled, load] {
        const double distance = self->total(RecordCategory::distance, category, readingEnabled);
        const QList<StepRecord> records = self->stepRecords(category, readingEnabled);
        const double energy = self->total(RecordCategory::calories, category, readingEnabled);
        std::lock_guard publishing(self->publishing_);
        if (!self->isLatest(load, self->recordsLoadsAskedFor_, readingEnabled))
            return;
        self->distanceWalkedForCurrentRecordTypeSubject_.send(distance);
        self->stepsForCurrentRecordTypeSubject_.send(records);
        self->caloriesBurtnForCurrentRecordTypeSubject_.send(energy);
    });
}

QFuture<void> HealthKitManager::fetchTodaysSteps(bool readingEnabled) {
    const quint64 load = ++todayLoadsAskedFor_;
    return detachedTask([self = shared_from_this(), readingEnabled, load] {
        const QList<StepRecord> records = self->stepRecords(StepRecord::Category::today, readingEnabled);
        std::lock_guard publishing(self->publishing_);
        if (!self->isLatest(load, self->todayLoadsAskedFor_, readingEnabled))
            return;
        self->todaysStepsSubject_.send(lastRecord(records));
    });
}

bool HealthKitManager::isLatest(quint64 load, const std::atomic<quint64>& loadsAskedFor, bool readingEnabled) const {
    // A newer load was asked for (it publishes instead, even when it answers first), or the
    // load ran under a switch that has changed since.
    return load == loadsAskedFor && readingEnabled == isAppleHealthReadingEnabled();
}

void HealthKitManager::refreshPublishedValues() {
    fetchTodaysSteps(isAppleHealthReadingEnabled());
    if (!lastSentCategory_)
        lastSentCategory_ = StepRecord::Category::today;
    fetchRecords(*lastSentCategory_, isAppleHealthReadingEnabled());
}

// --- Steps observer

void HealthKitManager::startObservingSteps() {
    if (!isAppleHealthReadingEnabled())
        return;
    const auto type = healthStore_->quantityType(QString::fromLatin1(HKQuantityTypeIdentifierStepCount));
    if (!type)
        return;
    if (stepsObserverQuery_)
        healthStore_->stop(stepsObserverQuery_);
    const Calendar calendar = Calendar::current();
    const QDateTime now = InjectedValues::clock().get()->now();
    auto predicate = SamplePredicate::forSamples(calendar.startOfDay(now), calendar.endOfDay(now),
                                                 SamplePredicate::Options::strictStartDate);
    // The handler runs on a store thread; it only starts a task, which finds out whether the
    // manager is still there.
    std::weak_ptr<HealthKitManager> weakSelf = weak_from_this();
    stepsObserverQuery_ = std::make_shared<ObserverQuery>(
        *type, std::move(predicate), [weakSelf](const ObserverQuery&, std::optional<HealthError> error) {
            if (error)
                return;
            detachedTask([weakSelf] {
                if (const auto self = weakSelf.lock())
                    self->loadTodayForMilestoneCheck();
            });
        });
    healthStore_->execute(stepsObserverQuery_);
    healthStore_->enableBackgroundDelivery(*type, UpdateFrequency::immediate, [](bool, std::optional<HealthError>) {});

    // The observer watches one day: a process that runs past midnight registers it anew for the
    // next one, or the new day's steps would never be checked for milestones.
    const QDateTime nextDay = calendar.endOfDay(now).addSecs(1);
    if (!observerRenewal_) {
        observerRenewal_ = std::make_unique<QTimer>();
        observerRenewal_->setSingleShot(true);
        observerRenewal_->setTimerType(Qt::PreciseTimer);
        QObject::connect(observerRenewal_.get(), &QTimer::timeout, [weakSelf = weak_from_this()] {
            if (const auto self = weakSelf.lock())
                self->startObservingSteps();
        });
    }
    observerRenewal_->start(std::chrono::milliseconds(std::max<qint64>(now.msecsTo(nextDay), 0)));
}

void HealthKitManager::loadTodayForMilestoneCheck() {
    if (!isAppleHealthReadingEnabled())
        return;
    const QList<StepRecord> records = stepRecords(StepRecord::Category::today, true);
    if (!isAppleHealthReadingEnabled())
        return;
    runOnMain([weakSelf = weak_from_this(), latest = lastRecord(records)] {
        if (const auto self = weakSelf.lock())
            self->checkProgressMilestone(latest);
    });
}

// --- Milestones

void HealthKitManager::checkProgressMilestone(const std::optional<StepRecord>& record) {
    if (!record)
        return;
    const auto milestone = progressMilestone(wholePercentOfGoal(*record));
    if (!milestone)
        return;
    todaysStepsSubject_.send(record);
    runOnMain([weakSelf = weak_from_this(), record = *record, milestone = *milestone] {
        if (const auto self = weakSelf.lock())
            self->notifyProgress(record, milestone);
    });
}

void HealthKitManager::notifyProgress(const StepRecord& record, ProgressMilestone milestone) {
    const QString body = L10n::localizedString(bodyKey(milestone));
    if (milestone == ProgressMilestone::goalAchieved)
        InjectedValues::analytics().get()->trackEvent(AnalyticsEvent::goalAchieved);
    logDailyStepCount(record.stepCount);
    // The user is looking at the app: the screen shows the progress itself.
    if (InjectedValues::application().get()->applicationState() == ApplicationState::active)
        return;
    userNotificationCenter_->removeAllPendingNotifications();
    userNotificationCenter_->sendNotification(
        L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Dorez Vorn")), body);
}

void HealthKitManager::logDailyStepCount(std::optional<int> stepCount) const {
    dv::logDailyStepCount(stepCount, *InjectedValues::clock().get(), Calendar::current(),
                          *InjectedValues::analytics().get());
}

// --- Permission

std::optional<std::vector<QuantityType>> HealthKitManager::readTypes() const {
    std::vector<QuantityType> types;
    for (const char* identifier : {HKQuantityTypeIdentifierStepCount, HKQuantityTypeIdentifierActiveEnergyBurned,
                                   HKQuantityTypeIdentifierDistanceWalkingRunning}) {
        const auto type = healthStore_->quantityType(QString::fromLatin1(identifier));
        if (!type)
            return std::nullopt;
        types.push_back(*type);
    }
    return types;
}

HKAuthorizationStatus HealthKitManager::authorizationStatus() const {
    const auto types = readTypes();
    if (!types)
        return HKAuthorizationStatus::sharingDenied;
    bool anyAuthorized = false;
    for (const QuantityType& type : *types) {
        const HKAuthorizationStatus status = healthStore_->authorizationStatus(type);
        if (status == HKAuthorizationStatus::notDetermined)
            return HKAuthorizationStatus::notDetermined;
        anyAuthorized = anyAuthorized || status == HKAuthorizationStatus::sharingAuthorized;
    }
    return anyAuthorized ? HKAuthorizationStatus::sharingAuthorized : HKAuthorizationStatus::sharingDenied;
}

AnyPublisher<std::optional<HKAuthorizationStatus>> HealthKitManager::authorizationStatusPublisher() const {
    return currentStatusStepsPermissionSubject_.eraseToAnyPublisher();
}

bool HealthKitManager::isAppleHealthReadingEnabled() const { return storage_->appleHealthReadingEnabled(); }

void HealthKitManager::applyAuthorizationStatus(HKAuthorizationStatus status) {
    if (!isMainThread()) {
        runOnMain([weakSelf = weak_from_this(), status] {
            if (const auto self = weakSelf.lock())
                self->applyAuthorizationStatus(status);
        });
        return;
    }
    lastSystemAuthorizationStatus_ = status;
    currentStatusStepsPermissionSubject_.send(status);
    if (isAppleHealthReadingEnabled()) {
        startObservingSteps();
        refreshPublishedValues();
    }
}

void HealthKitManager::requestPermission() {
    const auto types = readTypes();
    if (!healthStore_->isHealthDataAvailable() || !types) {
        applyAuthorizationStatus(HKAuthorizationStatus::sharingDenied);
        return;
    }
    healthStore_->getRequestStatusForAuthorization(
        *types, [weakSelf = weak_from_this()](HKAuthorizationRequestStatus requestStatus, std::optional<HealthError>) {
            runOnMain([weakSelf, requestStatus] {
                if (const auto self = weakSelf.lock())
                    self->continuePermissionRequest(requestStatus);
            });
        });
}

void HealthKitManager::continuePermissionRequest(HKAuthorizationRequestStatus requestStatus) {
    if (requestStatus == HKAuthorizationRequestStatus::unnecessary) {
        // The user has answered already; the answers can only be changed where they are kept.
        refreshPublishedValues();
        InjectedValues::application().get()->open(healthAppUrl);
        return;
    }
    const auto types = readTypes();
    if (!types)
        return;
    healthStore_->requestAuthorization(*types, [weakSelf = weak_from_this()](bool, std::optional<HealthError>) {
        runOnMain([weakSelf] {
            if (const auto self = weakSelf.lock())
                self->applyAuthorizationStatus(self->authorizationStatus());
        });
    });
}

void HealthKitManager::setAppleHealthReading(bool enabled) {
    storage_->set(StoredKeys::appleHealthReadingEnabled, enabled);
    if (enabled) {
        requestPermission();
        return;
    }
    if (stepsObserverQuery_) {
        healthStore_->stop(stepsObserverQuery_);
        stepsObserverQuery_.reset();
    }
    if (observerRenewal_)
        observerRenewal_->stop();
    refreshPublishedValues();
}

void HealthKitManager::skipPermission() { setAppleHealthReading(false); }

// --- Return to the foreground

void HealthKitManager::followApplicationState() {
    const auto application = InjectedValues::application().get();
    applicationWasActive_ = application->applicationState() == ApplicationState::active;
    foregroundObserver_ = application->applicationStatePublisher().sink(
        [weakSelf = weak_from_this()](ApplicationState state) {
            const auto self = weakSelf.lock();
            if (!self)
                return;
            const bool wasActive = std::exchange(self->applicationWasActive_, state == ApplicationState::active);
            if (!wasActive && state == ApplicationState::active)
                self->applicationWillEnterForeground();
        },
        SinkOptions{.receiveOnMain = true});
}

void HealthKitManager::applicationWillEnterForeground() {
    const HKAuthorizationStatus status = authorizationStatus();
    if (status != lastSystemAuthorizationStatus_) {
        lastSystemAuthorizationStatus_ = status;
        currentStatusStepsPermissionSubject_.send(status);
        if (!isAppleHealthReadingEnabled())
            return;
        startObservingSteps();
    }
    refreshPublishedValues();
}

} // namespace dv
