// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/HealthQuery.h"

namespace dv {

// Lets a query run once and serialises its handler calls with stopping: executing opens a gate
// that each call checks under the mutex, and deactivating closes it.
bool HealthQuery::markExecuted() {
    bool executed = false;
    if (!executed_.compare_exchange_strong(executed, true))
        return false;
    active_.store(true);
    return true;
}

void HealthQuery::runIfActive(const std::function<void()>& call) {
    std::lock_guard lock(callMutex_);
    if (!active_.load())
        return;
    callingThread_.store(std::this_thread::get_id());
    call();
    callingThread_.store(std::thread::id());
}

void HealthQuery::deactivate() {
    // A handler that stops its own query runs while runIfActive holds the mutex, so locking again
    // here would deadlock.
    if (callingThread_.load() == std::this_thread::get_id()) {
        active_.store(false);
        return;
    }
    std::lock_guard lock(callMutex_);
    active_.store(false);
}

} // namespace dv
