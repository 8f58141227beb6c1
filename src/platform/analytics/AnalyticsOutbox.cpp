#include "platform/analytics/AnalyticsOutbox.h"

#include "platform/analytics/AnalyticsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <sqlite3.h>

#include <algorithm>

namespace dv {

namespace {

const QString droppedKey = QStringLiteral("dropped_by_capacity");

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

constexpr char selectColumns[] = "SELECT id, name, time_ms, parameters, user_id, user_properties, problem FROM events ";

// One prepared statement, finalised when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const { return statement_ != nullptr; }
    void bind(int index, qint64 value) { sqlite3_bind_int64(statement_, index, value); }
    void bind(int index, const QString& value) {
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(statement_, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, const std::optional<QString>& value) {
        if (value)
            bind(index, *value);
        else
            sqlite3_bind_null(statement_, index);
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int step() { return statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }

    qint64 integer(int column) const { return sqlite3_column_int64(statement_, column); }
    bool isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    QString text(int column) const {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return QString::fromUtf8(data, sqlite3_column_bytes(statement_, column));
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

QString json(const QJsonObject& object) { return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)); }

QJsonObject object(const QString& json) { return QJsonDocument::fromJson(json.toUtf8()).object(); }

RecordedEvent eventAt(const Statement& row) {
    RecordedEvent event;
    event.id = row.integer(0);
    event.name = row.text(1);
    event.time = QDateTime::fromMSecsSinceEpoch(row.integer(2), Qt::UTC);
    event.parameters = object(row.text(3));
    if (!row.isNull(4))
        event.userId = row.text(4);
    event.userProperties = object(row.text(5));
    event.problem = row.text(6);
    return event;
}

} // namespace

AnalyticsOutbox::AnalyticsOutbox(QString filePath, int capacity) : filePath_(std::move(filePath)), capacity_(capacity) {
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    const int status = open();
    if (status == SQLITE_OK)
        return;
    if (status != SQLITE_NOTADB && status != SQLITE_CORRUPT) {
        printAnalyticsWarning(QStringLiteral("Analytics outbox %1 cannot be opened (%2); events are not kept")
                                  .arg(filePath_, QString::fromUtf8(sqlite3_errstr(status))));
        return;
    }
    // Not a database we can use: keep the file for inspection and start a new one.
    const QString aside = filePath_ + ".corrupt-" + QDateTime::currentDateTimeUtc().toString("yyyyMMddTHHmmss");
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile::remove(aside + suffix);
        QFile::rename(filePath_ + suffix, aside + suffix);
    }
    printAnalyticsWarning(QStringLiteral("Analytics outbox %1 is unreadable; set aside as %2").arg(filePath_, aside));
    if (open() != SQLITE_OK)
        printAnalyticsWarning(QStringLiteral("Analytics outbox %1 cannot be opened; events are not kept").arg(filePath_));
}

AnalyticsOutbox::~AnalyticsOutbox() { sqlite3_close(db_); }

int AnalyticsOutbox::open() {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int status = sqlite3_open_v2(QFile::encodeName(filePath_).constData(), &db, flags, nullptr);
    if (status == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);  // another process (the command line) may hold the lock briefly
        // WAL with full synchronisation: a commit is on disk when it returns, and readers in
        // other processes never block the writer.
        for (const char* sql : {"PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", schema,
                                "SELECT count(*) FROM events; SELECT count(*) FROM state;"}) {
            if (status == SQLITE_OK)
                status = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        }
    }
    if (status == SQLITE_OK)
        db_ = db;
    else
        sqlite3_close(db);
    return status;
}

bool AnalyticsOutbox::execute(const char* sql) const { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool AnalyticsOutbox::append(const RecordedEvent& event) {
    std::lock_guard lock(mutex_);
    if (!db_ || !execute("BEGIN IMMEDIATE"))
        return false;
    Statement insert(db_, "INSERT INTO events(name, time_ms, parameters, user_id, user_properties, problem) "
                          "VALUES(?, ?, ?, ?, ?, ?)");
    insert.bind(1, event.name);
    insert.bind(2, event.time.toMSecsSinceEpoch());
    insert.bind(3, json(event.parameters));
    insert.bind(4, event.userId);
    insert.bind(5, json(event.userProperties));
    insert.bind(6, event.problem);
    bool ok = insert.step() == SQLITE_DONE;

    Statement trim(db_, "DELETE FROM events WHERE id IN "
                        "(SELECT id FROM events ORDER BY id LIMIT max(0, (SELECT count(*) FROM events) - ?))");
    trim.bind(1, static_cast<qint64>(capacity_));
    ok = ok && trim.step() == SQLITE_DONE;
    if (const int dropped = sqlite3_changes(db_); ok && dropped > 0) {
        Statement count(db_, "INSERT INTO state(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE "
                             "SET value = CAST(value AS INTEGER) + excluded.value");
        count.bind(1, droppedKey);
        count.bind(2, QString::number(dropped));
        ok = count.step() == SQLITE_DONE;
    }
    if (ok && execute("COMMIT"))
        return true;
    execute("ROLLBACK");
    return false;
}

std::vector<RecordedEvent> AnalyticsOutbox::select(const char* sql, qint64 argument) const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedEvent> events;
    if (!db_)
        return events;
    Statement query(db_, (QByteArray(selectColumns) + sql).constData());
    query.bind(1, argument);
    while (query.step() == SQLITE_ROW)
        events.push_back(eventAt(query));
    return events;
}

std::vector<RecordedEvent> AnalyticsOutbox::pendingUpload(int limit) const {
    return select("WHERE problem = '' ORDER BY id LIMIT ?", limit);
}

std::vector<RecordedEvent> AnalyticsOutbox::latest(int count) const {
    auto events = select("ORDER BY id DESC LIMIT ?", count);
    std::reverse(events.begin(), events.end());
    return events;
}

std::vector<RecordedEvent> AnalyticsOutbox::after(qint64 id) const { return select("WHERE id > ? ORDER BY id", id); }

void AnalyticsOutbox::remove(const std::vector<qint64>& ids) {
    std::lock_guard lock(mutex_);
    if (!db_ || !execute("BEGIN IMMEDIATE"))
        return;
    for (const qint64 id : ids) {
        Statement erase(db_, "DELETE FROM events WHERE id = ?");
        erase.bind(1, id);
        erase.step();
    }
    if (!execute("COMMIT"))
        execute("ROLLBACK");
}

qint64 AnalyticsOutbox::droppedCount() const { return state(droppedKey).value_or(QStringLiteral("0")).toLongLong(); }

std::optional<QString> AnalyticsOutbox::state(const QString& key) const {
    std::lock_guard lock(mutex_);
    if (!db_)
        return std::nullopt;
    Statement query(db_, "SELECT value FROM state WHERE key = ?");
    query.bind(1, key);
    if (query.step() == SQLITE_ROW)
        return query.text(0);
    return std::nullopt;
}

bool AnalyticsOutbox::setState(const QString& key, const std::optional<QString>& value) {
    std::lock_guard lock(mutex_);
    if (!db_)
        return false;
    Statement write(db_, value ? "INSERT INTO state(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value"
                               : "DELETE FROM state WHERE key = ?");
    write.bind(1, key);
    if (value)
        write.bind(2, *value);
    return write.step() == SQLITE_DONE;
}

} // namespace dv
