// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/HealthTypes.h"
#include "platform/healthstore/SamplePredicate.h"
#include "platform/sqlite/Sqlite.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace dv {

// Notices writes committed to the store by any connection of any process. A thread asks SQLite's
// data version of its own connection four times a second (a read of shared memory, no data) and,
// when it moved, reads the store's journal of changes written since the last look.
class ChangeWatcher {
public:
    struct Change {
        QuantityType type;
        SamplePredicate::WrittenRange range;
    };
    // `missedSome`: the journal no longer holds every change since the last look.
    using Listener = std::function<void(const std::vector<Change>& changes, bool missedSome)>;
    using FailureListener = std::function<void(const QString& message)>;

    // Changes committed before construction are not reported. Throws sqlite::Error.
    ChangeWatcher(const QString& databasePath, Listener listener, FailureListener failed);
    ~ChangeWatcher();
    ChangeWatcher(const ChangeWatcher&) = delete;
    ChangeWatcher& operator=(const ChangeWatcher&) = delete;

    // Looks now rather than at the next tick (after a commit of this process).
    void nudge();

private:
    void run();
    void check();

    sqlite::Connection connection_;
    Listener listener_;
    FailureListener failed_;
    qint64 dataVersion_ = 0;
    qint64 lastChangeId_ = 0;
    bool failing_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    bool nudged_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace dv
