// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dv::sqlite {

// A failed SQLite call; caught where its user reports errors.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, int code = genericCode)
        : std::runtime_error(message.toStdString()), code_(code) {}
    QString message() const { return QString::fromStdString(what()); }
    // SQLite's primary result code (SQLITE_BUSY, SQLITE_NOTADB, ...).
    int code() const { return code_; }

private:
    static constexpr int genericCode = 1;  // SQLITE_ERROR
    int code_;
};

// A prepared statement borrowed from its connection's cache; reset when it goes out of scope.
// Every value reaches SQL through a bound parameter.
class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, qint64 value);
    Statement& bind(int index, int value) { return bind(index, static_cast<qint64>(value)); }
    Statement& bind(int index, double value);
    // The text must stay unchanged until the statement is reset.
    Statement& bind(int index, std::string_view utf8);
    Statement& bind(int index, const QString& text);
    Statement& bindNull(int index);

    // Steps once; true when a row is ready.
    bool step();
    // Steps to the end.
    void run();

    qint64 int64(int column) const;
    double real(int column) const;
    bool isNull(int column) const;
    QString text(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_;
};

// One connection, used by one thread at a time. Statements are prepared once and cached by
// their SQL text. Every failed call throws Error.
class Connection {
public:
    // How long a writer waits for another process's transaction before giving up.
    static constexpr std::chrono::milliseconds defaultBusyTimeout{30000};

    // Opens (and creates) the database file; throws Error.
    explicit Connection(const QString& path, std::chrono::milliseconds busyTimeout = defaultBusyTimeout);
    // Opens a database file that nothing writes meanwhile (a copy from another app) read only,
    // without locks or a log, and without running anything its schema defines (triggers, views'
    // functions); throws Error.
    struct ForeignFile {};
    Connection(const QString& path, ForeignFile);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Statement prepare(std::string_view sql);
    // Runs SQL without parameters (schema, pragmas, transaction control); may hold several
    // statements.
    void exec(const char* sql);
    // Rows changed by the last statement.
    int changes() const;
    qint64 singleInteger(std::string_view sql);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> statements_;
};

// Moves a database's write-ahead log into it and empties it, as closing its last connection would,
// on a connection of its own that waits at most `wait` for other connections' transactions. False
// when they did not end in time or the database cannot be opened; the log is then kept.
bool checkpointLog(const QString& path, std::chrono::milliseconds wait);

// True for an error that says the file is no database SQLite can read (overwritten, cut short).
bool isDamage(const Error& error);

// Moves a database that cannot be read, with its log and shared-memory files, beside it under a
// name dated `when` ("health.sqlite.corrupt-20240315T103000"), never over another file. Returns
// the new path of the database file, or nothing when it could not be moved (it is then untouched).
std::optional<QString> moveAside(const QString& path, const QDateTime& when);

// "INSERT … VALUES" followed by `rows` groups of `columns` parameters: one statement that inserts
// many rows costs far less than as many single-row statements.
std::string multiRowInsert(std::string_view head, int columns, int rows);

// Begins a transaction and rolls it back unless committed.
class Transaction {
public:
    enum class Kind { read, write };
    Transaction(Connection& connection, Kind kind);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
    bool open_ = true;
};

// Connections to one database file, opened on demand and reused.
class ConnectionPool {
public:
    explicit ConnectionPool(QString path) : path_(std::move(path)) {}

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : pool_(&pool), connection_(std::move(connection)) {}
        ~Lease();
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        Lease(const Lease&) = delete;
        Connection& operator*() const { return *connection_; }
        Connection* operator->() const { return connection_.get(); }

    private:
        ConnectionPool* pool_;
        std::unique_ptr<Connection> connection_;
    };

    // Throws Error when a new connection cannot be opened.
    Lease acquire();
    const QString& path() const { return path_; }

private:
    QString path_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

} // namespace dv::sqlite
