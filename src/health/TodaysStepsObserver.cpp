// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "health/TodaysStepsObserver.h"

#include "platform/calendar/Calendar.h"

#include <QTimer>

#include <algorithm>
#include <chrono>

namespace dv {

// Keeps one observer query registered for a local day, and a single-shot timer that asks for the
// next registration. Each start replaces the query and sets the timer to the coming midnight, when
// onNewDay is expected to call start again with the new time. The timer refers to this object
// weakly, so the object must be held by a shared_ptr for the renewal to run.
TodaysStepsObserver::TodaysStepsObserver(std::shared_ptr<HealthStore> healthStore)
    : healthStore_(std::move(healthStore)) {}

TodaysStepsObserver::~TodaysStepsObserver() {
    // The last owner may be a pool task; the timer belongs to the main thread.
    if (observerRenewal_)
        observerRenewal_.release()->deleteLater();
    if (stepsObserverQuery_)
        healthStore_->stop(stepsObserverQuery_);
}

void TodaysStepsObserver::start(const QDateTime& now, std::function<void()> onUpdate,
                                std::function<void()> onNewDay) {
    const auto type = healthStore_->quantityType(QString::fromLatin1(HKQuantityTypeIdentifierStepCount));
    if (!type)
        return;
    // The old query has to be stopped before its pointer is overwritten; otherwise both would go
    // on reporting, each for its own day.
    if (stepsObserverQuery_)
        healthStore_->stop(stepsObserverQuery_);
    const Calendar calendar = Calendar::current();
    // With strictStartDate a sample belongs to the day it starts in: a walk from 23:55 to 00:05
    // counts for the first day.
    auto predicate = SamplePredicate::forSamples(calendar.startOfDay(now), calendar.endOfDay(now),
                                                 SamplePredicate::Options::strictStartDate);
    stepsObserverQuery_ = std::make_shared<ObserverQuery>(
        *type, std::move(predicate),
        [onUpdate = std::move(onUpdate)](const ObserverQuery&, std::optional<HealthError> error) {
            if (!error)
                onUpdate();
        });
    healthStore_->execute(stepsObserverQuery_);
    healthStore_->enableBackgroundDelivery(*type, UpdateFrequency::immediate, [](bool, std::optional<HealthError>) {});

    // Without a new registration the new day's steps would never be checked for milestones.
    onNewDay_ = std::move(onNewDay);
    // The timer is made and connected once and later only set again; a connection per start would
    // run the renewal several times each midnight.
    if (!observerRenewal_) {
        observerRenewal_ = std::make_unique<QTimer>();
        observerRenewal_->setSingleShot(true);
        observerRenewal_->setTimerType(Qt::PreciseTimer);
        QObject::connect(observerRenewal_.get(), &QTimer::timeout, [weakSelf = weak_from_this()] {
            const auto self = weakSelf.lock();
            if (!self)
                return;
            // A copy: the call registers the observer anew, which replaces onNewDay_.
            const std::function<void()> renew = self->onNewDay_;
            renew();
        });
    }
    // Counting from the end of the local day, not adding 24 hours, stays right on days of 23 or 25
    // hours.
    const QDateTime nextDay = calendar.endOfDay(now).addSecs(1);
    // A timer interval must not be negative, so a midnight already past fires at once.
    observerRenewal_->start(std::chrono::milliseconds(std::max<qint64>(now.msecsTo(nextDay), 0)));
}

// May be called before any start or twice in a row. The timer object stays for the next start.
void TodaysStepsObserver::stop() {
    if (stepsObserverQuery_) {
        healthStore_->stop(stepsObserverQuery_);
        stepsObserverQuery_.reset();
    }
    if (observerRenewal_)
        observerRenewal_->stop();
}

} // namespace dv
