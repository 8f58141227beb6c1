#include "platform/sqlite/Sqlite.h"

#include <QUrl>
#include <sqlite3.h>

namespace dv::sqlite {

namespace {

[[noreturn]] void fail(sqlite3* db, const char* what) {
    throw Error(QStringLiteral("%1: %2").arg(QString::fromUtf8(what), QString::fromUtf8(sqlite3_errmsg(db))),
                sqlite3_errcode(db) & 0xff);
}

} // namespace

// Every use binds all parameters again, so the old values need not be cleared.
Statement::~Statement() { sqlite3_reset(statement_); }

Statement& Statement::bind(int index, qint64 value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK)
        fail(db_, "bind");
    return *this;
}

Statement& Statement::bind(int index, double value) {
    if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK)
        fail(db_, "bind");
    return *this;
}

Statement& Statement::bind(int index, std::string_view utf8) {
    if (sqlite3_bind_text(statement_, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_STATIC) != SQLITE_OK)
        fail(db_, "bind");
    return *this;
}

Statement& Statement::bind(int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    if (sqlite3_bind_text(statement_, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        fail(db_, "bind");
    return *this;
}

Statement& Statement::bindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK)
        fail(db_, "bind");
    return *this;
}

bool Statement::step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    fail(db_, "step");
}

void Statement::run() {
    while (step()) {
    }
}

qint64 Statement::int64(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::real(int column) const { return sqlite3_column_double(statement_, column); }

bool Statement::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

QString Statement::text(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(statement_, column));
}

Connection::Connection(const QString& path, std::chrono::milliseconds busyTimeout) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (const int code = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr); code != SQLITE_OK) {
        const QString message = QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : "out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error(message, code & 0xff);
    }
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout.count()));
    sqlite3_extended_result_codes(db_, 1);
}

Connection::Connection(const QString& path, ForeignFile) {
    // "immutable" reads the file as it is: no lock, no -wal or -shm file beside it.
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(path, "/") + "?immutable=1";
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (const int code = sqlite3_open_v2(uri.constData(), &db_, flags, nullptr); code != SQLITE_OK) {
        const QString message = QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : "out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error(message, code & 0xff);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
}

Connection::~Connection() {
    for (const auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

Statement Connection::prepare(std::string_view sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                               nullptr) != SQLITE_OK)
            fail(db_, "prepare");
        found = statements_.emplace(std::string(sql), statement).first;
    }
    return Statement(db_, found->second);
}

void Connection::exec(const char* sql) {
    char* message = nullptr;
    if (const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message); code != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db_));
        sqlite3_free(message);
        throw Error(text, code & 0xff);
    }
}

int Connection::changes() const { return sqlite3_changes(db_); }

qint64 Connection::singleInteger(std::string_view sql) {
    Statement statement = prepare(sql);
    return statement.step() ? statement.int64(0) : 0;
}

bool checkpointLog(const QString& path, std::chrono::milliseconds wait) {
    try {
        Connection connection(path, wait);
        // The pragma's first column is 1 when other connections kept it from finishing.
        return connection.singleInteger("PRAGMA wal_checkpoint(TRUNCATE)") == 0;
    } catch (const Error&) {
        return false;
    }
}

std::string multiRowInsert(std::string_view head, int columns, int rows) {
    std::string group = "(";
    for (int column = 0; column < columns; ++column)
        group += column == 0 ? "?" : ",?";
    group += ")";
    std::string sql(head);
    for (int row = 0; row < rows; ++row)
        sql += (row == 0 ? " " : ", ") + group;
    return sql;
}

Transaction::Transaction(Connection& connection, Kind kind) : connection_(connection) {
    // A writer takes the lock up front so that it never fails half-way on a busy database.
    connection_.exec(kind == Kind::write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    if (!open_)
        return;
    try {
        connection_.exec("ROLLBACK");
    } catch (const Error&) {
        // SQLite has already rolled back a transaction that failed on I/O.
    }
}

void Transaction::commit() {
    connection_.exec("COMMIT");
    open_ = false;
}

ConnectionPool::Lease::~Lease() {
    if (!connection_)
        return;
    std::lock_guard lock(pool_->mutex_);
    pool_->idle_.push_back(std::move(connection_));
}

ConnectionPool::Lease ConnectionPool::acquire() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
    }
    auto connection = std::make_unique<Connection>(path_);
    connection->exec("PRAGMA synchronous = NORMAL");
    return Lease(*this, std::move(connection));
}

} // namespace dv::sqlite
