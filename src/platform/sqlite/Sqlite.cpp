// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sqlite/Sqlite.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>

namespace dv::sqlite {

namespace {

// Wraps SQLite's C calls so that a failure to open, prepare, bind, step or execute surfaces as an
// Error with the primary result code. A Connection owns the database handle and a cache of
// compiled statements; prepare lends one out as a Statement, which is bound, stepped, read and
// then reset by its destructor. Transaction brackets work on a connection and rolls back unless
// commit succeeded. ConnectionPool lends out whole connections under its mutex and takes them back
// when a Lease ends. The free functions look after the files: recognising damage, moving a broken
// database aside and emptying its log.
[[noreturn]] void fail(sqlite3* db, const char* what) {
    throw Error(QStringLiteral("%1: %2").arg(QString::fromUtf8(what), QString::fromUtf8(sqlite3_errmsg(db))),
                sqlite3_errcode(db) & 0xff);
}

} // namespace

// Every use binds all parameters again, so the old values need not be cleared.
Statement::~Statement() { sqlite3_reset(statement_); }

// Parameter indexes start at 1. Binding fails once the statement has been stepped, until it is
// reset.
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

// SQLITE_STATIC makes SQLite keep the caller's pointer instead of a copy. A view whose data is
// null, such as a default-constructed one, binds NULL rather than empty text.
Statement& Statement::bind(int index, std::string_view utf8) {
    if (sqlite3_bind_text(statement_, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_STATIC) != SQLITE_OK)
        fail(db_, "bind");
    return *this;
}

Statement& Statement::bind(int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The buffer dies when this method returns, so SQLITE_TRANSIENT has SQLite take its own copy.
    // A null QString arrives as empty text, not as NULL; bindNull is for that.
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

// Columns count from 0, unlike parameters. A NULL reads as 0, so ask isNull, and ask it before a
// getter can convert the value.
qint64 Statement::int64(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::real(int column) const { return sqlite3_column_double(statement_, column); }

bool Statement::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

QString Statement::text(int column) const {
    // The text is fetched before its length because the fetch may convert the value, and the byte
    // count must be that of the converted form. A NULL column gives a null pointer and length 0,
    // hence a null QString.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(statement_, column));
}

namespace {

// A database file starts with these 16 bytes. SQLite may not look at them: with a write-ahead log
// beside the file it reads the first page from the log, and a file overwritten at its start then
// opens as an empty database.
constexpr char databaseHeader[] = "SQLite format 3";

bool startsLikeADatabase(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return true;  // a new database, or one SQLite reports on by itself
    // The sizeof includes the closing zero byte, so 15 characters and the zero are compared. A
    // shorter file that is not empty fails here.
    return file.read(sizeof databaseHeader) == QByteArray(databaseHeader, sizeof databaseHeader);
}

// SQLite sets every connection's page cache up with 20 pages (86 KB) at its first read; a launch
// reads a few pages on each of its connections. Without the bulk, a page is allocated as it is
// read. Must come before SQLite initialises, so before the process's first connection.
void allocatePagesAsRead() {
    static std::once_flag configured;
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0); });
}

} // namespace

Connection::Connection(const QString& path, std::chrono::milliseconds busyTimeout) {
    if (!startsLikeADatabase(path))
        throw Error(QStringLiteral("file is not a database"), SQLITE_NOTADB);
    allocatePagesAsRead();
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
    allocatePagesAsRead();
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
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones.
    for (const auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

// Two live Statements with the same SQL would share one sqlite3_stmt, its bindings and its
// position, so end one before preparing that text again. Entries stay until the connection closes,
// so each distinct text costs memory.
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
    // No row and a NULL both give 0.
    return statement.step() ? statement.int64(0) : 0;
}

// Codes thrown here are already cut to their low byte, so plain comparison is enough:
// SQLITE_CORRUPT_VTAB, 267, has become 11, SQLITE_CORRUPT.
bool isDamage(const Error& error) {
    return error.code() == SQLITE_NOTADB || error.code() == SQLITE_CORRUPT;
}

std::optional<QString> moveAside(const QString& path, const QDateTime& when) {
    const QStringList companions{QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};
    const QString dated =
        path + QStringLiteral(".corrupt-") + when.toUTC().toString(QStringLiteral("yyyyMMddTHHmmss"));
    QString aside = dated;
    const auto taken = [&companions](const QString& name) {
        return std::any_of(companions.begin(), companions.end(),
                           [&name](const QString& suffix) { return QFileInfo::exists(name + suffix); });
    };
    // A name is taken if the database, log or shared-memory file exists under it; then "-2", "-3"
    // and so on are tried.
    for (int n = 2; taken(aside); ++n)
        aside = QStringLiteral("%1-%2").arg(dated).arg(n);
    if (!QFile::rename(path, aside))
        return std::nullopt;
    // The log belongs to the damaged file: a new database must not read it back.
    for (const QString& suffix : companions.mid(1)) {
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, aside + suffix);
    }
    return aside;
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

// With 2 columns and 3 rows the head is followed by " (?,?), (?,?), (?,?)". Parameters run on
// across groups: counting rows and columns from 0, a value binds at row * columns + column + 1, so
// the last one is 2 * 2 + 1 + 1 = 6.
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
    // Reached only when COMMIT succeeded; after a failure the destructor still rolls back.
    open_ = false;
}

ConnectionPool::Lease::~Lease() {
    // A moved-from lease has no connection to give back.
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
