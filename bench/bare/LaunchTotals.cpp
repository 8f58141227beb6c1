// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LaunchTotals.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace dv::bench {

namespace {

// The store's types and the length of its total slots.
enum Type { steps = 0, distance = 1, energy = 2 };
// A slot number is a time in epoch milliseconds divided by 900000, so an ordinary day spans 96
// slots, and a day on which the clocks change by an hour spans 92 or 100.
constexpr qint64 slotMilliseconds = 15 * 60 * 1000;

// Owns the connection. Statements prepared from it must be finalized first, because sqlite3_close
// refuses to close while one is left; readLaunchTotals declares them after the database, so they
// are destroyed before it.
struct Database {
    sqlite3* db = nullptr;
    ~Database() { sqlite3_close(db); }

    [[noreturn]] void fail(const char* what) const {
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
    }

    void exec(const char* sql) const {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql);
    }

    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
    Statement prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            fail(sql);
        return {statement, &sqlite3_finalize};
    }
};

// Steps the statement to its end; the first row's first column, 0 when there is none.
double firstValue(sqlite3_stmt* statement) {
    // SUM over no rows still gives one row, holding NULL, which SQLite reads as 0.0, so a day
    // without totals counts as 0.
    double value = 0;
    for (bool first = true; sqlite3_step(statement) == SQLITE_ROW; first = false) {
        if (first)
            value = sqlite3_column_double(statement, 0);
    }
    // A reset keeps the bound parameters, so the caller binds the type once and changes just the
    // slot range for each day.
    sqlite3_reset(statement);
    return value;
}

// Midnight of 2024-03-15 in Berlin is 1710457200000 ms, which gives slot 1900508 exactly.
qint64 slotAt(const QDateTime& time) { return time.toMSecsSinceEpoch() / slotMilliseconds; }

} // namespace

LaunchTotals readLaunchTotals(const QString& path, const QDateTime& now) {
    // The page cache as the app's connections have it: pages allocated as they are read.
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
    Database database;
    // Without the create flag a missing store is an error, not a new empty file. NOMUTEX requires
    // that no two threads use this connection at once.
    if (sqlite3_open_v2(path.toUtf8().constData(), &database.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        database.fail("open");
    database.exec("PRAGMA journal_mode = WAL");
    const auto access = database.prepare("SELECT status FROM read_access WHERE type = ?1");
    // Sources with a set position come first, since "IS NULL" sorts as 0 before 1; the others
    // follow by tier and first start.
    const auto sources = database.prepare(R"(
SELECT ts.source_id, s.name, ts.tier, ts.first_start_ms, p.position
FROM type_sources ts
JOIN sources s ON s.id = ts.source_id
LEFT JOIN source_priority p ON p.type = ts.type AND p.source_id = ts.source_id
WHERE ts.type = ?1
ORDER BY p.position IS NULL, p.position, ts.tier, ts.first_start_ms, s.name_key, ts.source_id)");
    // The slot range is half-open, so a slot on the boundary of two days counts for the later one
    // only.
    const auto total = database.prepare(R"(
SELECT SUM(sum), COUNT(*) FROM totals
WHERE type = ?1 AND variant = 0 AND level = 0 AND slot >= ?2 AND slot < ?3)");

    // The week's days, today last, each from its local midnight.
    const QDate today = now.toLocalTime().date();
    // Seven days need eight boundaries: offsets -6 to 0 open the days and offset 1, tomorrow's
    // midnight, closes today. Asking for each day's own start keeps days of 23 or 25 hours right.
    QList<qint64> dayStarts;
    for (int day = -6; day <= 1; ++day)
        dayStarts << slotAt(today.addDays(day).startOfDay());

    LaunchTotals totals;
    // One transaction makes the reads see a single snapshot, even if another connection commits
    // between them.
    database.exec("BEGIN");
    for (const Type type : {steps, distance, energy}) {
        sqlite3_bind_int(access.get(), 1, type);
        firstValue(access.get());
        sqlite3_bind_int(sources.get(), 1, type);
        firstValue(sources.get());
        sqlite3_bind_int(total.get(), 1, type);
        double week = 0;
        for (qsizetype day = 0; day + 1 < dayStarts.size(); ++day) {
            sqlite3_bind_int64(total.get(), 2, dayStarts[day]);
            sqlite3_bind_int64(total.get(), 3, dayStarts[day + 1]);
            const double value = firstValue(total.get());
            week += value;
            if (type == steps)
                totals.weekSteps << value;
        }
        if (type == steps)
            totals.todaySteps = totals.weekSteps.constLast();
        else if (type == distance)
            totals.weekMetres = week;
        else
            totals.weekKilocalories = week;
    }
    database.exec("COMMIT");
    return totals;
}

} // namespace dv::bench
