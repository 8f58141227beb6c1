// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/ChangeWatcher.h"

#include <chrono>

namespace dv {

namespace {

// Polls the database from its own thread and hands new journal rows to the listener. The thread
// sleeps until the interval passes, a nudge comes or the destructor stops it, then checks with the
// mutex released. The mutex guards only the two wake-up flags; the connection and the journal
// position belong to the thread once it has started.
constexpr auto pollInterval = std::chrono::milliseconds(250);

} // namespace

ChangeWatcher::ChangeWatcher(const QString& databasePath, Listener listener, FailureListener failed)
    : connection_(databasePath), listener_(std::move(listener)), failed_(std::move(failed)) {
    // Read before the journal position: a write committed between the two reads then costs one
    // empty check, while in the reverse order it would go unnoticed until the next commit.
    dataVersion_ = connection_.singleInteger("PRAGMA data_version");
    lastChangeId_ = connection_.singleInteger("SELECT COALESCE(MAX(id), 0) FROM changes");
    // Started last, because the thread uses the fields set above without a lock.
    thread_ = std::thread([this] { run(); });
}

ChangeWatcher::~ChangeWatcher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Waits for a check in progress, listener call included, so the watcher must not be destroyed
    // from its own listener.
    thread_.join();
}

void ChangeWatcher::nudge() {
    {
        std::lock_guard lock(mutex_);
        nudged_ = true;
    }
    wake_.notify_all();
}

void ChangeWatcher::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait_for(lock, pollInterval, [this] { return stopping_ || nudged_; });
        if (stopping_)
            break;
        // Cleared before the check, so that a nudge arriving during it causes another look at
        // once.
        nudged_ = false;
        lock.unlock();
        check();
        lock.lock();
    }
}

void ChangeWatcher::check() {
    std::vector<Change> changes;
    bool missedSome = false;
    try {
        const qint64 version = connection_.singleInteger("PRAGMA data_version");
        // After a failure the journal is read again even if the version stands still, because the
        // failed look may already have stored that version.
        if (version == dataVersion_ && !failing_)
            return;
        dataVersion_ = version;
        sqlite::Statement statement = connection_.prepare(
            "SELECT id, type, min_start_ms, max_end_ms, user_entered_mask FROM changes WHERE id > ?1 ORDER BY id");
        statement.bind(1, lastChangeId_);
        while (statement.step()) {
            const qint64 id = statement.int64(0);
            // Journal ids are consecutive; a gap means rows were pruned before this look.
            if (id != lastChangeId_ + 1)
                missedSome = true;
            lastChangeId_ = id;
            const auto type = QuantityType::fromRaw(static_cast<int>(statement.int64(1)));
            // The position has already moved past a row of unknown type, so skipping it does not
            // look like a gap next time.
            if (!type)
                continue;
            const qint64 mask = statement.int64(4);
            // The mask is the one recordChange writes: 2 for user-entered samples, 1 for others, 3
            // for both.
            changes.push_back({*type, {statement.int64(2), statement.int64(3), (mask & 2) != 0, (mask & 1) != 0}});
        }
        failing_ = false;
    } catch (const sqlite::Error& error) {
        // Reported once per failing stretch, not on every tick.
        if (!failing_)
            failed_(error.message());
        failing_ = true;
        return;
    }
    if (!changes.empty() || missedSome)
        listener_(changes, missedSome);
}

} // namespace dv
