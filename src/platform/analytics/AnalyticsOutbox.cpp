// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/analytics/AnalyticsOutbox.h"

#include "platform/analytics/AnalyticsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>

namespace dv {

namespace {

// Keeps analytics events and the client's key-value state in one SQLite file. The constructor
// opens the file, and if it is damaged moves it aside and starts afresh. Every later read or write
// goes through guarded(), which serialises access to the connection and turns database errors into
// a warning and a false result. append() also trims the oldest events beyond the capacity and adds
// their number to the state table under the key below.
const QString droppedKey = QStringLiteral("dropped_by_capacity");

// Run at every open, so it must leave existing tables alone. AUTOINCREMENT never reuses an id,
// even after deletions, so id order is recording order and after() can continue from an id whose
// row is gone.
constexpr char schema[] = R"(
    CREATE TABLE IF NOT EXISTS events(
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        time_ms INTEGER NOT NULL,
        parameters TEXT NOT NULL,
        user_id TEXT,
        user_properties TEXT NOT NULL,
        problem TEXT NOT NULL DEFAULT ''
    );
    CREATE TABLE IF NOT EXISTS state(key TEXT PRIMARY KEY, value TEXT NOT NULL);
)";

// eventAt() reads these columns by position, so both must change together. The trailing space
// separates the clause that select() appends.
constexpr char selectColumns[] = "SELECT id, name, time_ms, parameters, user_id, user_properties, problem FROM events ";

QString json(const QJsonObject& object) { return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)); }

QJsonObject object(const QString& json) { return QJsonDocument::fromJson(json.toUtf8()).object(); }

RecordedEvent eventAt(const sqlite::Statement& row) {
    RecordedEvent event;
    event.id = row.int64(0);
    event.name = row.text(1);
    event.time = QDateTime::fromMSecsSinceEpoch(row.int64(2), Qt::UTC);
    event.parameters = object(row.text(3));
    // NULL means there was no user id, which stays distinct from an empty one.
    if (!row.isNull(4))
        event.userId = row.text(4);
    event.userProperties = object(row.text(5));
    event.problem = row.text(6);
    return event;
}

} // namespace

AnalyticsOutbox::AnalyticsOutbox(QString filePath, int capacity) : filePath_(std::move(filePath)), capacity_(capacity) {
    // SQLite creates a missing file but not its missing folders.
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    const std::optional<sqlite::Error> failure = open();
    if (!failure)
        return;
    // Only damage justifies replacing the file. After any other failure, such as a lock held too
    // long, the events in it may be fine, so it stays where it is.
    if (!sqlite::isDamage(*failure)) {
        printAnalyticsWarning(QStringLiteral("Analytics outbox %1 cannot be opened (%2); events are not kept")
                                  .arg(filePath_, failure->message()));
        return;
    }
    // Not a database we can use: keep the file for inspection and start a new one.
    const std::optional<QString> aside = sqlite::moveAside(filePath_, QDateTime::currentDateTimeUtc());
    if (!aside) {
        printAnalyticsWarning(
            QStringLiteral("Analytics outbox %1 is unreadable and cannot be moved aside; events are not kept")
                .arg(filePath_));
        return;
    }
    printAnalyticsWarning(
        QStringLiteral("Analytics outbox %1 is unreadable; set aside as %2").arg(filePath_, *aside));
    // open() returns an error on failure, so a true result here means the fresh file failed too.
    // connection_ then stays null and every operation reports failure.
    if (open())
        printAnalyticsWarning(QStringLiteral("Analytics outbox %1 cannot be opened; events are not kept").arg(filePath_));
}

AnalyticsOutbox::~AnalyticsOutbox() = default;

std::optional<sqlite::Error> AnalyticsOutbox::open() {
    try {
        // Another process (the command line) may hold the lock briefly.
        auto connection = std::make_unique<sqlite::Connection>(filePath_, std::chrono::seconds(5));
        // WAL: a commit is in the log when it returns, so it outlives the process, and readers in
        // other processes never block the writer. The log is synced at checkpoints, not at every
        // commit: an event costs its caller no wait for the disk (only a crash of the whole
        // system may lose the last few).
        connection->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
        connection->exec(schema);
        // Reading both tables brings out damage here, where the constructor can still set the file
        // aside, instead of at the first event.
        connection->exec("SELECT count(*) FROM events; SELECT count(*) FROM state;");
        // Kept only once every step has worked. On an error the local connection is destroyed
        // before the constructor tries to move the file.
        connection_ = std::move(connection);
    } catch (const sqlite::Error& error) {
        return error;
    }
    return std::nullopt;
}

// Runs work with the connection under the lock. It returns false without running it when the
// outbox never opened, and false after a warning when SQLite fails. Only sqlite::Error is caught;
// other exceptions reach the caller.
template <typename F>
bool AnalyticsOutbox::guarded(const char* what, F&& work) const {
    std::lock_guard lock(mutex_);
    if (!connection_)
        return false;
    try {
        work(*connection_);
        return true;
    } catch (const sqlite::Error& error) {
        printAnalyticsWarning(
            QStringLiteral("Analytics outbox %1: %2 failed (%3)").arg(filePath_, QString::fromUtf8(what), error.message()));
        return false;
    }
}

bool AnalyticsOutbox::append(const RecordedEvent& event) {
    return guarded("recording an event", [&](sqlite::Connection& connection) {
        // The insert, the trim and the drop count belong to one transaction, so the count always
        // matches the rows removed.
        sqlite::Transaction transaction(connection, sqlite::Transaction::Kind::write);
        sqlite::Statement insert = connection.prepare(
            "INSERT INTO events(name, time_ms, parameters, user_id, user_properties, problem) VALUES(?, ?, ?, ?, ?, ?)");
        insert.bind(1, event.name)
            .bind(2, event.time.toMSecsSinceEpoch())
            .bind(3, json(event.parameters))
            .bind(5, json(event.userProperties))
            .bind(6, event.problem);
        // Parameter 4 is bound apart from the others because it may have to be NULL.
        if (event.userId)
            insert.bind(4, *event.userId);
        else
            insert.bindNull(4);
        insert.run();

        // Deletes the lowest ids beyond the capacity: with 5 rows and a capacity of 3 the limit is
        // 2, so the two oldest go. Below capacity the difference is negative, which SQLite takes
        // as no limit at all; max(0, ...) prevents that from emptying the table.
        sqlite::Statement trim = connection.prepare(
            "DELETE FROM events WHERE id IN "
            "(SELECT id FROM events ORDER BY id LIMIT max(0, (SELECT count(*) FROM events) - ?))");
        trim.bind(1, capacity_).run();
        if (const int dropped = connection.changes(); dropped > 0) {
            // Values are stored as text, so the old one is cast before adding: "4" and a new "2"
            // become "6". The first drop simply inserts its number.
            sqlite::Statement count = connection.prepare(
                "INSERT INTO state(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE "
                "SET value = CAST(value AS INTEGER) + excluded.value");
            count.bind(1, droppedKey).bind(2, QString::number(dropped)).run();
        }
        transaction.commit();
    });
}

// The clause must contain exactly one placeholder, which receives the argument.
std::vector<RecordedEvent> AnalyticsOutbox::select(const char* sql, qint64 argument) const {
    std::vector<RecordedEvent> events;
    const bool read = guarded("reading events", [&](sqlite::Connection& connection) {
        sqlite::Statement query = connection.prepare(std::string(selectColumns) + sql);
        query.bind(1, argument);
        while (query.step())
            events.push_back(eventAt(query));
    });
    // An error midway would leave part of the rows. They are discarded, so a failed read looks the
    // same as finding no events.
    if (!read)
        events.clear();
    return events;
}

// Oldest first. Events with a problem are left out here but still take up capacity, since the trim
// counts every row.
std::vector<RecordedEvent> AnalyticsOutbox::pendingUpload(int limit) const {
    return select("WHERE problem = '' ORDER BY id LIMIT ?", limit);
}

// Descending order picks the newest rows and the reversal puts them back in recording order: from
// ids 1 to 5 a count of 2 selects 5, 4 and returns 4, 5.
std::vector<RecordedEvent> AnalyticsOutbox::latest(int count) const {
    auto events = select("ORDER BY id DESC LIMIT ?", count);
    std::reverse(events.begin(), events.end());
    return events;
}

std::vector<RecordedEvent> AnalyticsOutbox::after(qint64 id) const { return select("WHERE id > ? ORDER BY id", id); }

// Either all the ids go or, on an error, none. An id that is no longer there, perhaps trimmed
// meanwhile, deletes nothing and is not an error.
bool AnalyticsOutbox::remove(const std::vector<qint64>& ids) {
    return guarded("removing uploaded events", [&](sqlite::Connection& connection) {
        sqlite::Transaction transaction(connection, sqlite::Transaction::Kind::write);
        for (const qint64 id : ids)
            connection.prepare("DELETE FROM events WHERE id = ?").bind(1, id).run();
        transaction.commit();
    });
}

// No stored value means nothing was dropped yet, or that the read failed; both give 0.
qint64 AnalyticsOutbox::droppedCount() const { return state(droppedKey).value_or(QStringLiteral("0")).toLongLong(); }

// Gives no value both for a key that is not stored and for a failed read.
std::optional<QString> AnalyticsOutbox::state(const QString& key) const {
    std::optional<QString> value;
    guarded("reading the client's state", [&](sqlite::Connection& connection) {
        sqlite::Statement query = connection.prepare("SELECT value FROM state WHERE key = ?");
        query.bind(1, key);
        if (query.step())
            value = query.text(0);
    });
    return value;
}

bool AnalyticsOutbox::setState(const QString& key, const std::optional<QString>& value) {
    return guarded("storing the client's state", [&](sqlite::Connection& connection) {
        // No value is stored as the absence of the row, since the value column does not accept
        // NULL. Removing a key that is not there also succeeds.
        if (!value) {
            connection.prepare("DELETE FROM state WHERE key = ?").bind(1, key).run();
            return;
        }
        connection
            .prepare("INSERT INTO state(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value")
            .bind(1, key)
            .bind(2, *value)
            .run();
    });
}

} // namespace dv
