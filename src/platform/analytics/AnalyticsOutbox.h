// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/sqlite/Sqlite.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace dv {

// One event as the analytics client accepted it, with the user it was logged for.
struct RecordedEvent {
    qint64 id = 0;  // given by the outbox; grows with every event, never reused
    QString name;
    QDateTime time;
    QJsonObject parameters;
    std::optional<QString> userId;
    QJsonObject userProperties;  // name to text
    QString problem;             // why the protocol would refuse it; such an event is never uploaded
};

// The durable record of accepted analytics events: a SQLite database in the profile. Every append
// is committed before it returns, so an accepted event survives the process being killed.
// Holds at most `capacity` events; the oldest go first and are counted. Also keeps the client's
// small state (ids, switches) under text keys. A file that is not a readable database is set
// aside and a new one started. Safe to use from several threads and processes.
class AnalyticsOutbox {
public:
    static constexpr int defaultCapacity = 10000;

    explicit AnalyticsOutbox(QString filePath, int capacity = defaultCapacity);
    ~AnalyticsOutbox();
    AnalyticsOutbox(const AnalyticsOutbox&) = delete;
    AnalyticsOutbox& operator=(const AnalyticsOutbox&) = delete;

    // False when the database could not be opened; then nothing is kept.
    bool isOpen() const { return connection_ != nullptr; }
    QString filePath() const { return filePath_; }

    // Every failure of the database prints a warning naming it; reads then give nothing.

    // The event's id is ignored. False when it could not be stored.
    bool append(const RecordedEvent& event);
    // The oldest events that may be uploaded, oldest first.
    std::vector<RecordedEvent> pendingUpload(int limit) const;
    // The newest `count` events, oldest first.
    std::vector<RecordedEvent> latest(int count) const;
    // Every event with an id above `id`, oldest first.
    std::vector<RecordedEvent> after(qint64 id) const;
    // False when they could not be removed (then none is).
    bool remove(const std::vector<qint64>& ids);
    // How many events the capacity has pushed out, ever.
    qint64 droppedCount() const;

    std::optional<QString> state(const QString& key) const;
    // No value removes the key.
    bool setState(const QString& key, const std::optional<QString>& value);

private:
    // Why the database could not be used, if it could not.
    std::optional<sqlite::Error> open();
    // Runs `work` on the connection under the lock; false, with a warning, when SQLite fails.
    template <typename F>
    bool guarded(const char* what, F&& work) const;
    std::vector<RecordedEvent> select(const char* sql, qint64 argument) const;

    const QString filePath_;
    const int capacity_;
    mutable std::mutex mutex_;
    std::unique_ptr<sqlite::Connection> connection_;
};

} // namespace dv
