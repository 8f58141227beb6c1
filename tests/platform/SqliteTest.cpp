// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sqlite/Sqlite.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace dv;

TEST(Sqlite, StatementsAreCachedByTheirTextNotByWhereTheTextLies) {
    QTemporaryDir folder;
    sqlite::Connection connection(folder.filePath("test.sqlite"));
    std::string sql = "SELECT 1";
    EXPECT_EQ(connection.singleInteger(sql), 1);
    sql.back() = '2';  // the same buffer, another statement
    EXPECT_EQ(connection.singleInteger(sql), 2);
    EXPECT_EQ(connection.singleInteger(std::string("SELECT 1")), 1) << "a copy of a text finds its statement";
}

TEST(Sqlite, FailedCallsThrowWithSQLitesCode) {
    QTemporaryDir folder;
    sqlite::Connection connection(folder.filePath("test.sqlite"));
    connection.exec("CREATE TABLE t(x INTEGER NOT NULL)");
    try {
        connection.prepare("INSERT INTO t(x) VALUES(?)").bindNull(1).run();
        FAIL() << "a failed step passed";
    } catch (const sqlite::Error& error) {
        EXPECT_EQ(error.code(), 19) << "SQLITE_CONSTRAINT";
        EXPECT_TRUE(error.message().contains("NOT NULL")) << error.message().toStdString();
    }
    EXPECT_THROW(connection.prepare("SELECT 1").bind(2, qint64(1)), sqlite::Error) << "no parameter 2";
    EXPECT_EQ(connection.singleInteger("SELECT COUNT(*) FROM t"), 0);
}

// The log is emptied into the database once no other connection writes; while one does, the
// checkpoint gives up after its short wait instead of the writers' long one, and keeps the log.
TEST(Sqlite, ACheckpointEmptiesTheLogOrGivesUpOnAWriter) {
    QTemporaryDir folder;
    const QString path = folder.filePath("test.sqlite");
    const QString log = path + "-wal";
    sqlite::Connection writer(path);
    writer.exec("PRAGMA journal_mode=WAL; CREATE TABLE t(x INTEGER); INSERT INTO t(x) VALUES(1);");
    ASSERT_GT(QFileInfo(log).size(), 0);

    writer.exec("BEGIN IMMEDIATE; INSERT INTO t(x) VALUES(2);");
    EXPECT_FALSE(sqlite::checkpointLog(path, std::chrono::milliseconds(50)));
    EXPECT_GT(QFileInfo(log).size(), 0);
    writer.exec("COMMIT;");

    EXPECT_TRUE(sqlite::checkpointLog(path, std::chrono::milliseconds(50)));
    EXPECT_EQ(QFileInfo(log).size(), 0);
    EXPECT_EQ(writer.singleInteger("SELECT SUM(x) FROM t"), 3);
}
