// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/HealthQuery.h"
#include "platform/healthstore/HealthStore.h"

#include <QDateTime>

#include <functional>
#include <memory>

class QTimer;

namespace dv {

// The store's observer of today's steps, with immediate background delivery. It watches one
// local day, so it asks to be registered anew at the next local midnight. Main thread.
class TodaysStepsObserver final : public std::enable_shared_from_this<TodaysStepsObserver> {
public:
    explicit TodaysStepsObserver(std::shared_ptr<HealthStore> healthStore);
    ~TodaysStepsObserver();
    TodaysStepsObserver(const TodaysStepsObserver&) = delete;
    TodaysStepsObserver& operator=(const TodaysStepsObserver&) = delete;

    // Registers the observer for the local day of `now`, replacing one registered before.
    // `onUpdate` runs on a store thread for each update without an error; `onNewDay` on this
    // thread at the next local midnight. Nothing when the store lacks the step type.
    void start(const QDateTime& now, std::function<void()> onUpdate, std::function<void()> onNewDay);
    // Stops the observer and the renewal at midnight.
    void stop();
    std::shared_ptr<const ObserverQuery> stepsObserverQuery() const { return stepsObserverQuery_; }

private:
    std::shared_ptr<HealthStore> healthStore_;
    std::shared_ptr<ObserverQuery> stepsObserverQuery_;
    std::unique_ptr<QTimer> observerRenewal_;  // at the next local midnight
    std::function<void()> onNewDay_;
};

} // namespace dv
